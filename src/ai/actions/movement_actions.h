#pragma once

#include "ai/actions/posting_action.h"

// The planner actions that move or turn a character.

namespace lanternfall {

/// The player's movement by the stick.
class GOAPActionMove : public FallibleAction {
public:
    using FallibleAction::FallibleAction;

    void Activate() override;
    void Update() override;
    void Deactivate() override;
};

/// Runs to the object that is to be used, and follows a change of the destination.
class GOAPActionGoTo : public FallibleAction {
public:
    using FallibleAction::FallibleAction;

    bool ValidateContextPreconditions(const Agent& ai) const override;
    void Activate() override;
    void Update() override;
    void Deactivate() override;

private:
    Vector3 FinalPos;
};

/// Sprints up to weapon range.
class GOAPActionGoToMeleeRange : public FallibleAction {
public:
    using FallibleAction::FallibleAction;

    void Activate() override;
    bool ValidateAction() const override;
    bool IsActionComplete() const override;
    void Deactivate() override;
};

/// Rolls up to a distant target.
class GOAPActionRollToTarget : public FallibleAction {
public:
    using FallibleAction::FallibleAction;

    bool ValidateContextPreconditions(const Agent& ai) const override;
    void Activate() override;
    void Deactivate() override;
};

/// The player's dodge roll. A second press before it ends chains another.
class GOAPActioOrderDodge : public FallibleAction {
public:
    using FallibleAction::FallibleAction;

    void Activate() override;
    void Update() override;
    void Deactivate() override;
};

/// Turns toward where an enemy was lost, or else toward the target.
class GOAPActionLookAtTarget : public FallibleAction {
public:
    using FallibleAction::FallibleAction;

    bool ValidateContextPreconditions(const Agent& ai) const override;
    void Activate() override;

private:
    Fact Query{E_EventTypes::EnemyLost};
};

/// A sidestep around the target.
class GOAPActionCombatMoveToRight : public FallibleAction {
public:
    using FallibleAction::FallibleAction;

    void Activate() override;
};

/// A sidestep the other way.
class GOAPActionCombatMoveToLeft : public FallibleAction {
public:
    using FallibleAction::FallibleAction;

    void Activate() override;
};

/// Footwork toward or away from the target; the character is not at its position until it ends.
class RangeChangeAction : public FallibleAction {
public:
    using FallibleAction::FallibleAction;

    void Deactivate() override;

protected:
    void Begin(E_MoveType direction, E_MotionType motion, float distance);
};

/// Walks part of the way to the target.
class GOAPActionCombatMoveForward : public RangeChangeAction {
public:
    using RangeChangeAction::RangeChangeAction;

    void Activate() override;
    bool ValidateAction() const override;
};

/// Walks a few steps back.
class GOAPActionCombatMoveBackward : public RangeChangeAction {
public:
    using RangeChangeAction::RangeChangeAction;

    void Activate() override;
};

/// Runs into combat range from afar.
class GOAPActionCombatRunForward : public RangeChangeAction {
public:
    using RangeChangeAction::RangeChangeAction;

    bool ValidateContextPreconditions(const Agent& ai) const override;
    void Activate() override;
    bool ValidateAction() const override;
};

/// Runs from a target that is too close.
class GOAPActionCombatRunBackward : public RangeChangeAction {
public:
    using RangeChangeAction::RangeChangeAction;

    bool ValidateContextPreconditions(const Agent& ai) const override;
    void Activate() override;
    bool ValidateAction() const override;
};

}  // namespace lanternfall
