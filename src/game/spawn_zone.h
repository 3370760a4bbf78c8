#pragma once

#include "game/spawner.h"
#include "platform/scene/behaviour.h"

namespace lanternfall {

class GameZone;
class PadLock;

/// A fight: a trigger volume, child of its game zone's object, that locks the gates and calls the enemies.
class SpawnZone : public Behaviour, public Spawner {
public:
    SpawnZone() : Spawner({.SpawnAnimations = true, .ImportantEnemies = true}) {}

    /// Empty for one enemy on each point.
    std::vector<RoundInfo> SpawnRounds;
    /// Stays shut after the fight.
    PadLock* LockIn = nullptr;
    PadLock* LockOut = nullptr;

    void OnCreate() override;
    void PhysicsUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    void Enable();
    void Restart();

private:
    void ForBothLocks(void (PadLock::*operation)());

    GameZone* MyGameZone = nullptr;
};

}  // namespace lanternfall
