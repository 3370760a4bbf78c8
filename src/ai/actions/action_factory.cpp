/*
 * Holds one table row for each kind of planner action and builds the actions from it. Create
 * checks the requested type, lets the row's Make construct the concrete class, and then has
 * InitAction copy the row's numbers and world state lists into the new object. Both find the row
 * by the enum value, so the order of the rows is part of the contract. The static_assert notices a
 * missing or extra row, but not two rows that have changed places.
 */
#include "ai/actions/attack_actions.h"
#include "ai/actions/movement_actions.h"
#include "ai/actions/reaction_actions.h"
#include "ai/actions/special_actions.h"
#include "platform/log.h"

namespace lanternfall {

namespace {

using enum E_PropKey;

// Gives each action class a plain function of the same signature, since the address of a
// constructor cannot be stored in a table.
template <class Action>
std::unique_ptr<GOAPAction> Make(E_GOAPAction type, Agent* owner) {
    return std::make_unique<Action>(type, owner);
}

/// All that the planner knows of a kind of action.
struct ActionRow {
    std::unique_ptr<GOAPAction> (*Make)(E_GOAPAction, Agent*);
    float Cost;
    int Precedence;
    // An action with false here has to reach its own end, because the planner cannot break it off:
    // its IsActionComplete must become true even when its command ends early.
    bool Interruptible;
    // An initializer_list only points at its elements. These stay valid because the rows are
    // static; a row built inside a function and kept longer would point at dead arrays.
    std::initializer_list<WorldStateProp> Preconditions;
    std::initializer_list<WorldStateProp> Effects;
};

// Shared by the rows so that one action's effect is exactly the value that another requires.
// GOAPActionAttackMeleeOnce, for example, needs kInReach, kArmed and kFacing, which
// GOAPActionGoToMeleeRange, GOAPActionWeaponShow and GOAPActionLookAtTarget supply at costs of 3,
// 1 and 1 beside the blow's own 2.
constexpr WorldStateProp kArmed{E_WEAPON_IN_HANDS, true};
constexpr WorldStateProp kUnarmed{E_WEAPON_IN_HANDS, false};
constexpr WorldStateProp kFacing{E_LOOKING_AT_TARGET, true};
constexpr WorldStateProp kInReach{E_IN_WEAPONS_RANGE, true};
constexpr WorldStateProp kNear{E_IN_COMBAT_RANGE, true};
constexpr WorldStateProp kAway{E_IN_COMBAT_RANGE, false};
// Besides being promised here, this property is written by the movement actions themselves: a
// change of range clears it at its start and sets it when it ends.
constexpr WorldStateProp kArrived{E_AT_TARGET_POS, true};
// False is the goal: the property stands at true while a strike is wanted, and the blow clears it.
// GOAPActionOrderAttack promises true instead, so it cannot stand in for these attacks in a plan.
constexpr WorldStateProp kStruck{E_ATTACK_TARGET, false};
// Works the same way: GOAPActionGoTo is offered only while the property is true, and using the
// lever turns it false.
constexpr WorldStateProp kUsed{E_USE_WORLD_OBJECT, false};
// This property carries an event rather than a bool, and None means that no event is waiting for a
// reaction.
constexpr WorldStateProp kAnswered{E_EVENT, E_EventTypes::None};

// In the order of `E_GOAPAction`. Preconditions must form no circle with effects: the search has no limit.
// clang-format off
const ActionRow kActions[] = {
    {Make<GOAPActionMove>,                 5,  30, true,  {},                          {kArrived}},
    {Make<GOAPActionGoTo>,                 5,  70, true,  {},                          {kArrived}},
    {Make<GOAPActionGoToMeleeRange>,       3,  70, true,  {},                          {kInReach}},
    {Make<GOAPActionCombatMoveToRight>,    2,   0, true,  {kArmed},                    {{MoveToRight, true}}},
    {Make<GOAPActionCombatMoveToLeft>,     2,   0, true,  {kArmed},                    {{MoveToLeft, true}}},
    {Make<GOAPActionCombatMoveForward>,    3,   0, true,  {kArmed},                    {kNear, kArrived}},
    {Make<GOAPActionCombatMoveBackward>,   2,   0, true,  {kArmed},                    {kAway, kArrived}},
    {Make<GOAPActionCombatRunForward>,     2,   0, true,  {kArmed},                    {kNear, kArrived}},
    {Make<GOAPActionCombatRunBackward>,    2,   0, true,  {kArmed},                    {kAway, kArrived}},
    {Make<GOAPActionLookAtTarget>,         1,  95, true,  {},                          {kFacing}},
    {Make<GOAPActionWeaponShow>,           1,  90, false, {},                          {kArmed}},
    {Make<GOAPActionWeaponHide>,           1,   0, false, {},                          {kUnarmed}},
    {Make<GOAPActionAttackMeleeOnce>,      2,   0, false, {kInReach, kArmed, kFacing}, {kStruck}},
    {Make<GOAPActionAttackWhirl>,          2,  80, false, {kArmed, kFacing},           {kStruck}},
    {Make<GOAPActionAttackBerserk>,        1,  80, false, {kArmed},                    {kStruck}},
    {Make<GOAPActionAttackMeleeTwoSwords>, 2,   0, false, {kInReach, kArmed, kFacing}, {kStruck}},
    {Make<GOAPActionAttackBow>,            2,   0, false, {kInReach, kArmed, kFacing}, {kStruck}},
    {Make<GOAPActionAttackBossSpecial>,    2,  50, false, {kArmed, kFacing},           {kStruck}},
    {Make<GOAPActionAttackRoll>,           1,  80, false, {kArmed, kFacing},           {kStruck}},
    {Make<GOAPActionAttackCounter>,        2,  80, false, {},                          {kStruck}},
    {Make<GOAPActionOrderAttack>,          4,   0, true,  {kInReach, kArmed},          {{E_ATTACK_TARGET, true}}},
    {Make<GOAPActioOrderDodge>,            2,   0, true,  {},                          {{E_IN_DODGE, true}}},
    {Make<GOAPActionRollToTarget>,         2,  80, true,  {},                          {kInReach}},
    {Make<GOAPActionUseLever>,             2,   0, false, {kArrived, kUnarmed},        {kUsed}},
    {Make<GOAPActionPlayAnim>,             1,   0, false, {},                          {{E_PLAY_ANIM, false}}},
    {Make<GOAPActionInjury>,               1, 100, false, {},                          {kAnswered}},
    {Make<GOAPActionInjuryOrochi>,         1, 100, false, {},                          {kAnswered}},
    {Make<GOAPActionDeath>,                1, 100, false, {},                          {kAnswered}},
    {Make<GOAPActionBlock>,                2, 100, true,  {},                          {{E_IN_BLOCK, true}}},
    {Make<GOAPActionIdleActionTount>,      1,   0, false, {},                          {{E_IDLING, false}}},
    {Make<GOAPActionKnockdown>,            1, 100, false, {},                          {kAnswered}},
    {Make<GOAPActionTeleport>,             1,  90, false, {},                          {{E_TELEPORT, false}}},
};
// clang-format on
static_assert(std::size(kActions) == static_cast<std::size_t>(E_GOAPAction::count));

}  // namespace

// Needs Type to be set and in range, as the table is read without a check; Create has made sure of
// both before it calls this.
void GOAPAction::InitAction() {
    const ActionRow& row = kActions[static_cast<std::size_t>(Type)];
    WorldPreconditions = row.Preconditions;
    WorldEffects = row.Effects;
    Cost = row.Cost;
    Precedence = row.Precedence;
    Interruptible = row.Interruptible;
}

// The caller owns the result. It is null, with an error in the log, for a type that has no row, so
// callers must be ready for that.
std::unique_ptr<GOAPAction> GOAPActionFactory::Create(E_GOAPAction type, Agent* owner) {
    // The cast makes a negative value very large, so this one comparison refuses both ends. The
    // table has 32 rows, which makes count 32 and the first value refused at the top.
    if (static_cast<std::size_t>(type) >= std::size(kActions)) {
        const std::string name = type == E_GOAPAction::invalid ? "invalid"
                                 : type == E_GOAPAction::count ? "count"
                                                               : std::to_string(static_cast<int>(type));
        Log::Error("GOAPActionFactory -  unknow state " + name);
        return nullptr;
    }
    // Construction alone does not bring in the row's cost, precedence or conditions, so InitAction
    // must follow before the action is handed out.
    std::unique_ptr<GOAPAction> action = kActions[static_cast<std::size_t>(type)].Make(type, owner);
    action->InitAction();
    return action;
}

}  // namespace lanternfall
