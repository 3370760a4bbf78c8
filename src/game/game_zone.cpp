/*
 * Runs one stretch of a level: the player's entry saves the game and locks the zone behind, and
 * finished spawners open the way on. OnCreate strips null entries from the lists, which lets the
 * later loops follow the pointers unchecked. The entry trigger acts only while the zone waits for
 * its start, and the completion check only while it is in progress. A zone without spawners lets
 * the player on when he leaves its trigger.
 */
#include "game/game_zone.h"

#include <algorithm>

#include "combatants/component_player.h"
#include "core/agent.h"
#include "game/game.h"
#include "game/load_next_level.h"
#include "game/mission.h"
#include "game/spawn_zone.h"
#include "game/world/breakables.h"
#include "game/world/interaction_lever.h"

namespace lanternfall {
namespace {

template <class T>
void RestartLastToFirst(const std::vector<T*>& objects) {
    std::for_each(objects.rbegin(), objects.rend(), std::mem_fn(&T::Restart));
}

void LetThePlayerOn() {
    Mission::Instance->UnlockNextGameZone();
    Player::Instance->HealToFullHealth();
}

}  // namespace

void GameZone::OnCreate() {
    std::erase(SpawnZones, nullptr);
    std::erase(InteractionObjects, nullptr);
    std::erase(BreakableObjects, nullptr);
}

void GameZone::Start() { SwitchExit(false); }

void GameZone::SwitchExit(bool on) {
    if (LoadNextLevel) LoadNextLevel->Object().SetActiveRecursively(on);
}

void GameZone::Enable() {
    GameZoneBaze::Enable();
    State = E_State::E_WAITING_FOR_START;
    for (SpawnZone* spawner : SpawnZones) spawner->Enable();
}

void GameZone::Reset() {
    GameZoneBaze::Reset();
    // An exit opened by an earlier success has to be hidden again.
    SwitchExit(false);
    RestartLastToFirst(SpawnZones);
    RestartLastToFirst(InteractionObjects);
    RestartLastToFirst(BreakableObjects);
}

void GameZone::OnTriggerEnter(Collider& other) {
    if (State != E_State::E_WAITING_FOR_START || !Player::Is(other)) return;
    Mission::Instance->CurrentGameZone = this;
    Game::Instance->Save_Save();
    Game::Instance->SaveStatistics();
    Mission::Instance->LockPrevGameZone();
}

void GameZone::OnTriggerExit(Collider& other) {
    if (SpawnZones.empty() && Player::Is(other)) LetThePlayerOn();
}

void GameZone::PhysicsUpdate() {
    // Comes before the state check, so it goes on after the zone is accomplished.
    RemoveOneDeadEnemy();
    const auto finished = [](const SpawnZone* spawner) {
        return spawner->State == SpawnZone::E_State::E_FINISHED;
    };
    if (State != E_State::E_IN_PROGRESS || !std::all_of(SpawnZones.begin(), SpawnZones.end(), finished)) return;
    // Leaving E_IN_PROGRESS makes this happen once. A zone with an exit of its own just shows it;
    // one without unlocks the next zone and heals the player.
    State = E_State::E_ACCOMPLISHED;
    LoadNextLevel ? SwitchExit(true) : LetThePlayerOn();
}

// Compares squared distances and tightens the bound with each find. With maxLen 2 the bound starts
// at 4; a lever 1.5 away lowers it to 2.25, and one 1.8 away (3.24) then fails. A lever exactly at
// maxLen does not count, and of two equally near the later in the list wins.
InteractionGameObject* GameZone::GetNearestInteractionObject(Vector3 center, float maxLen) const {
    InteractionGameObject* nearest = nullptr;
    float bound = maxLen * maxLen;
    for (auto entry = InteractionObjects.rbegin(); entry != InteractionObjects.rend(); ++entry) {
        InteractionGameObject& object = **entry;
        if (!object.IsActive() || !object.IsEnabled()) continue;
        if (object.InteractionType != E_InteractionObjects::UseLever) continue;
        if (const float sqrDistance = SqrDistance(center, object.Position()); sqrDistance < bound) {
            bound = sqrDistance;
            nearest = &object;
        }
    }
    return nearest;
}

bool GameZone::IsInteractionObjectInRange(Vector3 center, float maxLen) const {
    return GetNearestInteractionObject(center, maxLen);
}

void GameZone::EnableAllActiveInteraction(bool enable) {
    std::for_each(InteractionObjects.rbegin(), InteractionObjects.rend(), [&](InteractionGameObject* object) {
        if (object->IsActive()) object->Enable(enable);
    });
}

void GameZone::BreakBreakableObjects(Agent& attacker) {
    if (!attacker.IsPlayer()) return;
    for (BreakableObject* prop : BreakableObjects) {
        if (!prop->IsActive() || !prop->IsComponentEnabled()) continue;
        // Both sides are squared, and an object exactly at weapon range still breaks.
        if (SqrDistance(attacker.Position(), prop->Position()) <= attacker.BlackBoard.sqrWeaponRange())
            prop->Break();
    }
}

}  // namespace lanternfall
