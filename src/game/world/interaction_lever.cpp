/*
 * A pull sets the state, picks the clip by direction and leaves the rest to the base class's Use.
 */
#include "game/world/interaction_lever.h"

#include "core/layers.h"

namespace lanternfall {

void InteractionLever::OnCreate() { Object().Layer = kLeverLayer; }

float InteractionLever::DoInteraction(E_InteractionType interaction) {
    const bool on = interaction == E_InteractionType::On;
    // Cleared at the start of the pull, so IsActive already refuses a second one while the clip
    // runs.
    if (DisableAfterUse) InteractionObjectUsable = false;
    State = on ? E_State::E_GOING_ON : E_State::E_GOING_OFF;
    return Use(on ? AnimON : AnimOFF);
}

void InteractionLever::AnimationDone() {
    State = E_State::E_ON;
    InteractionGameObject::AnimationDone();
}

void InteractionLever::Restart() {
    State = E_State::E_OFF;
    // The first pose of the on-clip serves as the off position.
    Rewind(AnimON);
    InteractionGameObject::Restart();
}

}  // namespace lanternfall
