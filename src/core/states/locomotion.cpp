/*
 * Walks a body over the ground frame by frame. Begin takes over the action's wishes and aims
 * turn_; Update steers the body, then Stride eases Board.Speed toward MaxSpeed and takes the step,
 * and a refused step leads to Release. The gait follows from the speed reached: UpdateGait
 * compares it with Board.MotionType and fades to another clip when they differ. Combat moves leave
 * that out and keep the clip of their action.
 */
#include "core/states/locomotion.h"

#include "core/agent.h"
#include "core/anim_sets/anim_set.h"
#include "core/mathfx.h"
#include "platform/clock.h"

namespace lanternfall {
namespace {

constexpr float kClipFade = 0.2f;
/// A gait is kept up to this multiple of its own top speed.
constexpr float kGaitMargin = 1.5f;
/// With more than this left of its turn, a body turns on the spot first.
constexpr float kTurnFirstDegrees = 40;
constexpr float kArrivalRadius = 0.3f;
constexpr float kSlowDownRadius = 1.5f;
constexpr float kSprintSlowDownRadius = 0.5f;
/// A body that comes no nearer than this in so long is wedged, or pressed against something between it and
/// its goal, and would otherwise run on the spot for ever.
constexpr float kLeastProgress = 0.1f;
constexpr float kHeldBackSeconds = 1;

}  // namespace

// Stride eases on from the speed it finds on the board, so a speed left there would give the next
// walk a running start.
template <class ActionClass>
void LocomotionState<ActionClass>::OnDeactivate() {
    ActionState<ActionClass>::OnDeactivate();
    this->Board.Speed = 0;
}

// A weapon action does not interrupt the walk. It succeeds at once, and ReplayClip picks the clip
// again because the choice depends on the weapon and its state.
template <class ActionClass>
bool LocomotionState<ActionClass>::HandleNewAction(AgentAction* action) {
    if (!ActionAs<AgentActionWeaponShow>(action)) return this->RestartOn(action);
    action->SetSuccess();
    ReplayClip();
    return true;
}

template <class ActionClass>
void LocomotionState<ActionClass>::StopOnIdle(AgentAction* action) {
    if (!ActionAs<AgentActionIdle>(action)) return;
    action->SetSuccess();
    this->SetFinished(true);
}

// The margin is taken of the gait below: with a walk of 2 and a run of 4, running begins above 3
// and sprinting above 6, and a speed of exactly 3 is still a walk.
template <class ActionClass>
E_MotionType LocomotionState<ActionClass>::GetMotionType() const {
    const BlackBoard& board = this->Board;
    if (board.Speed > board.MaxRunSpeed * kGaitMargin) return E_MotionType::Sprint;
    return board.Speed > board.MaxWalkSpeed * kGaitMargin ? E_MotionType::Run : E_MotionType::Walk;
}

template <class ActionClass>
void LocomotionState<ActionClass>::PlayAnim(E_MotionType motion) {
    BlackBoard& board = this->Board;
    board.MotionType = motion;
    AnimName = this->Clips().GetMoveAnim(motion, E_MoveType::Forward, board.WeaponSelected, board.WeaponState);
    this->CrossFade(AnimName, kClipFade);
}

template <class ActionClass>
void LocomotionState<ActionClass>::UpdateGait() {
    if (GetMotionType() != this->Board.MotionType) PlayAnim(GetMotionType());
}

// Needs a direction of unit length, as it scales the step. The speed closes a share of its gap to
// MaxSpeed, up or down: from 2 toward 6 with a share of 0.25 it becomes 3, and the step already
// uses the 3. AnimStateRotate::AimOf reads MoveDir and Speed from the board to lead its target.
template <class ActionClass>
bool LocomotionState<ActionClass>::Stride(Vector3 direction) {
    BlackBoard& board = this->Board;
    board.Speed =
        Lerp(board.Speed, MaxSpeed, Mathfx::ShareOfGap(board.SpeedSmooth * Mathfx::TunedStep(), Time::Delta()));
    board.MoveDir = direction;
    return this->Move(direction * (board.Speed * Time::Delta()));
}

// The member templates are defined in this file, so an action class needs its line here and its
// extern twin in the header, or its users would not link.
template class LocomotionState<AgentActionMove>;
template class LocomotionState<AgentActionGoTo>;
template class LocomotionState<AgentActioCombatMove>;

void AnimStateMove::OnActivate(AgentAction* action) {
    LocomotionState::OnActivate(action);
    PlayAnim(GetMotionType());
}

bool AnimStateMove::HandleNewAction(AgentAction* action) {
    StopOnIdle(action);
    return LocomotionState::HandleNewAction(action);
}

void AnimStateMove::Begin(AgentActionMove& /*action*/) {
    turn_.Begin(*Transform, Board.DesiredDirection);
    Board.MotionType = GetMotionType();
}

void AnimStateMove::Update() {
    if (!Action.IsActive()) return Release();
    turn_.Steer(*Transform, Board.RotationSmooth);
    // Until then no step is taken and the speed stays as it is: of a 90 degree turn, 50 must be
    // done first.
    if (turn_.DegreesLeft(*Transform) > kTurnFirstDegrees) return;
    MaxSpeed = std::max(Board.MaxWalkSpeed, Board.MaxRunSpeed * Board.MoveSpeedModifier);
    if (!Stride(Board.DesiredDirection)) Release();
    UpdateGait();
}

void AnimStateGoTo::OnActivate(AgentAction* action) {
    LocomotionState::OnActivate(action);
    PlayAnim(motion_);
}

void AnimStateGoTo::OnDeactivate() {
    AnimEngine->SetSpeed(AnimName, 1);
    LocomotionState::OnDeactivate();
}

void AnimStateGoTo::Begin(AgentActionGoTo& action) {
    destination_ = action.FinalPosition;
    motion_ = action.Motion;
    const Agent* watched = WatchedTarget();
    turn_.Begin(*Transform, FlatDirectionTo(watched ? watched->Position() : destination_));
    Board.MotionType = GetMotionType();
    MaxSpeed = motion_ == E_MotionType::Sprint ? Board.MaxSprintSpeed
               : motion_ == E_MotionType::Run  ? Board.MaxRunSpeed
                                               : Board.MaxWalkSpeed;
    closest_ = DistanceLeft();
    closestSince_ = Time::SinceLevelLoad();
}

const Agent* AnimStateGoTo::WatchedTarget() const {
    return Board.LookType == E_LookType::TrackTarget ? Board.DesiredTarget : nullptr;
}

Vector3 AnimStateGoTo::FlatDirectionTo(Vector3 point) const {
    return (point - Transform->Position()).Flat().Normalized();
}

float AnimStateGoTo::DistanceLeft() const { return (destination_ - Transform->Position()).Flat().Length(); }

// Moves the mark when it is beaten by more than 0.1, so slow creeping adds up. With a mark of 5
// set at second 10, a distance of 4.95 changes nothing, while 4.89 sets a new mark and restarts
// the clock. Without a new mark the answer is true once second 11 has passed.
bool AnimStateGoTo::IsHeldBack() {
    if (DistanceLeft() < closest_ - kLeastProgress) {
        closest_ = DistanceLeft();
        closestSince_ = Time::SinceLevelLoad();
    }
    return Time::SinceLevelLoad() - closestSince_ > kHeldBackSeconds;
}

void AnimStateGoTo::Update() {
    // The lower limit holds until the next Begin, and Stride eases the speed down to it.
    if (DistanceLeft() < (motion_ == E_MotionType::Sprint ? kSprintSlowDownRadius : kSlowDownRadius))
        MaxSpeed = Board.MaxWalkSpeed;
    if (const Agent* watched = WatchedTarget()) turn_.Aim(FlatDirectionTo(watched->Position()));
    turn_.Steer(*Transform, Board.RotationSmooth);
    if (!Stride(FlatDirectionTo(destination_)) || DistanceLeft() < kArrivalRadius) return Release();
    if (IsHeldBack()) {
        // Marked before Release, since a Release alone is how an arrival ends.
        if (AgentAction* action = Action.Get()) action->SetFailed();
        return Release();
    }
    UpdateGait();
}

bool AnimStateCombatMove::HandleNewAction(AgentAction* action) {
    StopOnIdle(action);
    return LocomotionState::HandleNewAction(action);
}

void AnimStateCombatMove::Begin(AgentActioCombatMove& action) {
    target_ = action.Target;
    moveType_ = action.MoveType;
    motion_ = action.MotionType;
    distanceToMove_ = action.DistanceToMove;
    minDistanceToTarget_ = action.MinDistanceToTarget;
    MovedDistance = 0;
    Board.MotionType = E_MotionType::Walk;
    UpdateMoveType();
}

void AnimStateCombatMove::UpdateMoveType() {
    Board.MoveType = moveType_;
    CrossFade(Clips().GetMoveAnim(motion_, moveType_, Board.WeaponSelected, Board.WeaponState), kClipFade);
    MaxSpeed = motion_ == E_MotionType::Run ? Board.MaxRunSpeed : Board.MaxCombatMoveSpeed;
}

// Goes by the body's own axes. Update turns the body toward the target first, so repeated sideways
// steps bend into an arc around him.
Vector3 AnimStateCombatMove::StepDirection() const {
    switch (moveType_) {
        case E_MoveType::Forward: return Transform->Forward();
        case E_MoveType::Backward: return -Transform->Forward();
        case E_MoveType::StrafeRight: return Transform->Right();
        case E_MoveType::StrafeLeft: return -Transform->Right();
        default: return Board.MoveDir;
    }
}

void AnimStateCombatMove::Update() {
    turn_.Chase(*Transform, DirectionTo(target_), Board.RotationSmoothInMove);
    if (turn_.DegreesLeft(*Transform) > kTurnFirstDegrees) return;
    const bool refused = !Stride(StepDirection());
    MovedDistance += Board.Speed * Time::Delta();
    // Checked after the step, so the way may be overshot by up to one step. A target nearer than
    // the minimum ends the move whichever way it goes.
    if (refused || MovedDistance > distanceToMove_ || minDistanceToTarget_ > Board.DistanceToTarget) Release();
}

}  // namespace lanternfall
