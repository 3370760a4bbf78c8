/*
 * Builds a goal from its kind by looking it up in one constant table. A row joins the kind to a
 * function that constructs the class and to its tuning: a name, the blackboard members for
 * relevancy and delay, and the world state the goal wants. The members are given as pointers to
 * members, so the table holds no character's numbers and serves all of them. Several rows share
 * members: an order to attack and an enemy's own attack use the same relevancy and delay, so
 * changing those values affects both.
 */
#include "ai/goals/combat_goals.h"
#include "ai/goals/order_goals.h"

namespace lanternfall {

namespace {

using enum E_PropKey;
using Kind = E_GOAPGoals;
using B = BlackBoard;

// Gives every goal class a function of the same signature, whose address can stand in the table
// although the classes differ.
template <class Goal>
std::unique_ptr<GOAPGoal> Make(Kind type, Agent* owner, const TunedGoal::Tuning& tuning) {
    return std::make_unique<Goal>(type, owner, tuning);
}

// To add a goal, add a row. The compiler does not check that the kind, the class given to Make and
// the name in the tuning belong together.
struct GoalRow {
    Kind Type;
    std::unique_ptr<GOAPGoal> (*Make)(Kind, Agent*, const TunedGoal::Tuning&);
    // The delay may be null, as it is for the ordered dodge and the reaction to damage. The wanted
    // state is often a request flag set to false: E_TELEPORT, for instance, is cleared when
    // GOAPActionTeleport is deactivated.
    TunedGoal::Tuning Tuning;
};

// clang-format off
const GoalRow kGoals[] = {
    {Kind::E_ORDER_ATTACK, Make<GOAPGoalOrderAttack>, {"GOAPGoalOrderAttack",
        &B::GOAP_KillTargetRelevancy, &B::GOAP_KillTargetDelay, {{E_ATTACK_TARGET, true}}}},
    {Kind::E_ORDER_DODGE, Make<GOAPGoalOrderDodge>, {"GOAPGoalOrderDodge",
        &B::GOAP_DodgeRelevancy, nullptr, {{E_IN_DODGE, true}}}},
    {Kind::E_ORDER_USE, Make<GOAPGoalOrderUseWorldObject>, {"GOAPGoalOrderUseWorldObject",
        &B::GOAP_UseWorlObjectRelevancy, &B::GOAP_UseWorlObjectDelay, {{E_USE_WORLD_OBJECT, false}}}},
    {Kind::E_GOTO, Make<GOAPGoalGoTo>, {"GOAPGoalGoTo",
        &B::GOAP_GoToRelevancy, &B::GOAP_GoToDelay, {{E_AT_TARGET_POS, true}}}},
    {Kind::E_COMBAT_MOVE_LEFT, Make<GOAPGoalCombatMoveToLeft>, {"GOAPGoalCombatMoveToLeft",
        &B::GOAP_CombatMoveLeftRelevancy, &B::GOAP_CombatMoveLeftDelay, {{MoveToLeft, true}}}},
    {Kind::E_COMBAT_MOVE_RIGHT, Make<GOAPGoalCombatMoveToRight>, {"GOAPGoalCombatMoveToRight",
        &B::GOAP_CombatMoveRightRelevancy, &B::GOAP_CombatMoveRightDelay, {{MoveToRight, true}}}},
    {Kind::E_COMBAT_MOVE_FORWARD, Make<GOAPGoalCombatMoveForward>, {"GOAPGoalCombatMoveForward",
        &B::GOAP_CombatMoveForwardRelevancy, &B::GOAP_CombatMoveForwardDelay,
        {{E_IN_COMBAT_RANGE, true}, {E_AT_TARGET_POS, true}}}},
    {Kind::E_COMBAT_MOVE_BACKWARD, Make<GOAPGoalCombatMoveBackward>, {"GOAPGoalCombatMoveBackward",
        &B::GOAP_CombatMoveBackwardRelevancy, &B::GOAP_CombatMoveBackwardDelay,
        {{E_IN_COMBAT_RANGE, false}, {E_AT_TARGET_POS, true}}}},
    {Kind::E_LOOK_AT_TARGET, Make<GOAPGoalLookAtTarget>, {"GOAPGoalLookAtTarget",
        &B::GOAP_LookAtTargetRelevancy, &B::GOAP_LookAtTargetDelay, {{E_LOOKING_AT_TARGET, true}}}},
    {Kind::E_KILL_TARGET, Make<GOAPGoalKillTarget>, {"GOAPGoalKillTarget",
        &B::GOAP_KillTargetRelevancy, &B::GOAP_KillTargetDelay, {{E_ATTACK_TARGET, false}}}},
    {Kind::E_DODGE, Make<GOAPGoalDodge>, {"GOAPGoalDodge",
        &B::GOAP_DodgeRelevancy, &B::GOAP_DodgeDelay, {{E_IN_DODGE, true}}}},
    {Kind::E_DO_BLOCK, Make<GOAPGoalDoBlock>, {"GOAPGoalDoBlock",
        &B::GOAP_BlockRelevancy, &B::GOAP_BlockDelay, {{E_IN_BLOCK, true}}}},
    {Kind::E_ALERT, Make<GOAPGoalAlert>, {"GOAPGoalAlert",
        &B::GOAP_AlertRelevancy, &B::GOAP_AlertDelay, {{E_WEAPON_IN_HANDS, true}}}},
    {Kind::E_CALM, Make<GOAPGoalCalm>, {"GOAPGoalCalm",
        &B::GOAP_CalmRelevancy, &B::GOAP_CalmDelay, {{E_WEAPON_IN_HANDS, false}}}},
    {Kind::E_USE_WORLD_OBJECT, Make<GOAPGoalUseWorldObject>, {"GOAPGoalUseWorldObject",
        &B::GOAP_UseWorlObjectRelevancy, &B::GOAP_UseWorlObjectDelay, {{E_USE_WORLD_OBJECT, false}}}},
    {Kind::E_PLAY_ANIM, Make<GOAPGoalPlayAnim>, {"GOAPGoalPlayAnim",
        &B::GOAP_PlayAnimRelevancy, &B::GOAP_PlayAnimDelay, {{E_PLAY_ANIM, false}}}},
    {Kind::E_IDLE_ANIM, Make<GOAPGoalIdleAction>, {"GOAPGoalIdleAction",
        &B::GOAP_IdleActionRelevancy, &B::GOAP_IdleActionDelay, {{E_IDLING, false}}}},
    {Kind::E_REACT_TO_DAMAGE, Make<GOAPGoalReactToDamage>, {"GOAPGoalReactToDamage",
        &B::GOAP_ReactToDamageRelevancy, nullptr, {{E_EVENT, E_EventTypes::None}}}},
    {Kind::E_TELEPORT, Make<GOAPGoalTeleport>, {"GOAPGoalTeleport",
        &B::GOAP_TeleportRelevancy, &B::GOAP_TeleportDelay, {{E_TELEPORT, false}}}},
};
// clang-format on

}  // namespace

// The caller owns the result. The goal keeps using the owner through a plain pointer, so the
// character must outlive it.
std::unique_ptr<GOAPGoal> GOAPGoalFactory::Create(E_GOAPGoals type, Agent* owner) {
    for (const GoalRow& row : kGoals) {
        // The first match wins, so a second row of the same kind would never be reached.
        if (row.Type != type) continue;
        std::unique_ptr<GOAPGoal> goal = row.Make(type, owner, row.Tuning);
        // Done here so that no caller receives a goal before InitGoal has run on it.
        goal->InitGoal();
        return goal;
    }
    // A kind without a row gives null, which the caller has to expect.
    return nullptr;
}

}  // namespace lanternfall
