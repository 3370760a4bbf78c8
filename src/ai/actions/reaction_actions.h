#pragma once

#include "ai/actions/posting_action.h"

// The planner actions that answer a blow. They read what the damage intake left on the blackboard.

namespace lanternfall {

/// What the two kinds of flinch share. Further hits are handled inside the step.
class FlinchAction : public FallibleAction {
public:
    using FallibleAction::FallibleAction;

    bool ValidateContextPreconditions(const Agent& ai) const override;
    bool ValidateAction() const override;

protected:
    /// Posts a flinch if a hit is waiting and the character lives.
    bool FlinchIfHit();
};

/// A flinch that every further hit restarts.
class GOAPActionInjury : public FlinchAction {
public:
    using FlinchAction::FlinchAction;

    void Activate() override;
    void Update() override;
    void Deactivate() override;

private:
    /// When the hit that began the step was dealt.
    float WorldStateTime = 0;
};

/// Orochi's flinch: he answers the third hit in a row with a blow that cannot be stopped.
class GOAPActionInjuryOrochi : public FlinchAction {
public:
    using FlinchAction::FlinchAction;

    void Activate() override;
    void Update() override;
    bool IsActionComplete() const override;
    void Deactivate() override;

private:
    void StrikeBack();

    ActionRef<> ActionAttack;
    /// Flinches in this step.
    int Count = 0;
};

/// Falls, lies and gets up, unless killed on the ground.
class GOAPActionKnockdown : public FallibleAction {
public:
    using FallibleAction::FallibleAction;

    bool ValidateContextPreconditions(const Agent& ai) const override;
    void Activate() override;
    void Update() override;
    void Deactivate() override;
};

/// The last step of a life.
class GOAPActionDeath : public FallibleAction {
public:
    using FallibleAction::FallibleAction;

    bool ValidateContextPreconditions(const Agent& ai) const override;
    void Activate() override;
};

/// Holds the guard for a few seconds, and shows each blow that lands on it.
class GOAPActionBlock : public FallibleAction {
public:
    using FallibleAction::FallibleAction;

    void Activate() override;
    void Update() override;
    bool ValidateAction() const override;
    void Deactivate() override;
};

}  // namespace lanternfall
