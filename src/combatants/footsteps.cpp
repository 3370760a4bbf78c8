/*
 * Paces an agent's step sounds with a time the caller keeps, drawing a new random gap after each
 * step, shorter for running than for walking.
 */
#include "combatants/footsteps.h"

#include "core/agent.h"
#include "platform/random.h"

namespace lanternfall {

void PlayFootsteps(Agent& agent, float& stepTime) {
    const float now = Time::SinceLevelLoad();
    const bool running = agent.BlackBoard.MotionType == E_MotionType::Run;
    if (stepTime >= now || (!running && agent.BlackBoard.MotionType != E_MotionType::Walk)) return;
    agent.SoundPlayStep();
    stepTime = now + (running ? Random::Range(0.25f, 0.28f) : Random::Range(0.40f, 0.43f));
}

}  // namespace lanternfall
