#pragma once

#include <vector>

namespace lanternfall {

class Agent;
class GOAPAction;

/// A character's planner actions in the order in which they run. It owns none of them.
class GOAPPlan {
public:
    void PushBack(GOAPAction* action) { m_Actions.push_back(action); }
    /// Forgets the steps without ending the current one.
    void Clear();

    int NumberOfSteps() const { return static_cast<int>(m_Actions.size()); }
    int CurrentStepIndex() const { return CurrentStep; }
    const std::vector<GOAPAction*>& Steps() const { return m_Actions; }
    /// Null when the plan is done.
    GOAPAction* CurrentAction() const { return IsDone() ? nullptr : m_Actions[CurrentStep]; }
    bool IsDone() const { return CurrentStep >= NumberOfSteps(); }

    /// False for an empty plan, or when the first step's context no longer holds.
    bool Activate(Agent& ai);
    void Update();
    bool IsPlanStepComplete() const;
    /// Ends the current step and starts the next; false when that one's context no longer holds.
    bool AdvancePlan();
    bool IsPlanStepInterruptible() const;
    bool IsPlanValid() const;
    void Deactivate();

private:
    bool StartStep();

    std::vector<GOAPAction*> m_Actions;
    int CurrentStep = 0;
    Agent* Owner = nullptr;
};

}  // namespace lanternfall
