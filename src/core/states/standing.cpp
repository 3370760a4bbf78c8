/*
 * Handles a body that stays in place: idling, playing a single clip, or turning on the spot.
 * Idling has no end of its own and keeps weapon actions in WeaponAction with a separate finishing
 * time. The other two set an end time from their clip and release themselves when it is up.
 */
#include "core/states/standing.h"

#include "core/agent.h"
#include "core/anim_sets/anim_set.h"
#include "platform/clock.h"

namespace lanternfall {
namespace {

constexpr float kDrawClipShare = 0.8f;
/// A turn aims at where its target will be after this many seconds.
constexpr float kLeadSeconds = 0.5f;

}  // namespace

void AnimStateIdle::Initialize(AgentAction* action) {
    StandStill(E_MotionType::None);
    // A weapon action that ended another state must play too, or its poster would wait for ever.
    if (!HandleNewAction(action) && !WeaponAction.IsActive()) {
        // Update acts on any handle that is set, so one that is no longer active is dropped here.
        WeaponAction = {};
        PlayIdle();
    }
}

bool AnimStateIdle::HandleNewAction(AgentAction* action) {
    const auto* weapon = ActionAs<AgentActionWeaponShow>(action);
    if (!weapon) return false;
    const char* clip = weapon->Show ? Clips().GetShowWeaponAnim(Board.WeaponSelected)
                                    : Clips().GetHideWeaponAnim(Board.WeaponSelected);
    TimeToFinishWeaponAction =
        Time::SinceLevelLoad() + AnimEngine->Length(clip) * (weapon->Show ? kDrawClipShare : kClipShare);
    AnimEngine->CrossFade(clip, 0.1f);
    // The earlier weapon action is completed before the handle is overwritten; the other way
    // round, the new one would be completed at once.
    WeaponAction.Complete();
    WeaponAction = action;
    return true;
}

void AnimStateIdle::Update() {
    if (!WeaponAction.IsSet() || Time::SinceLevelLoad() <= TimeToFinishWeaponAction) return;
    WeaponAction.Complete();
    PlayIdle();
}

bool AnimStatePlayAnim::HandleNewAction(AgentAction* action) {
    // A second named clip is failed while one is held, and true tells the caller that it has been
    // dealt with.
    if (!ActionAs<AgentActionPlayAnim>(action) || !Action.IsSet()) return false;
    action->SetFailed();
    return true;
}

// The name still belongs to the action, so the pointer must not outlive it. An empty name or an
// action of another kind gives null.
const char* AnimStatePlayAnim::ClipOf(AgentAction* action) const {
    if (const auto* named = ActionAs<AgentActionPlayAnim>(action))
        return named->AnimName.empty() ? nullptr : named->AnimName.c_str();
    if (!ActionAs<AgentActionPlayIdleAnim>(action)) return nullptr;
    return Clips().GetIdleActionAnim(Board.WeaponSelected, Board.WeaponState);
}

void AnimStatePlayAnim::Initialize(AgentAction* action) {
    StandStill(E_MotionType::AnimationDrive);
    const char* clip = ClipOf(action);
    if (!clip) {
        if (action) action->SetFailed();
        return Release();
    }
    Action = action;
    AnimEngine->Play(clip);
    EndAfter(AnimEngine->Length(clip) * kClipShare);
}

void AnimStatePlayAnim::Update() {
    if (Board.DesiredTarget) turn_.Track(*Transform, DirectionTo(Board.DesiredTarget));
    ReleaseWhenTimeIsUp();
}

// A target goes before the direction. If he moves sideways at a speed of 4, the aim lies 2 to that
// side of him.
Vector3 AnimStateRotate::AimOf(const AgentActionRotate& action) const {
    const Agent* target = action.Target;
    if (!target) return action.Direction;
    const BlackBoard& theirs = target->BlackBoard;
    return (target->Position() + theirs.MoveDir * (theirs.Speed * kLeadSeconds) - Transform->Position())
        .Normalized();
}

void AnimStateRotate::Begin(AgentActionRotate& action) {
    const Vector3 aim = AimOf(action);
    const auto side = Dot(aim, Transform->Right()) > 0 ? E_RotationType::Right : E_RotationType::Left;
    // Picked by the present MotionType, so it comes before StandStill is given None.
    const float loop = StartClip(Clips().GetRotateAnim(Board.MotionType, side), 0.01f);
    pace_ = action.RotationModifier;
    turn_.Begin(*Transform, aim, Board.RotationSmooth * 360);
    // Rounds up to whole loops, so the clip is not cut in mid-step: a turn of 1 s with a loop of
    // 0.4 s lasts 1.2 s.
    EndAfter(loop > 0 ? loop * std::ceil(turn_.Duration() / loop) : turn_.Duration());
    StandStill(E_MotionType::None);
    if (turn_.IsDone()) Release();
}

void AnimStateRotate::Update() {
    turn_.UpdateEased(*Transform, pace_);
    ReleaseWhenTimeIsUp();
}

}  // namespace lanternfall
