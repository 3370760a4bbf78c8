#pragma once

#include <memory>
#include <string>

#include "ai/goap_kinds.h"
#include "platform/math/vector.h"

namespace lanternfall {

class Agent;
class GOAPPlan;
class WorldState;

/// Something that a character may want: how much it does just now, and the world state that fulfils it.
class GOAPGoal {
public:
    GOAPGoal(E_GOAPGoals type, Agent* ai) : Owner(ai), GoalType(type) {}
    virtual ~GOAPGoal() = default;

    Agent* const Owner;
    /// 0 is not wanted. It is frozen while the goal is active.
    float GoalRelevancy = 0;
    const E_GOAPGoals GoalType;
    bool Active = false;
    /// May pre-empt any other goal, even in a step that cannot be interrupted.
    bool Critical = false;
    /// Null unless the goal is active.
    GOAPPlan* Plan = nullptr;
    /// Until then, in seconds since the level was loaded, the goal is not considered.
    float NextEvaluationTime = 0;
    /// Numbers the activations of all goals.
    int UID = 0;

    virtual std::string ToString() const;
    virtual void SetWSSatisfactionForPlanning(WorldState& state) const = 0;
    virtual bool IsWSSatisfiedForPlanning(const WorldState& state) const = 0;
    /// A goal whose bound cannot beat the best so far is not evaluated.
    virtual float GetMaxRelevancy() const = 0;
    virtual void CalculateGoalRelevancy() = 0;
    virtual void SetDisableTime();
    virtual bool ReplanRequired() const { return false; }
    virtual bool IsSatisfied() const = 0;
    virtual bool IsDisabled() const;
    virtual void InitGoal() = 0;
    virtual bool Activate(GOAPPlan& plan);
    virtual void ReplanReset();
    virtual void Reset();
    virtual void Deactivate();
    virtual bool IsPlanValid() const;
    virtual void HandlePlanBuildFailure() { ClearGoalRelevancy(); }

    void ClearGoalRelevancy() { GoalRelevancy = 0; }
    /// Steps the plan; false when it cannot go on.
    bool UpdateGoal();
    bool IsPlanInterruptible() const;
    bool IsPlanFinished() const;
    static bool isGroundThere(Vector3 position);

private:
    virtual std::string_view ClassName() const = 0;

    static inline int id = 0;
};

namespace GOAPGoalFactory {

/// Null for a kind without a class.
std::unique_ptr<GOAPGoal> Create(E_GOAPGoals type, Agent* owner);

}  // namespace GOAPGoalFactory

}  // namespace lanternfall
