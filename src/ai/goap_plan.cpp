/*
 * Runs a list of actions one after another, with CurrentStep as the only progress mark. A step's
 * context is checked just before it is activated, not when the plan is built.
 */
#include "ai/goap_plan.h"

#include "ai/goap_action.h"

namespace lanternfall {

void GOAPPlan::Clear() {
    m_Actions.clear();
    CurrentStep = 0;
}

bool GOAPPlan::Activate(Agent& ai) {
    Owner = &ai;
    CurrentStep = 0;
    return !IsDone() && StartStep();
}

bool GOAPPlan::StartStep() {
    if (!CurrentAction()->ValidateContextPreconditions(*Owner)) return false;
    CurrentAction()->Activate();
    return true;
}

void GOAPPlan::Update() {
    if (!IsDone()) CurrentAction()->Update();
}

bool GOAPPlan::IsPlanStepComplete() const { return IsDone() || CurrentAction()->IsActionComplete(); }

bool GOAPPlan::AdvancePlan() {
    if (IsDone()) return true;
    CurrentAction()->Deactivate();
    // The index moves before the next step is checked. If that step refuses, a later Deactivate
    // still reaches it, though it was never activated.
    ++CurrentStep;
    return IsDone() || StartStep();
}

bool GOAPPlan::IsPlanStepInterruptible() const { return !IsDone() && CurrentAction()->Interruptible; }

bool GOAPPlan::IsPlanValid() const { return !IsDone() && CurrentAction()->ValidateAction(); }

void GOAPPlan::Deactivate() {
    if (!IsDone()) CurrentAction()->Deactivate();
    Clear();
}

}  // namespace lanternfall
