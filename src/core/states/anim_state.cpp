/*
 * Gives the animation states their shared tools: moving the body over the ground, playing clips,
 * showing weapon trails and timing a state's end. Movement is tried first and undone if the body
 * ends up where it may not stand. Trails and dust run as routines across frames, while the rest
 * acts at once on the owner's transform, body and blackboard.
 */
#include "core/states/anim_state.h"

#include "core/agent.h"
#include "core/anim_sets/anim_set.h"
#include "core/ground.h"
#include "platform/clock.h"
#include "platform/graphics/material.h"

namespace lanternfall {
namespace {

/// Each step lifts the body a little and presses it down again, which keeps it on ramps. Metres a second.
constexpr float kLift = 1;
constexpr float kFall = 9;
constexpr float kLongestDrop = 3;

constexpr float kTrailHeight = 0.15f;
constexpr float kDustFadePerSecond = 3;
constexpr float kDustClipSpeed = 2;

void Tint(Material* material, float alpha) {
    if (material) material->SetColor("_TintColor", Color::White(alpha));
}

Routine FadeAway(SceneObject& object, Material* material, float speed) {
    for (float alpha = 1; alpha > 0;) {
        // The clamp lets the last pass tint with exactly 0 before the loop ends. At a speed of 3
        // the fade takes about a third of a second.
        alpha = std::max(alpha - Time::Delta() * speed, 0.0f);
        Tint(material, alpha);
        co_await WaitForEndOfFrame();
    }
    object.SetActiveRecursively(false);
}

}  // namespace

// `RootTransform` is looked up through `Transform`, so `Transform` must be declared before it in
// the class.
AnimState::AnimState(Animation* animEngine, Agent* owner)
    : AnimEngine(animEngine),
      Owner(owner),
      Board(owner->BlackBoard),
      Transform(&owner->GetTransform()),
      RootTransform(Transform->Find("root")) {}

// The flag is cleared first, so that `Initialize` may already finish the state.
void AnimState::OnActivate(AgentAction* action) {
    SetFinished(false);
    Initialize(action);
}

// `velocity` is this frame's displacement; only lift and fall are scaled by time. In a frame of
// 0.02 s the body rises 0.02 m and is pressed down 0.18 m.
Contacts AnimState::Step(Vector3 velocity) {
    Transform->SetPosition(Transform->Position() + Vector3::Up() * (kLift * Time::Delta()));
    return Owner->Body->Move(velocity + Vector3::Down() * (kFall * Time::Delta()));
}

// Succeeds only with ground underfoot and, unless `slide` is set, nothing touched at the sides.
// Otherwise the whole step is undone, lift included.
bool AnimState::Move(Vector3 velocity, bool slide) {
    const Vector3 before = Transform->Position();
    const Contacts contacts = Step(velocity);
    if (contacts.Below && (slide || !contacts.Sides)) return true;
    Transform->SetPosition(before);
    return false;
}

// Laxer than `Move`: any contact will do, and so will ground up to 3 m below, so a body may go
// over a low ledge.
bool AnimState::MoveEx(Vector3 velocity) {
    const Vector3 before = Transform->Position();
    if (Step(velocity).Any() ||
        Physics::Raycast(Transform->Position(), Vector3::Down(), kLongestDrop, kGroundMask))
        return true;
    Transform->SetPosition(before);
    return false;
}

bool AnimState::IsGroundThere(Vector3 pos) const { return ProbeGround(pos).has_value(); }

// `data` is held by reference across the waits and must outlive the routine. With dust, `delay`
// includes `dustDelay`: for 0.5 and 0.2 the dust starts after 0.2 s and the trail begins to fade
// 0.3 s later.
Routine AnimState::ShowTrail(const AnimAttackData& data, float speed, float delay, float dustDelay) {
    if (!data.Trail) co_return;
    dustDelay = std::max(dustDelay, 0.0f);
    if (data.Parent) {
        data.Parent->SetPosition(Transform->Position() + Vector3::Up() * kTrailHeight);
        data.Parent->SetRotation(Quaternion::FromYaw(Transform->Rotation().Yaw()));
    }
    data.Trail->SetActiveRecursively(true);
    Tint(data.Material.get(), 1);
    if (data.Dust) {
        data.Dust->SetActive(false);
        co_await WaitForSeconds(dustDelay);
        // Started as a routine of its own, so the dust fades while the trail is still waiting or
        // fading.
        Owner->StartRoutine(ShowTrailDust(data));
    }
    co_await WaitForSeconds(delay - dustDelay);
    co_await FadeAway(*data.Trail, data.Material.get(), speed);
}

Routine AnimState::ShowTrailDust(const AnimAttackData& data) {
    data.Dust->SetActiveRecursively(true);
    if (data.AnimationDust) {
        data.AnimationDust->SetSpeed("Anim_Dust", kDustClipSpeed);
        data.AnimationDust->Play();
    }
    co_await FadeAway(*data.Dust, data.MaterialDust.get(), kDustFadePerSecond);
}

float AnimState::StartClip(ClipName anim, float fadeInTime) {
    CrossFade(anim, fadeInTime);
    return AnimEngine->Length(anim);
}

void AnimState::PlayIdle() { CrossFade(Clips().GetIdleAnim(Board.WeaponSelected, Board.WeaponState), 0.2f); }

void AnimState::StandStill(E_MotionType motion) {
    Board.MotionType = motion;
    Board.MoveDir = {};
    Board.Speed = 0;
}

// Steps to the path's point from where the body really is. A refused move stops the path for good.
void AnimState::Follow(Slide& path) {
    if (path.IsDone()) return;
    path.Advance();
    if (!Move(path.Position() - Transform->Position())) path.Stop();
}

// Without another agent, or with one on nearly the same spot, the own facing is used, as a tiny
// offset has no useful direction.
Vector3 AnimState::DirectionTo(const Agent* other) const {
    const Vector3 offset = other ? other->Position() - Transform->Position() : Vector3{};
    return offset.SqrLength() > kSameSpot * kSameSpot ? offset.Normalized() : Transform->Forward();
}

// Called at 10 s with 1.5, it makes `TimeIsUp` true from 11.5 s on.
void AnimState::EndAfter(float seconds) { EndOfStateTime = Time::SinceLevelLoad() + seconds; }

bool AnimState::TimeIsUp() const { return EndOfStateTime <= Time::SinceLevelLoad(); }

void AnimState::ReleaseWhenTimeIsUp() {
    if (TimeIsUp()) Release();
}

AnimSet& AnimState::Clips() const { return *Owner->AnimSet; }

}  // namespace lanternfall
