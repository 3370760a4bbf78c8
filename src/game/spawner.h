#pragma once

#include <vector>

#include "game/enemy_type.h"
#include "platform/scene/routine.h"

namespace lanternfall {

class Agent;
class Behaviour;
class GameZoneBaze;
class SpawnPointEnemy;

/// Places enemies from the mission's pools, one on each point or in timed rounds, and knows which still live.
/// The spawners of the levels and the rounds of the arena build on it.
class Spawner {
public:
    enum class E_State { E_WAITING_FOR_START, E_SPAWNING_ENEMIES, E_IN_PROGRESS, E_FINISHED };

    struct RoundInfo {
        struct SpawnInfo {
            E_EnemyType EnemyType = E_EnemyType::SwordsMan;
            /// Empty for the spawner's own points.
            std::vector<SpawnPointEnemy*> SpawnPoint;
            float SpawnDelay = 0;
            bool RotateToPlayer = true;
            /// Once this enemy is dead, the next round that has a delay and all after it are dropped.
            /// The arena ignores it.
            bool WhenKilledStopSpawn = false;
        };

        std::vector<SpawnInfo> Spawns;
        /// The longest wait for the enemies of earlier rounds to thin out to `MinEnemiesFomLastRound`.
        float SpawnDelay = 0;
        int MinEnemiesFomLastRound = 0;
    };

    std::vector<SpawnPointEnemy*> SpawnPoints;
    std::vector<Agent*> EnemiesAlive;
    E_State State = E_State::E_WAITING_FOR_START;

    bool IsActive() const { return !EnemiesAlive.empty(); }
    Agent* GetEnemy(int index) const;
    int GetEnemyCount() const { return static_cast<int>(EnemiesAlive.size()); }

    /// A free point about 7 m from the player, else any; null only when there is none.
    static SpawnPointEnemy* GetAvailableSpawnPoint(const GameZoneBaze& zone,
                                                   const std::vector<SpawnPointEnemy*>& points);

protected:
    struct Rules {
        bool SpawnAnimations = false;
        bool ImportantEnemies = false;
    };

    explicit Spawner(Rules rules) : rules_(rules) {}

    /// Runs on the host and fills the zone. Without rounds it places one enemy on each point.
    void StartSpawning(Behaviour& host, GameZoneBaze& zone, const std::vector<RoundInfo>& rounds);
    /// Drops the dead; true in the one call in which the spawner becomes finished.
    bool CountSurvivors();
    void Forget();

private:
    Routine SpawnEnemies(Behaviour& host, GameZoneBaze& zone);
    Routine SpawnEnemy(GameZoneBaze& zone, SpawnPointEnemy& point);
    Routine SpawnEnemiesInRounds(GameZoneBaze& zone, std::vector<RoundInfo> rounds);
    Routine SpawnRecord(GameZoneBaze& zone, const RoundInfo::SpawnInfo& spawn);
    Routine TakeEnemy(GameZoneBaze& zone, E_EnemyType type, const SpawnPointEnemy& point, Agent*& enemy);
    void DropTheDead();

    Rules rules_;
    Agent* important_ = nullptr;
    bool importantDied_ = false;
    /// Enemies of the one-per-point spawn that still wait for their pool.
    int pending_ = 0;
};

}  // namespace lanternfall
