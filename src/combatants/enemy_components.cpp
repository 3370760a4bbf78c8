/*
 * Defines the enemy kinds by the actions and goals their planner may use and by how events change
 * their rage and fear. Each constructor passes its tables to `ComponentEnemy`, whose `Start`
 * registers them with the agent and then listens for its actions. The base class leaves rage and
 * fear to the black board's `UpdateCombatSetting`. Peasant and archer override handlers to apply
 * simpler rules of their own, while the two bosses call the base versions and add to them.
 */
#include "combatants/enemy_components.h"

#include "combatants/footsteps.h"
#include "core/agent.h"
#include "core/agent_actions.h"

namespace lanternfall {

namespace {

using enum E_GOAPAction;
using enum E_GOAPGoals;

// clang-format off
constexpr E_GOAPAction kSwordsmanActions[] = {
    gotoMeleeRange, combatMoveRight, combatMoveLeft, combatMoveForward, combatMoveBackward, combatRunForward,
    combatRunBackward, lookatTarget, weaponShow, weaponHide, attackMeleeOnce, attackCounter, block, playAnim,
    tount, injury, knockdown, death};
constexpr E_GOAPGoals kSwordsmanGoals[] = {
    E_COMBAT_MOVE_RIGHT, E_COMBAT_MOVE_LEFT, E_COMBAT_MOVE_FORWARD, E_COMBAT_MOVE_BACKWARD, E_LOOK_AT_TARGET,
    E_KILL_TARGET, E_DO_BLOCK, E_ALERT, E_CALM, E_USE_WORLD_OBJECT, E_PLAY_ANIM, E_IDLE_ANIM,
    E_REACT_TO_DAMAGE};

// Differs from the swordsman in its attacks: two swords and a whirl replace the single blow and
// the counter, and there is no block. The goals below therefore leave out `E_DO_BLOCK`. An action
// and the goal it serves have to be added or removed together.
constexpr E_GOAPAction kDoubleSwordsmanActions[] = {
    gotoMeleeRange, combatMoveRight, combatMoveLeft, combatMoveForward, combatMoveBackward, combatRunForward,
    combatRunBackward, lookatTarget, weaponShow, weaponHide, attackMeleeTwoSwords, attackWhirl, playAnim,
    tount, injury, knockdown, death};
constexpr E_GOAPGoals kDoubleSwordsmanGoals[] = {
    E_COMBAT_MOVE_RIGHT, E_COMBAT_MOVE_LEFT, E_COMBAT_MOVE_FORWARD, E_COMBAT_MOVE_BACKWARD, E_LOOK_AT_TARGET,
    E_KILL_TARGET, E_ALERT, E_CALM, E_USE_WORLD_OBJECT, E_PLAY_ANIM, E_IDLE_ANIM, E_REACT_TO_DAMAGE};

// Fights like the swordsman but without counter, block, taunt or played animations, and its goals
// are cut to match.
constexpr E_GOAPAction kPeasantActions[] = {
    gotoMeleeRange, combatMoveRight, combatMoveLeft, combatMoveForward, combatMoveBackward, combatRunForward,
    combatRunBackward, lookatTarget, weaponShow, weaponHide, attackMeleeOnce, injury, knockdown, death};
constexpr E_GOAPGoals kPeasantGoals[] = {
    E_COMBAT_MOVE_RIGHT, E_COMBAT_MOVE_LEFT, E_COMBAT_MOVE_FORWARD, E_COMBAT_MOVE_BACKWARD, E_LOOK_AT_TARGET,
    E_KILL_TARGET, E_ALERT, E_CALM, E_REACT_TO_DAMAGE};

// Has no running moves, and neither `weaponHide` here nor `E_CALM` among the goals.
constexpr E_GOAPAction kArcherActions[] = {
    gotoMeleeRange, combatMoveRight, combatMoveLeft, combatMoveForward, combatMoveBackward, lookatTarget,
    weaponShow, attackBow, injury, knockdown, death};
constexpr E_GOAPGoals kArcherGoals[] = {
    E_COMBAT_MOVE_RIGHT, E_COMBAT_MOVE_LEFT, E_COMBAT_MOVE_FORWARD, E_COMBAT_MOVE_BACKWARD, E_LOOK_AT_TARGET,
    E_KILL_TARGET, E_ALERT, E_REACT_TO_DAMAGE};

// Neither boss has `weaponShow`, so their constructors set `SpawnsArmed`; without it they would
// start with no weapon in hand and no action to draw one.
constexpr E_GOAPAction kMiniBossActions[] = {
    gotoMeleeRange, combatMoveForward, lookatTarget, attackMeleeOnce, attackRoll, playAnim, injury, death};
constexpr E_GOAPGoals kMiniBossGoals[] = {
    E_COMBAT_MOVE_FORWARD, E_LOOK_AT_TARGET, E_KILL_TARGET, E_PLAY_ANIM, E_REACT_TO_DAMAGE};

// Takes `injuryOrochi` in place of the `injury` that the other kinds use.
constexpr E_GOAPAction kOrochiActions[] = {
    gotoMeleeRange, combatMoveForward, lookatTarget, attackBoss, attackMeleeOnce, playAnim, injuryOrochi,
    death};
constexpr E_GOAPGoals kOrochiGoals[] = {
    E_COMBAT_MOVE_FORWARD, E_LOOK_AT_TARGET, E_KILL_TARGET, E_REACT_TO_DAMAGE};
// clang-format on

/// What peasant and bowman feel alike: a wound frightens, and an attack spends the rage.
void ReactSimply(BlackBoard& board, AgentAction* action) {
    if (ActionAs<AgentActionInjury>(action)) {
        board.SetFear(board.Fear + board.FearInjuryModificator);
    } else if (ActionAs<AgentActionAttack>(action)) {
        board.SetRage(board.RageMin);
        board.SetFear(board.Fear + board.FearAttackModificator);
    }
}

}  // namespace

void ComponentEnemy::OnCreate() { Owner = Object().Get<class Agent>(); }

void ComponentEnemy::Start() {
    // Needs the `Owner` found in `OnCreate`. The tables are registered before `InitializeGOAP`, as
    // for the player.
    for (const E_GOAPAction kind : repertoire_.Actions) Owner->AddGOAPAction(kind);
    for (const E_GOAPGoals kind : repertoire_.Goals) Owner->AddGOAPGoal(kind);
    Owner->InitializeGOAP();
    Owner->BlackBoard.ActionHandlerAdd(this);
}

void ComponentEnemy::Activate(const Transform&) {
    Owner->BlackBoard.Rage = Owner->BlackBoard.RageMin;
    SeedSpawnState(Owner->WorldState);
    // Set after `SeedSpawnState`, so that the value of this kind is the one that stands.
    Owner->WorldState.SetWSProperty(E_PropKey::E_WEAPON_IN_HANDS, repertoire_.SpawnsArmed);
}

void ComponentEnemy::PhysicsUpdate() { Owner->BlackBoard.UpdateCombatSetting(); }

void ComponentEnemy::HandleAction(AgentAction* action) { Owner->BlackBoard.UpdateCombatSetting(action); }

ComponentEnemySwordsman::ComponentEnemySwordsman() : ComponentEnemy({kSwordsmanActions, kSwordsmanGoals}) {}

ComponentEnemyDoubleSwordsman::ComponentEnemyDoubleSwordsman()
    : ComponentEnemy({kDoubleSwordsmanActions, kDoubleSwordsmanGoals}) {}

ComponentEnemyPeasant::ComponentEnemyPeasant() : ComponentEnemy({kPeasantActions, kPeasantGoals}) {}

// Does not call the base version, so `UpdateCombatSetting` is not told of the peasant's actions,
// though the inherited `PhysicsUpdate` still calls it on each step.
void ComponentEnemyPeasant::HandleAction(AgentAction* action) {
    BlackBoard& board = Owner->BlackBoard;
    ReactSimply(board, action);
    // An injury thus changes both feelings: fear in `ReactSimply` and rage here.
    if (ActionAs<AgentActionInjury>(action)) board.SetRage(board.Rage + board.RageInjuryModificator);
    const auto* move = ActionAs<AgentActioCombatMove>(action);
    // Stepping back uses up the fear, which starts again from its minimum. `move` is null for
    // actions of another type and is tested first.
    if (move && move->MoveType == E_MoveType::Backward) board.SetFear(board.FearMin);
}

ComponentEnemyArcher::ComponentEnemyArcher() : ComponentEnemy({kArcherActions, kArcherGoals}) {}

// Replaces the base version, so the archer's feelings change only here and in `ReactSimply`.
// Without a target they stay as they are. At a distance of 3 both fear and rage change; at 3.5 or
// more only rage does. The modificators are added once per physics step and not scaled by time, so
// their effect per second depends on the length of that step.
void ComponentEnemyArcher::PhysicsUpdate() {
    constexpr float kFrighteningDistance = 3.5f;
    BlackBoard& board = Owner->BlackBoard;
    if (!board.DesiredTarget) return;
    if (Distance(Owner->Position(), board.DesiredTarget->Position()) < kFrighteningDistance) {
        board.SetFear(board.Fear + board.FearModificator);
    }
    board.SetRage(board.Rage + board.RageModificator);
}

void ComponentEnemyArcher::HandleAction(AgentAction* action) { ReactSimply(Owner->BlackBoard, action); }

ComponentEnemyMiniBoss::ComponentEnemyMiniBoss()
    : ComponentEnemy({.Actions = kMiniBossActions, .Goals = kMiniBossGoals, .SpawnsArmed = true}) {}

void ComponentEnemyMiniBoss::OnCreate() {
    // The base version finds `Owner`, which the other methods use without a check.
    ComponentEnemy::OnCreate();
    Audio = Object().Get<AudioSource>();
}

void ComponentEnemyMiniBoss::HandleAction(AgentAction* action) {
    ComponentEnemy::HandleAction(action);
    // The sound is optional: a boss without an audio source plays the idle animation silently.
    if (Audio && ActionAs<AgentActionPlayIdleAnim>(action)) Audio->PlayOneShot(ScreamSound);
}

ComponentEnemyBossOrochi::ComponentEnemyBossOrochi()
    : ComponentEnemy({.Actions = kOrochiActions, .Goals = kOrochiGoals, .SpawnsArmed = true}) {}

void ComponentEnemyBossOrochi::Activate(const Transform& spawn) {
    ComponentEnemy::Activate(spawn);
    // `StepTime` carries over from frame to frame, so a boss that is spawned again must not go on
    // from its last life's value.
    StepTime = 0;
}

void ComponentEnemyBossOrochi::AfterUpdate() { PlayFootsteps(*Owner, StepTime); }

}  // namespace lanternfall
