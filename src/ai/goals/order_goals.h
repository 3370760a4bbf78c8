#pragma once

#include "ai/goals/tuned_goal.h"

// The goals that make a character do what it was told, or answer what happened to it.

namespace lanternfall {

/// The player's attack order.
class GOAPGoalOrderAttack : public TunedGoal {
public:
    using TunedGoal::TunedGoal;

    /// A press that arrives as a blow ends chains the next one under the same goal.
    bool ReplanRequired() const override;
    void Deactivate() override;

private:
    float Relevancy() const override;
};

/// The player's dodge order.
class GOAPGoalOrderDodge : public TunedGoal {
public:
    using TunedGoal::TunedGoal;

    void SetDisableTime() override;
    void Deactivate() override;

private:
    float Relevancy() const override;
};

/// The player's use order.
class GOAPGoalOrderUseWorldObject : public TunedGoal {
public:
    using TunedGoal::TunedGoal;

    void Deactivate() override;

private:
    float Relevancy() const override;
};

/// Moves a character who stands still and has been told to be elsewhere.
class GOAPGoalGoTo : public TunedGoal {
public:
    using TunedGoal::TunedGoal;

    bool IsSatisfied() const override { return HoldsAlready(); }

private:
    float Relevancy() const override;
};

/// Answers a request to use a world object.
class GOAPGoalUseWorldObject : public TunedGoal {
public:
    using TunedGoal::TunedGoal;

private:
    float Relevancy() const override;
};

/// Answers a request to play a clip.
class GOAPGoalPlayAnim : public TunedGoal {
public:
    using TunedGoal::TunedGoal;

private:
    float Relevancy() const override;
};

/// Answers a request to teleport.
class GOAPGoalTeleport : public TunedGoal {
public:
    using TunedGoal::TunedGoal;

private:
    float Relevancy() const override;
};

/// Flinch, fall or die. It is the one critical goal, and is never disabled.
class GOAPGoalReactToDamage : public TunedGoal {
public:
    using TunedGoal::TunedGoal;

    void InitGoal() override { Critical = true; }
    void SetDisableTime() override { NextEvaluationTime = 0; }

private:
    float Relevancy() const override;
};

}  // namespace lanternfall
