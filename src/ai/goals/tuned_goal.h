#pragma once

#include <initializer_list>

#include "ai/goap_goal.h"
#include "core/agent.h"

namespace lanternfall {

/// A goal whose bound and delay are tuned on the blackboard and which a few fixed values fulfil. A subclass
/// only has to say when it is wanted.
class TunedGoal : public GOAPGoal {
public:
    struct Tuning {
        std::string_view ClassName;
        float BlackBoard::*Relevancy;
        /// Null for a goal with a `SetDisableTime` of its own.
        float BlackBoard::*Delay;
        std::initializer_list<WorldStateProp> Satisfaction;
    };

    TunedGoal(E_GOAPGoals type, Agent* owner, const Tuning& tuning)
        : GOAPGoal(type, owner),
          className_(tuning.ClassName),
          relevancy_(tuning.Relevancy),
          delay_(tuning.Delay),
          satisfaction_(tuning.Satisfaction) {}

    void InitGoal() override {}
    void SetWSSatisfactionForPlanning(WorldState& state) const final { state.Apply(satisfaction_); }
    bool IsWSSatisfiedForPlanning(const WorldState& state) const final { return satisfaction_.IsMetBy(state); }
    float GetMaxRelevancy() const final { return Board().*relevancy_; }
    void CalculateGoalRelevancy() override { GoalRelevancy = Relevancy(); }
    void SetDisableTime() override { DisableFor(Board().*delay_); }
    bool IsSatisfied() const override { return IsPlanFinished(); }

protected:
    virtual float Relevancy() const = 0;

    BlackBoard& Board() const { return Owner->BlackBoard; }
    WorldState& State() const { return Owner->WorldState; }
    float MaxIf(bool wanted) const { return wanted ? GetMaxRelevancy() : 0; }
    bool IsCurrent() const { return Owner->CurrentGOAPGoal() == this; }
    /// For a goal that ends as soon as the live state fulfils it, however far its plan has come.
    bool HoldsAlready() const { return IsWSSatisfiedForPlanning(State()); }
    void DisableFor(float seconds) { NextEvaluationTime = Time::SinceLevelLoad() + seconds; }

private:
    std::string_view ClassName() const final { return className_; }

    std::string_view className_;
    float BlackBoard::*relevancy_;
    float BlackBoard::*delay_;
    WorldState satisfaction_;
};

}  // namespace lanternfall
