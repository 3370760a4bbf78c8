/*
 * Scores the goals that serve orders, requests and damage: 0 when unwanted, otherwise the
 * blackboard bound, or a fixed value for the dodge. Deactivating an order goal also consumes its
 * order, whether its plan ran out or was cut short.
 */
#include "ai/goals/order_goals.h"

namespace lanternfall {

using enum E_PropKey;
using Order = AgentOrder::E_OrderType;

float GOAPGoalOrderAttack::Relevancy() const { return MaxIf(State().Order() == Order::E_ATTACK); }

bool GOAPGoalOrderAttack::ReplanRequired() const {
    // UpdateCurrentGoal asks this before it drops a finished goal, so a waiting attack order leads
    // to a new plan instead.
    return IsPlanFinished() && State().Order() == Order::E_ATTACK;
}

void GOAPGoalOrderAttack::Deactivate() {
    State().ConsumeOrder(Order::E_ATTACK);
    TunedGoal::Deactivate();
}

float GOAPGoalOrderDodge::Relevancy() const {
    // The bound on the blackboard must exceed the best score so far, or this value is never asked
    // for.
    constexpr float kRelevancy = 0.9f;
    return State().Order() == Order::E_DODGE && !IsCurrent() ? kRelevancy : 0;
}

void GOAPGoalOrderDodge::SetDisableTime() {
    constexpr float kDelay = 0.5f;
    DisableFor(kDelay);
}

void GOAPGoalOrderDodge::Deactivate() {
    State().ConsumeOrder(Order::E_DODGE);
    TunedGoal::Deactivate();
}

float GOAPGoalOrderUseWorldObject::Relevancy() const { return MaxIf(State().Order() == Order::E_USE); }

void GOAPGoalOrderUseWorldObject::Deactivate() {
    TunedGoal::Deactivate();
    State().ConsumeOrder(Order::E_USE);
}

float GOAPGoalGoTo::Relevancy() const {
    return MaxIf(Board().MotionType == E_MotionType::None && State().IsFalse(E_AT_TARGET_POS));
}

float GOAPGoalUseWorldObject::Relevancy() const { return MaxIf(State().IsTrue(E_USE_WORLD_OBJECT)); }

float GOAPGoalPlayAnim::Relevancy() const { return MaxIf(State().IsTrue(E_PLAY_ANIM)); }

float GOAPGoalTeleport::Relevancy() const { return MaxIf(State().IsTrue(E_TELEPORT)); }

float GOAPGoalReactToDamage::Relevancy() const {
    const E_EventTypes event = State().Event();
    const bool struck = event == E_EventTypes::Hit || event == E_EventTypes::Knockdown;
    // Death counts regardless of ReactOnHits; a hit or knockdown needs it set.
    return MaxIf(event == E_EventTypes::Died || (struck && Board().ReactOnHits));
}

}  // namespace lanternfall
