/*
 * Carries a goal through its life: Activate ties it to a plan, UpdateGoal steps that plan, and one
 * of three nested exits lets go of it. ReplanReset ends the plan but keeps the relevancy, Reset
 * clears that too, and Deactivate also sets the time before which the goal is not considered
 * again.
 */
#include "ai/goap_goal.h"

#include "ai/goap_plan.h"
#include "core/ground.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/random.h"

namespace lanternfall {

std::string GOAPGoal::ToString() const {
    return std::string(ClassName()) + " Releavancy: " + ToText(GoalRelevancy) +
           (Active ? "Active " : " Deactive ") + (IsDisabled() ? " Disabled " : " Enabled ");
}

void GOAPGoal::SetDisableTime() { NextEvaluationTime = Time::SinceLevelLoad() + Random::Range(0.1f, 0.2f); }

bool GOAPGoal::IsDisabled() const { return NextEvaluationTime > Time::SinceLevelLoad(); }

bool GOAPGoal::Activate(GOAPPlan& plan) {
    Plan = &plan;
    Active = true;
    UID = ++id;
    return plan.Activate(*Owner);
}

void GOAPGoal::ReplanReset() {
    Active = false;
    if (Plan) Plan->Deactivate();
    Plan = nullptr;
}

void GOAPGoal::Reset() {
    ReplanReset();
    ClearGoalRelevancy();
}

void GOAPGoal::Deactivate() {
    Reset();
    SetDisableTime();
}

bool GOAPGoal::UpdateGoal() {
    if (!Plan) return false;
    Plan->Update();
    // A step that is still running returns true without advancing. Finishing the last step also
    // gives true, so callers must ask IsPlanFinished to tell the two apart.
    return !Plan->IsPlanStepComplete() || Plan->AdvancePlan();
}

bool GOAPGoal::IsPlanValid() const { return Plan && Plan->IsPlanValid(); }

bool GOAPGoal::IsPlanInterruptible() const { return !Plan || Plan->IsPlanStepInterruptible(); }

bool GOAPGoal::IsPlanFinished() const { return !Plan || Plan->IsDone(); }

bool GOAPGoal::isGroundThere(Vector3 position) { return ProbeGround(position).has_value(); }

}  // namespace lanternfall
