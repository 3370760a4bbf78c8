/*
 * Delayed starts and stops of sounds and particles, each a routine that waits once and then acts.
 */
#include "game/world/timed_effects.h"

#include "game/mission.h"
#include "platform/audio/audio.h"
#include "platform/graphics/particle_emitter.h"

namespace lanternfall {

void StartTimedSounds(const std::vector<InteractionSound>& sounds) {
    for (const InteractionSound& sound : sounds) {
        if (!sound.Audio) continue;
        Mission::Instance->StartRoutine(SoundRun(*sound.Audio, sound.Delay));
        // Both waits count from now: a delay of 0.5 and a life of 2 play at 0.5 s and stop at 2.5
        // s.
        Mission::Instance->StartRoutine(SoundStop(*sound.Audio, sound.Delay + sound.Life));
        if (sound.Parent) sound.Audio->GetTransform().SetParent(sound.Parent);
    }
}

// The reference is held across the wait, so the source must live until the routine ends, here as
// in the routines below.
Routine SoundRun(AudioSource& audio, float delay) {
    co_await WaitForSeconds(delay);
    audio.Play();
}

Routine SoundStop(AudioSource& audio, float delay) {
    co_await WaitForSeconds(delay);
    audio.Stop();
}

Routine ParticleRun(ParticleEmitter& emitter, float delay) {
    co_await WaitForSeconds(delay);
    emitter.Emitting = true;
}

Routine ParticleStop(ParticleEmitter& emitter, float delay) {
    co_await WaitForSeconds(delay);
    emitter.Emitting = false;
}

}  // namespace lanternfall
