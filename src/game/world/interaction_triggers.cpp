/*
 * Two triggers that play one clip through the base class's Use; the second starts itself when the
 * player enters.
 */
#include "game/world/interaction_triggers.h"

#include "combatants/component_player.h"
#include "platform/log.h"

namespace lanternfall {

void InteractionTrigger::Restart() {
    // Has to come first: it switches on all children, and the base Restart then hides those listed
    // in `ObjectsToShow`.
    Rewind(Anim);
    InteractionGameObject::Restart();
}

void InteractionTriggerAnim::OnTriggerEnter(Collider& other) {
    if (Useable && Player::Is(other)) DoInteraction(E_InteractionType::On);
}

Transform& InteractionTriggerAnim::GetEntryTransform() {
    Log::Error(Object().Name + " " + Object().Name + " error in call GetEntryTransform");
    return GetTransform();
}

float InteractionTriggerAnim::DoInteraction(E_InteractionType /*interaction*/) {
    // Without `DisableAfterUse`, each new entry plays the clip again.
    if (DisableAfterUse) Useable = false;
    return Use(Anim);
}

void InteractionTriggerAnim::Restart() {
    Useable = true;
    Rewind(Anim);
    InteractionGameObject::Restart();
}

}  // namespace lanternfall
