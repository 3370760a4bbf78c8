/*
 * Volumes that act each time the player enters: one changes the mission's music, the other chooses
 * which managed objects show.
 */
#include "game/world/trigger_volumes.h"

#include <algorithm>

#include "combatants/component_player.h"
#include "game/mission.h"

namespace lanternfall {

void TriggerMusic::OnTriggerEnter(Collider& other) {
    if (Player::Is(other)) Mission::Instance->SetNewMusic(Music, Volume, FadeOutTime, FadeInTime);
}

void TriggerShowAssets::OnTriggerEnter(Collider& other) {
    if (!Player::Is(other)) return;
    for (SceneObject* object : Mission::Instance->ManagedGameObject) {
        // Managed objects not on the list are switched off; a listed object that the mission does
        // not manage is left alone.
        if (object) object->SetActiveRecursively(IsInList(*object));
    }
}

bool TriggerShowAssets::IsInList(const SceneObject& object) const {
    return std::find(GameObjectsList.begin(), GameObjectsList.end(), &object) != GameObjectsList.end();
}

}  // namespace lanternfall
