/*
 * Runs the guard as a chain of timed phases, each begun by `Enter`, which sets the clip, the
 * motion type and the end time. `NextPhase` moves on when that time is up. A blocked blow breaks
 * into the chain through `HandleNewAction`, and `BlockEndTime` decides whether the guard is held
 * again after it.
 */
#include "core/states/blocking.h"

#include "core/anim_sets/anim_set.h"
#include "core/black_board.h"
#include "platform/clock.h"
#include "platform/log.h"

namespace lanternfall {
namespace {

constexpr float kParryDistance = 0.75f;
constexpr float kParrySeconds = 0.1f;
constexpr float kBrokenGuardDistance = 2;
constexpr float kBrokenGuardClipShare = 0.8f;

}  // namespace

void AnimStateBlocking::OnDeactivate() {
    // A blow may still be unanswered here, as after a broken guard, whose phase leads straight to
    // the release.
    ActionDamageBlocked.Complete();
    ActionState::OnDeactivate();
    Board.MotionType = E_MotionType::None;
}

bool AnimStateBlocking::HandleNewAction(AgentAction* action) {
    if (RefuseAnother(action)) {
        Log::Error("obsolete AgentActionBlock arrived");
        return true;
    }
    auto* blow = ActionAs<AgentActionDamageBlocked>(action);
    if (!blow) return false;
    // A second blow during a parry takes the first one's place, so the first has to be completed
    // before its reference is overwritten.
    ActionDamageBlocked.Complete();
    ActionDamageBlocked = blow;
    if (blow->BreakBlock) {
        InitializeBlockFailed();
    } else {
        InitializeBlockSuccess();
    }
    return true;
}

void AnimStateBlocking::Begin(AgentActionBlock& action) {
    attacker_ = action.Attacker;
    pushBack_.Stop();
    // Counted from the start of the raising: with 2 s and a raising phase of 0.45 s, 1.55 s are
    // left for the hold.
    BlockEndTime = Time::SinceLevelLoad() + action.Time;
    Enter(E_State::E_START, E_BlockState::Start, E_MotionType::Block);
    StandStill(E_MotionType::Block);
}

/// Returns the length of the phase's clip.
float AnimStateBlocking::Enter(E_State state, E_BlockState clip, E_MotionType motion) {
    State = state;
    Board.MotionType = motion;
    const float length = StartClip(Clips().GetBlockAnim(clip, Board.WeaponSelected), 0.05f);
    EndAfter(length * kClipShare);
    return length;
}

void AnimStateBlocking::InitializeBlockSuccess() {
    Enter(E_State::E_BLOCK_HIT, E_BlockState::HitBlocked, E_MotionType::BlockingAttack);
    PushBack(kParryDistance, kParrySeconds);
}

void AnimStateBlocking::InitializeBlockFailed() {
    const float length = Enter(E_State::E_END, E_BlockState::Failed, E_MotionType::Injury);
    // The slide ends before the phase does: for a clip of 1 s, after 0.8 s against 0.9 s.
    PushBack(kBrokenGuardDistance, length * kBrokenGuardClipShare);
}

void AnimStateBlocking::InitializeBlockLoop() {
    Enter(E_State::E_BLOCK, E_BlockState::Loop, E_MotionType::Block);
    // Replaces the end that `Enter` took from the clip's length, so it must come second.
    EndOfStateTime = BlockEndTime;
}

void AnimStateBlocking::InitializeBlockEnd() { Enter(E_State::E_END, E_BlockState::End, E_MotionType::None); }

void AnimStateBlocking::PushBack(float distance, float seconds) {
    const Vector3 from = Transform->Position();
    pushBack_.Begin(from, from - DirectionTo(attacker_) * distance, seconds, Slide::Easing::Out);
}

void AnimStateBlocking::Update() {
    if (attacker_) turn_.Track(*Transform, DirectionTo(attacker_));
    Follow(pushBack_);
    if (TimeIsUp()) NextPhase();
}

void AnimStateBlocking::NextPhase() {
    switch (State) {
        case E_State::E_START: return InitializeBlockLoop();
        case E_State::E_BLOCK: return InitializeBlockEnd();
        case E_State::E_BLOCK_HIT:
            ActionDamageBlocked.Complete();
            // A parry may outlast the guard's time; then the guard is lowered at once instead of
            // being held again.
            return Time::SinceLevelLoad() < BlockEndTime ? InitializeBlockLoop() : InitializeBlockEnd();
        case E_State::E_END: return Release();
    }
}

}  // namespace lanternfall
