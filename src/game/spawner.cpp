/*
 * Brings enemies into a fight and tells when the fight is over. StartSpawning either calls one
 * enemy per point, side by side, or works through the rounds in order; both take enemies from the
 * mission's pool and enter them in EnemiesAlive. The state moves from waiting to spawning, in
 * progress and finished, and survivors can only end the fight once spawning is done. The owner has
 * to poll CountSurvivors, and must stop the routines before it calls Forget.
 */
#include "game/spawner.h"

#include <algorithm>

#include "combatants/combat_effects_manager.h"
#include "combatants/component_player.h"
#include "core/agent.h"
#include "core/mathfx.h"
#include "game/game.h"
#include "game/game_zone_baze.h"
#include "game/mission.h"
#include "game/spawn_point.h"
#include "platform/animation/animation_clip.h"
#include "platform/log.h"
#include "platform/random.h"

namespace lanternfall {
namespace {

constexpr float kBestDistance = 7;
constexpr float kElbowRoom = 2;
constexpr float kRoundPollSeconds = 0.5f;
constexpr float kPoolPollSeconds = 0.2f;

void PlaySpawnEffect(const SpawnPoint& point) {
    CombatEffectsManager::Instance->PlaySpawnEffect(point.GetTransform().Position(),
                                                    point.GetTransform().Forward());
}

}  // namespace

Agent* Spawner::GetEnemy(int index) const {
    return index >= 0 && index < GetEnemyCount() ? EnemiesAlive[index] : nullptr;
}

// Passes over points with an enemy within kElbowRoom and takes the highest score above zero; on a
// tie the earlier point stays. If none scores, any point may be drawn, even a crowded one.
SpawnPointEnemy* Spawner::GetAvailableSpawnPoint(const GameZoneBaze& zone,
                                                 const std::vector<SpawnPointEnemy*>& points) {
    SpawnPointEnemy* best = nullptr;
    float bestScore = 0;
    for (SpawnPointEnemy* point : points) {
        const Vector3 position = point->GetTransform().Position();
        if (zone.IsEnemyInRange(position, kElbowRoom)) continue;
        const float distance =
            std::min(Distance(Player::Instance->Owner->Position(), position), 2 * kBestDistance);
        if (const float score = Mathfx::Hermite(0.0f, kBestDistance, distance / kBestDistance);
            score > bestScore) {
            bestScore = score;
            best = point;
        }
    }
    return best ? best : Random::Pick(points);
}

void Spawner::StartSpawning(Behaviour& host, GameZoneBaze& zone, const std::vector<RoundInfo>& rounds) {
    State = E_State::E_SPAWNING_ENEMIES;
    important_ = nullptr;
    importantDied_ = false;
    host.StartRoutine(rounds.empty() ? SpawnEnemies(host, zone) : SpawnEnemiesInRounds(zone, rounds));
}

void Spawner::Forget() {
    State = E_State::E_WAITING_FOR_START;
    EnemiesAlive.clear();
    // A routine that was stopped never takes its own count back, and a leftover would keep the
    // next fight from ending.
    pending_ = 0;
}

void Spawner::DropTheDead() {
    // Noted for good, because the pool may bring the same enemy back to life in a later record.
    if (important_ && !important_->IsAlive()) importantDied_ = true;
    std::erase_if(EnemiesAlive, [](const Agent* enemy) { return !enemy->IsAlive(); });
}

bool Spawner::CountSurvivors() {
    DropTheDead();
    // SpawnEnemies moves on after a fixed wait, while an enemy may still be queuing for the pool.
    // Without the pending count the fight could end before that one arrives.
    if (State != E_State::E_IN_PROGRESS || IsActive() || pending_ > 0) return false;
    State = E_State::E_FINISHED;
    return true;
}

// Retries until the pool has somebody free. The result goes out through a reference, so the
// caller's variable must live until this routine ends.
Routine Spawner::TakeEnemy(GameZoneBaze& zone, E_EnemyType type, const SpawnPointEnemy& point, Agent*& enemy) {
    SceneObject* object = Mission::Instance->GetHuman(type, point.GetTransform());
    while (!object) {
        co_await WaitForSeconds(kPoolPollSeconds);
        object = Mission::Instance->GetHuman(type, point.GetTransform());
    }
    enemy = object->Get<Agent>();
    enemy->PrepareForStart();
    zone.AddEnemy(*enemy);
    EnemiesAlive.push_back(enemy);
}

Routine Spawner::SpawnEnemies(Behaviour& host, GameZoneBaze& zone) {
    co_await WaitForEndOfFrame();
    for (SpawnPointEnemy* point : SpawnPoints) {
        co_await WaitForSeconds(0.2f);
        if (Game::Instance->GameDifficulty < point->Difficulty) continue;
        // Started on its own rather than awaited, so a point that waits for the pool does not hold
        // up the next.
        host.StartRoutine(SpawnEnemy(zone, *point));
        co_await WaitForSeconds(Random::Range(0.1f, 0.4f));
    }
    co_await WaitForSeconds(4);
    State = E_State::E_IN_PROGRESS;
}

Routine Spawner::SpawnEnemy(GameZoneBaze& zone, SpawnPointEnemy& point) {
    ++pending_;
    PlaySpawnEffect(point);
    co_await WaitForSeconds(0.1f);
    Agent* enemy = nullptr;
    co_await TakeEnemy(zone, point.EnemyType, point, enemy);
    if (rules_.SpawnAnimations && point.SpawnAnimation) enemy->PlayAnim(point.SpawnAnimation->Name);
    --pending_;
}

// The rounds are taken by value, so the routine keeps its own copy across its waits.
Routine Spawner::SpawnEnemiesInRounds(GameZoneBaze& zone, std::vector<RoundInfo> rounds) {
    for (const RoundInfo& round : rounds) {
        bool calledOff = false;
        for (float delay = round.SpawnDelay; delay > 0; delay -= kRoundPollSeconds) {
            DropTheDead();
            calledOff = importantDied_;
            // Cuts the delay short once few enough are left: with a delay of 2 and a minimum of 1,
            // three enemies hold the round back for up to 2 seconds, but it starts at the next
            // poll after two have died.
            if (calledOff || !IsActive() || GetEnemyCount() <= round.MinEnemiesFomLastRound) break;
            co_await WaitForSeconds(kRoundPollSeconds);
        }
        if (calledOff) break;
        for (const RoundInfo::SpawnInfo& spawn : round.Spawns) co_await SpawnRecord(zone, spawn);
    }
    State = E_State::E_IN_PROGRESS;
}

Routine Spawner::SpawnRecord(GameZoneBaze& zone, const RoundInfo::SpawnInfo& spawn) {
    co_await WaitForSeconds(spawn.SpawnDelay);
    SpawnPointEnemy* point =
        GetAvailableSpawnPoint(zone, spawn.SpawnPoint.empty() ? SpawnPoints : spawn.SpawnPoint);
    if (!point) co_return Log::Error("a spawn record has no point to choose from");
    // Turns the point itself, before its transform is used to place the enemy, and it stays turned
    // afterwards.
    if (spawn.RotateToPlayer) point->GetTransform().LookAt(Player::Instance->Owner->Position());
    Agent* enemy = nullptr;
    co_await TakeEnemy(zone, spawn.EnemyType, *point, enemy);
    PlaySpawnEffect(*point);
    if (rules_.ImportantEnemies && spawn.WhenKilledStopSpawn) {
        // The latest marked enemy replaces the one before; only its death then calls off later
        // rounds.
        important_ = enemy;
        importantDied_ = false;
    }
    co_await WaitForSeconds(0.1f);
}

}  // namespace lanternfall
