/*
 * Runs one fight: the player's entry starts the enemies, shuts both gates and changes the music,
 * and PhysicsUpdate polls until CountSurvivors reports the end, which it does once per fight.
 */
#include "game/spawn_zone.h"

#include "combatants/component_player.h"
#include "game/game_zone.h"
#include "game/mission.h"
#include "game/world/pad_lock.h"

namespace lanternfall {

void SpawnZone::OnCreate() { MyGameZone = Object().Parent()->Get<GameZone>(); }

void SpawnZone::ForBothLocks(void (PadLock::*operation)()) {
    for (PadLock* lock : {LockIn, LockOut}) {
        if (lock) (lock->*operation)();
    }
}

void SpawnZone::Enable() { ForBothLocks(&PadLock::Unlock); }

void SpawnZone::Restart() {
    // Must come before Forget, or a waiting routine could still add an enemy to the cleared list.
    StopAllRoutines();
    Forget();
    ForBothLocks(&PadLock::Reset);
}

void SpawnZone::OnTriggerEnter(Collider& other) {
    // StartSpawning changes the state, so entering again does nothing until Restart.
    if (State != E_State::E_WAITING_FOR_START || !Player::Is(other)) return;
    MyGameZone->SetInProgress();
    MyGameZone->EnableAllActiveInteraction(false);
    StartSpawning(*this, *MyGameZone, SpawnRounds);
    ForBothLocks(&PadLock::Lock);
    Mission::Instance->PlayActionMusic();
}

void SpawnZone::PhysicsUpdate() {
    if (!CountSurvivors()) return;
    if (LockOut) LockOut->Unlock();
    Mission::Instance->PlayCalmMusic();
    MyGameZone->EnableAllActiveInteraction(true);
}

}  // namespace lanternfall
