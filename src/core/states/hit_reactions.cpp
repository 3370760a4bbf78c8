#include "core/states/hit_reactions.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/agent.h"
#include "core/anim_sets/anim_set.h"
#include "core/mathfx.h"
#include "platform/clock.h"

namespace lanternfall {
namespace {

constexpr float kShoveSpeedPerImpuls = 10;
constexpr float kShoveClipShare = 0.5f;
constexpr float kFallDegreesPerSecond = 500;
constexpr float kFallClipShare = 0.4f;

}  // namespace

void AnimStateInjury::OnActivate(AgentAction* action) {
    ActionState::OnActivate(action);
    StandStill(E_MotionType::None);
}

void AnimStateInjury::OnDeactivate() {
    ActionState::OnDeactivate();
    Board.MotionType = E_MotionType::None;
}

void AnimStateInjury::Begin(AgentActionInjury& action) {
    const float length = StartClip(Clips().GetInjuryAnim(action.FromWeapon, action.DamageType), 0.1f);
    EndAfter(length);
    turn_.Stop();
    if (action.Attacker && !Owner->IsPlayer()) turn_.Begin(*Transform, DirectionTo(action.Attacker));
    Impuls = action.Impuls * kShoveSpeedPerImpuls;
    CurrentMoveTime = 0;
    MoveTime = length * kShoveClipShare;
    PositionOK = Impuls.IsZero() || MoveTime == 0;
    Board.MotionType = E_MotionType::Injury;
}

void AnimStateInjury::Update() {
    turn_.Update(*Transform, Board.RotationSmooth);
    if (!PositionOK) Shove();
    ReleaseWhenTimeIsUp();
}

// At 60 frames a second the shove moves in each frame at the speed that it has at the frame's end, which makes
// it half a frame's worth shorter than the speed's integral. Each frame goes to where those frames would have
// taken the body by its end, so that every rate shoves as far and as fast as 60 frames a second do.
void AnimStateInjury::Shove() {
    // A tuned frame moves as tuned, to the last bit; the sum below matches it only to a rounding.
    if (Time::Delta() == Mathfx::TunedStep()) {
        CurrentMoveTime += Time::Delta();
        const Vector3 velocity = Lerp(Impuls, Vector3::Zero(), CurrentMoveTime / MoveTime);
        PositionOK = !MoveEx(velocity * Time::Delta()) || CurrentMoveTime >= MoveTime;
        return;
    }
    const float from = std::exchange(CurrentMoveTime, std::min(CurrentMoveTime + Time::Delta(), MoveTime));
    PositionOK = !MoveEx(ShovedBy(CurrentMoveTime) - ShovedBy(from)) || CurrentMoveTime >= MoveTime;
}

// Frames of length r moving at the speed of their ends cover Impuls × (t − t(t + r) / 2T) by the time t, at
// each frame's end; in the frame that reaches T the speed is already 0, so they go no further than the last
// whole frame before T.
Vector3 AnimStateInjury::ShovedBy(float time) const {
    const float frame = Mathfx::TunedStep();
    if (frame <= 0) return {};
    constexpr float kRounding = 1e-3f;
    const float lastFrame = frame * (std::ceil(MoveTime / frame - kRounding) - 1);
    const float t = std::min(time, lastFrame);
    return Impuls * (t - t * (t + frame) / (2 * MoveTime));
}

void AnimStateInjuryPhased::OnActivate(AgentAction* action) {
    CurrentPhase = 0;
    ActionState::OnActivate(action);
    StandStill(E_MotionType::Injury);
}

void AnimStateInjuryPhased::OnDeactivate() {
    ActionState::OnDeactivate();
    Board.MotionType = E_MotionType::None;
}

bool AnimStateInjuryPhased::HandleNewAction(AgentAction* action) {
    if (!ActionAs<AgentActionInjury>(action)) return false;
    InitializeNext(action);
    return true;
}

void AnimStateInjuryPhased::InitializeNext(AgentAction* action) {
    if (CurrentPhase + 1 == MaxPhases) return action->SetFailed();
    ++CurrentPhase;
    RestartOn(action);
}

void AnimStateInjuryPhased::Begin(AgentActionInjury& /*action*/) {
    EndAfter(StartClip(Clips().GetInjuryPhaseAnim(CurrentPhase), 0.1f));
    Board.MotionType = E_MotionType::None;
}

void AnimStateKnockdown::OnDeactivate() {
    // Roused from the ground by another action, he would walk through everybody for the rest of his life.
    if (State == E_State::Loop) Owner->EnableCollisions();
    ActionState::OnDeactivate();
    Board.MotionType = E_MotionType::None;
}

bool AnimStateKnockdown::HandleNewAction(AgentAction* action) {
    if (!ActionAs<AgentActionDeath>(action)) return RefuseAnother(action);
    InitializeDeath();
    action->SetSuccess();
    return true;
}

void AnimStateKnockdown::Begin(AgentActionKnockdown& action) {
    const float length = Enter(E_State::Start, E_KnockdownState::Down);
    KnockdownEndTime = EndOfStateTime + action.Time;
    turn_.Begin(*Transform, DirectionTo(action.Attacker), kFallDegreesPerSecond);
    const Vector3 from = Transform->Position();
    fall_.Begin(from, from + action.Impuls, length * kFallClipShare, Slide::Easing::Out);
    StandStill(E_MotionType::Knockdown);
}

/// Returns the length of the phase's clip.
float AnimStateKnockdown::Enter(E_State state, E_KnockdownState clip, float fadeInTime) {
    State = state;
    const float length = StartClip(Clips().GetKnockdowAnim(clip, Board.WeaponSelected), fadeInTime);
    EndAfter(length * kClipShare);
    return length;
}

void AnimStateKnockdown::Update() {
    if (State == E_State::Death) return;
    turn_.Update(*Transform);
    Follow(fall_);
    if (!TimeIsUp()) return;
    switch (State) {
        case E_State::Start: return InitializeKnockdownLoop();
        case E_State::Loop: return InitializeKnockdownUp();
        default: return Release();
    }
}

void AnimStateKnockdown::InitializeKnockdownLoop() {
    Enter(E_State::Loop, E_KnockdownState::Loop);
    EndOfStateTime = KnockdownEndTime;
    Owner->DisableCollisions();
}

void AnimStateKnockdown::InitializeKnockdownUp() {
    Enter(E_State::End, E_KnockdownState::Up);
    Owner->EnableCollisions();
}

void AnimStateKnockdown::InitializeDeath() {
    // Killed in the very frame in which he had got up, he would otherwise stand on as a corpse.
    SetFinished(false);
    Enter(E_State::Death, E_KnockdownState::Fatality, 0.1f);
    Board.MotionType = E_MotionType::Death;
}

}  // namespace lanternfall
