/*
 * Turns positions and facings into world-state flags at each physics update. An enemy refreshes
 * its range and facing flags every time, but E_ALERTED latches: this code lowers it only once the
 * watched player is gone or dead. The player's own alert holds until his zone has no enemies.
 */
#include "ai/sensors.h"

#include "combatants/component_player.h"
#include "core/agent.h"
#include "core/ground.h"
#include "game/game_zone_baze.h"
#include "game/mission.h"

namespace lanternfall {

using enum E_PropKey;

namespace {

constexpr float kLookingAngle = 10;
/// Half the cone in front of the player, and half the one behind him.
constexpr float kFlankAngle = 45;

}  // namespace

void SensorEyes::OnCreate() { Owner = Object().Get<Agent>(); }

void SensorEyes::Start() {
    Owner->BlackBoard.DesiredTarget = nullptr;
    if (Player::Instance) MyEnemy = Player::Instance->Owner;
}

void SensorEyes::PhysicsUpdate() {
    if (!Owner->IsVisible()) return;
    if (MyEnemy && MyEnemy->IsAlive()) return Watch(*MyEnemy);
    Owner->WorldState.SetWSProperty(E_ALERTED, false);
    Owner->WorldState.SetWSProperty(E_ATTACK_TARGET, false);
}

void SensorEyes::Watch(Agent& enemy) {
    WorldState& state = Owner->WorldState;
    BlackBoard& board = Owner->BlackBoard;
    const Vector3 toEnemy = enemy.Position() - Owner->Position();
    const float offNose = Angle(Owner->Forward(), toEnemy);
    // Near 0 the enemy faces away from the owner, near 180 towards him. With a flank of 45, below
    // 45 counts as behind and above 135 as ahead.
    const float offEnemysBack = Angle(toEnemy, enemy.Forward());

    board.DistanceToTarget = toEnemy.Length();
    state.SetWSProperty(E_IN_WEAPONS_RANGE, board.DistanceToTarget < board.WeaponRange);
    state.SetWSProperty(E_IN_COMBAT_RANGE, board.DistanceToTarget < board.CombatRange);
    // Reads E_ALERTED before the sighting below can raise it, so this flag turns true one update
    // later at the earliest.
    state.SetWSProperty(E_LOOKING_AT_TARGET, state.IsTrue(E_ALERTED) && offNose < kLookingAngle);
    state.SetWSProperty(E_AHEAD_OF_ENEMY, offEnemysBack > 180 - kFlankAngle);
    state.SetWSProperty(E_BEHIND_ENEMY, offEnemysBack < kFlankAngle);

    // While alerted, E_ATTACK_TARGET is not raised again, so a plan that made it false keeps its
    // result.
    if (state.IsTrue(E_ALERTED) || board.DistanceToTarget >= EyeRange || offNose >= FieldOfView) return;
    state.SetWSProperty(E_ALERTED, true);
    state.SetWSProperty(E_ATTACK_TARGET, true);
    board.DesiredTarget = &enemy;
}

void PlayerSensorEyes::OnCreate() { Owner = Object().Get<Agent>(); }

void PlayerSensorEyes::PhysicsUpdate() {
    if (Owner->IsVisible()) Owner->WorldState.SetWSProperty(E_ALERTED, SensesEnemies());
}

bool PlayerSensorEyes::SensesEnemies() const {
    const GameZoneBaze* zone = Mission::CurrentZone();
    if (!zone) return false;
    const std::vector<Agent*>& enemies = zone->Enemies();
    // Distance matters only for the first alert; afterwards any enemy in the zone keeps it up.
    if (Owner->WorldState.IsTrue(E_ALERTED)) return !enemies.empty();
    return std::any_of(enemies.begin(), enemies.end(), [this](const Agent* enemy) {
        return SqrDistance(enemy->Position(), Owner->Position()) < sqrEyeRange();
    });
}

bool SensorBestCombatPositions::IsGroundThere(Vector3 position) { return ProbeGround(position).has_value(); }

}  // namespace lanternfall
