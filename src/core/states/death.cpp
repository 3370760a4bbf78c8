/*
 * Starts the death clip with a stagger along the killer's forward, or along the impulse when there
 * is no killer, and then only turns and moves the body each frame.
 */
#include "core/states/death.h"

#include "core/agent.h"
#include "core/anim_sets/anim_set.h"

namespace lanternfall {
namespace {

constexpr float kStaggerClipShare = 0.6f;

}  // namespace

void AnimStateDeath::Begin(AgentActionDeath& action) {
    const float length = StartClip(Clips().GetDeathAnim(action.FromWeapon, action.DamageType), 0.1f);
    const Vector3 push = action.Attacker ? action.Attacker->Forward() : action.Impuls;
    const Vector3 from = Transform->Position();
    stagger_.Begin(from, from + push, length * kStaggerClipShare, Slide::Easing::Out);
    // Drops any turn left from before, since without a killer no new one begins.
    turn_.Stop();
    if (action.Attacker) turn_.Begin(*Transform, -push);

    // Comes when the clip has run its full length.
    Owner->CallLater("SpawnBlood", &Agent::SpawnBlood, length);
    Owner->DisableCollisions();
    StandStill(E_MotionType::None);
}

void AnimStateDeath::Update() {
    turn_.Update(*Transform, Board.RotationSmooth);
    Follow(stagger_);
}

}  // namespace lanternfall
