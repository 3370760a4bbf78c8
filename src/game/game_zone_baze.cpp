/*
 * Keeps the list of a zone's enemies and answers distance questions about it. The nearest-enemy
 * searches share one template and differ in the measure and the bound they hand it. Enemies join
 * through AddEnemy and leave either one at a time once dead, or together when a reset gives them
 * back to the mission's pools. The questions about objects get an empty answer here, for a derived
 * zone to override.
 */
#include "game/game_zone_baze.h"

#include <algorithm>

#include "core/agent.h"
#include "core/mathfx.h"
#include "game/mission.h"

namespace lanternfall {
namespace {

/// The living, visible enemy that measures least and below the bound; the earlier one wins a tie.
template <class Measure>
Agent* Nearest(const std::vector<Agent*>& enemies, const Agent* ignored, float bound, Measure measure) {
    Agent* nearest = nullptr;
    for (Agent* enemy : enemies) {
        if (enemy == ignored || !enemy->IsAlive() || !enemy->IsVisible()) continue;
        // The bound shrinks with each find and the comparison is strict, so a measure that returns
        // the starting bound cannot win. The searches below reject an enemy that way.
        if (const float value = measure(*enemy); value < bound) {
            bound = value;
            nearest = enemy;
        }
    }
    return nearest;
}

}  // namespace

void GameZoneBaze::AddEnemy(Agent& enemy) {
    // The pool can hand an enemy out again before his last life has left the list.
    std::erase(enemies_, &enemy);
    enemies_.push_back(&enemy);
}

void GameZoneBaze::Enable() { Object().SetActiveRecursively(true); }
void GameZoneBaze::Disable() { Object().SetActiveRecursively(false); }

void GameZoneBaze::Reset() {
    // Routines stop first, so a player's blow still being dealt out over several frames does not
    // go on against the zone's next enemies.
    StopAllRoutines();
    ReturnEverybody();
}

void GameZoneBaze::ReturnEverybody() {
    for (; !enemies_.empty(); enemies_.pop_back()) Mission::Instance->ReturnHuman(enemies_.back()->Object());
    for (; !DeadBodies.empty(); DeadBodies.pop_back()) Mission::Instance->ReturnDeadBody(*DeadBodies.back());
}

void GameZoneBaze::RemoveOneDeadEnemy() {
    // Takes out at most one, the first dead in the list, and keeps the others in order.
    const auto dead = std::find_if_not(enemies_.begin(), enemies_.end(), std::mem_fn(&Agent::IsAlive));
    if (dead != enemies_.end()) enemies_.erase(dead);
}

InteractionGameObject* GameZoneBaze::GetNearestInteractionObject(Vector3 /*center*/, float /*maxLen*/) const {
    return nullptr;
}
bool GameZoneBaze::IsInteractionObjectInRange(Vector3 /*center*/, float /*maxLen*/) const { return false; }
void GameZoneBaze::BreakBreakableObjects(Agent& /*attacker*/) {}

Agent* GameZoneBaze::GetNearestAliveEnemy(const Agent& agent, E_Direction direction, float maxRadius) const {
    // The direction becomes a segment from one to three steps out on that side: facing +z from the
    // origin, Forward searches from z = 1 to z = 3. Up and Down have no such segment.
    Vector3 side;
    switch (direction) {
        case E_Direction::Forward: side = agent.Forward(); break;
        case E_Direction::Backward: side = -agent.Forward(); break;
        case E_Direction::Left: side = -agent.Right(); break;
        case E_Direction::Right: side = agent.Right(); break;
        case E_Direction::Up:
        case E_Direction::Down: return nullptr;
    }
    return GetNearestAliveEnemy(agent.Position() + side, agent.Position() + side * 3, maxRadius, &agent);
}

Agent* GameZoneBaze::GetNearestAliveEnemy(Vector3 start, Vector3 end, float radius,
                                          const Agent* ignoreAgent) const {
    return Nearest(enemies_, ignoreAgent, radius, [&](const Agent& enemy) {
        // The measure is never less than the distance from the start, which rules out most of a crowd cheaply.
        if (SqrDistance(enemy.Position(), start) >= radius * radius) return radius;
        return Mathfx::DistanceFromPointToVector(start, end, enemy.Position());
    });
}

Agent* GameZoneBaze::GetNearestAliveEnemy(Vector3 center, float radius, const Agent* ignoreAgent,
                                          E_EnemyType enemyType) const {
    // Distances stay squared, so radius 5 gives a bound of 25. An enemy of another type measures
    // exactly 25 and is passed over.
    const float bound = radius * radius;
    return Nearest(enemies_, ignoreAgent, bound, [&](const Agent& enemy) {
        return enemy.EnemyType == enemyType ? SqrDistance(center, enemy.Position()) : bound;
    });
}

bool GameZoneBaze::IsEnemyInRange(Vector3 center, float maxLen) const {
    return std::any_of(enemies_.begin(), enemies_.end(), [&](const Agent* enemy) {
        // Visibility is not asked here, unlike in the nearest searches, and an enemy at exactly
        // maxLen is out of range.
        return enemy->IsAlive() && SqrDistance(center, enemy->Position()) < maxLen * maxLen;
    });
}

}  // namespace lanternfall
