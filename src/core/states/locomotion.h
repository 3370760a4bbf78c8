#pragma once

#include "core/states/anim_state.h"

namespace lanternfall {

/// What the states that walk share: they ease their speed toward a limit, and change their clip with the gait
/// and with the weapon.
template <class ActionClass>
class LocomotionState : public ActionState<ActionClass> {
public:
    using ActionState<ActionClass>::ActionState;

    void OnDeactivate() override;
    bool HandleNewAction(AgentAction* action) override;

protected:
    virtual void ReplayClip() { PlayAnim(GetMotionType()); }
    /// For `HandleNewAction`: an idle action succeeds and ends the state.
    void StopOnIdle(AgentAction* action);

    /// The gait that suits the present speed.
    E_MotionType GetMotionType() const;
    void PlayAnim(E_MotionType motion);
    void UpdateGait();
    /// Speeds up and takes this frame's step; false when it is refused.
    bool Stride(Vector3 direction);

    SmoothTurn turn_;
    float MaxSpeed = 0;
    const char* AnimName = nullptr;
};

/// The player's free movement along the stick.
class AnimStateMove : public LocomotionState<AgentActionMove> {
public:
    using LocomotionState::LocomotionState;

    void OnActivate(AgentAction* action) override;
    bool HandleNewAction(AgentAction* action) override;
    void Update() override;

private:
    void Begin(AgentActionMove& action) override;
};

/// Goes to a point, and slows down before it. It fails when walls or bodies hold it back short of the point.
class AnimStateGoTo : public LocomotionState<AgentActionGoTo> {
public:
    using LocomotionState::LocomotionState;

    void OnActivate(AgentAction* action) override;
    void OnDeactivate() override;
    void Update() override;

private:
    void Begin(AgentActionGoTo& action) override;
    const Agent* WatchedTarget() const;
    Vector3 FlatDirectionTo(Vector3 point) const;
    /// Along the ground: a destination taken from a body on a slope lies above or below the feet that reach it.
    float DistanceLeft() const;
    /// True once the body has come no nearer for a while.
    bool IsHeldBack();

    Vector3 destination_;
    E_MotionType motion_ = E_MotionType::Walk;
    float closest_ = 0;
    float closestSince_ = 0;
};

/// An enemy's footwork: a measured way forward, back or sideways, facing his opponent.
class AnimStateCombatMove : public LocomotionState<AgentActioCombatMove> {
public:
    using LocomotionState::LocomotionState;

    bool HandleNewAction(AgentAction* action) override;
    void Update() override;

private:
    void Begin(AgentActioCombatMove& action) override;
    void ReplayClip() override { UpdateMoveType(); }
    void UpdateMoveType();
    Vector3 StepDirection() const;

    Handle<Agent> target_;
    E_MoveType moveType_ = E_MoveType::None;
    E_MotionType motion_ = E_MotionType::Walk;
    float distanceToMove_ = 0;
    float minDistanceToTarget_ = 0;
    /// The sum of the steps asked for, so that a man who slides along a wall also comes to an end.
    float MovedDistance = 0;
};

extern template class LocomotionState<AgentActionMove>;
extern template class LocomotionState<AgentActionGoTo>;
extern template class LocomotionState<AgentActioCombatMove>;

}  // namespace lanternfall
