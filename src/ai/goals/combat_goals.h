#pragma once

#include "ai/goals/tuned_goal.h"

// The goals that make an enemy fight.

namespace lanternfall {

/// Draws the weapon once an opponent is noticed.
class GOAPGoalAlert : public TunedGoal {
public:
    using TunedGoal::TunedGoal;

    bool IsSatisfied() const override { return HoldsAlready(); }

private:
    float Relevancy() const override;
};

/// Sheathes it, by chance, when all has been quiet for a while.
class GOAPGoalCalm : public TunedGoal {
public:
    using TunedGoal::TunedGoal;

    /// The chance is drawn at most once per delay.
    void CalculateGoalRelevancy() override;
    bool IsSatisfied() const override { return HoldsAlready(); }

private:
    float Relevancy() const override;
};

/// Taunts after standing idle and armed.
class GOAPGoalIdleAction : public TunedGoal {
public:
    using TunedGoal::TunedGoal;

private:
    float Relevancy() const override;
};

/// Turns toward the target, the more urgently the farther it is off the nose.
class GOAPGoalLookAtTarget : public TunedGoal {
public:
    using TunedGoal::TunedGoal;

    bool Activate(GOAPPlan& plan) override;
    bool IsPlanValid() const override;

private:
    float Relevancy() const override;

    Fact Query{E_EventTypes::EnemyLost};
};

/// Attacks when rage or berserk is high enough and it is this enemy's turn.
class GOAPGoalKillTarget : public TunedGoal {
public:
    using TunedGoal::TunedGoal;

    bool Activate(GOAPPlan& plan) override;

private:
    float Relevancy() const override;
};

/// Raises the guard when the target is near and faces the character.
class GOAPGoalDoBlock : public TunedGoal {
public:
    using TunedGoal::TunedGoal;

    bool Activate(GOAPPlan& plan) override;

private:
    float Relevancy() const override;
};

/// Dodges whenever it can.
class GOAPGoalDodge : public TunedGoal {
public:
    using TunedGoal::TunedGoal;

private:
    float Relevancy() const override;
};

/// Closes in to combat range.
class GOAPGoalCombatMoveForward : public TunedGoal {
public:
    using TunedGoal::TunedGoal;

    bool IsPlanValid() const override;

private:
    float Relevancy() const override;
};

/// Backs off when afraid, if there is room behind.
class GOAPGoalCombatMoveBackward : public TunedGoal {
public:
    using TunedGoal::TunedGoal;

    bool IsSatisfied() const override { return HoldsAlready(); }

private:
    float Relevancy() const override;
};

/// Steps away from a comrade on the right.
class GOAPGoalCombatMoveToLeft : public TunedGoal {
public:
    using TunedGoal::TunedGoal;

private:
    float Relevancy() const override;
};

/// Steps away from a comrade on the left.
class GOAPGoalCombatMoveToRight : public TunedGoal {
public:
    using TunedGoal::TunedGoal;

private:
    float Relevancy() const override;
};

}  // namespace lanternfall
