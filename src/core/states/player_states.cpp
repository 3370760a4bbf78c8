/*
 * Carries out a dodge roll, a jump to another place and the use of an object. The roll and the
 * lever set up a turn and a slide in Begin, advance both in Update and end by the clock. The
 * teleport has no Update: its Begin starts a routine on the owner, which waits, fades and then
 * calls Arrive.
 */
#include "core/states/player_states.h"

#include "combatants/camera_behaviour.h"
#include "core/agent.h"
#include "core/anim_sets/anim_set.h"
#include "game/world/interaction_game_object.h"
#include "game/world/teleport.h"
#include "gui/gui_manager.h"
#include "platform/clock.h"
#include "platform/graphics/camera.h"

namespace lanternfall {
namespace {

constexpr float kRollDegreesPerSecond = 1000;
constexpr float kRollClipShare = 0.85f;
/// How long the screen is black before the jump.
constexpr float kBlackSeconds = 0.1f;
constexpr float kApproachSeconds = 0.1f;

}  // namespace

void AnimStateRoll::Begin(AgentActionRoll& action) {
    const Agent* target = action.ToTarget;
    const Vector3 direction = target ? DirectionTo(target) : action.Direction;
    const Vector3 from = Transform->Position();
    // With a target the roll ends a weapon's range short of him: at a distance of 10 and a range
    // of 2 it covers 8.
    const Vector3 to =
        target ? target->Position() - direction * Board.WeaponRange : from + direction * Board.RollDistance;
    const float length = StartClip(Clips().GetRollAnim(Board.WeaponSelected, Board.WeaponState), 0.1f);
    turn_.Begin(*Transform, direction, kRollDegreesPerSecond);
    roll_.Begin(from, to, length * kRollClipShare, Slide::Easing::InAndOut);
    EndAfter(length * kClipShare);
    Board.MotionType = E_MotionType::Roll;
    Board.RollBegan = Time::SinceLevelLoadAtMoment();
}

void AnimStateRoll::Update() {
    turn_.Update(*Transform);
    Follow(roll_);
    ReleaseWhenTimeIsUp();
}

void AnimStateTeleport::Begin(AgentActionTeleport& action) {
    // The word class is needed because the member function Teleport hides the type of that name.
    const class Teleport* volume = action.Teleport;
    if (!volume || !volume->Destination) return Fail();
    StandStill(E_MotionType::None);
    PlayIdle();
    Owner->StartRoutine(Teleport({volume->Destination, volume->TeleportDelay, volume->FadeOUtTime,
                                  volume->FadeInTime, volume->Sound, action.FadeGui, ++tripsBegun_}));
}

// Takes the trip by value, since the routine outlives the call that starts it and a reference to
// that temporary would dangle after the first wait.
Routine AnimStateTeleport::Teleport(Trip trip) {
    co_await WaitForSeconds(trip.Delay);
    const Camera* camera = Camera::Main();
    const Vector3 cameraOffset =
        camera ? Transform->InverseTransformPoint(camera->GetTransform().Position()) : Vector3{};
    Owner->SoundPlay(trip.Sound);
    if (trip.FadeGui && GuiManager::Instance) GuiManager::Instance->FadeOut(trip.FadeOutTime);
    // A fade of 0.5 s puts the jump 0.6 s after its start.
    co_await WaitForSeconds(trip.FadeOutTime + kBlackSeconds);
    Arrive(trip, cameraOffset);
}

void AnimStateTeleport::Arrive(const Trip& trip, Vector3 cameraOffset) {
    Owner->Teleport(*trip.Destination);
    if (Owner->IsPlayer() && CameraBehaviour::Instance) {
        CameraBehaviour::Instance->Activate(Owner->Position() + cameraOffset, Owner->Position());
    }
    if (trip.FadeGui && GuiManager::Instance) GuiManager::Instance->FadeIn(trip.FadeInTime);
    // A later trip may have begun in the meantime. When trip 1 arrives while trip 2 is under way,
    // 1 differs from 2 and the state stays with trip 2.
    if (trip.Number == tripsBegun_) Release();
}

void AnimStateUseLever::Release() {
    // Without this the body would go on moving with the object after the state has ended.
    Transform->SetParent(nullptr);
    ActionState::Release();
}

void AnimStateUseLever::Begin(AgentActionUseLever& action) {
    InterObj = action.InterObj;
    if (!InterObj) return Fail();
    interaction_ = action.Interaction;
    State = E_State::E_PREPARING_FOR_USE;
    const class Transform& entry = InterObj->GetEntryTransform();
    turn_.Begin(*Transform, entry.Forward());
    approach_.Begin(Transform->Position(), entry.Position(), kApproachSeconds, Slide::Easing::Out);
    StandStill(E_MotionType::None);
}

void AnimStateUseLever::Update() {
    if (State == E_State::E_USING) return ReleaseWhenTimeIsUp();
    turn_.Update(*Transform, Board.RotationSmooth);
    Follow(approach_);
    // The two take different times: with a RotationSmooth of 5 the turn needs 0.2 s and the step
    // 0.1 s, so the clip waits for the turn.
    if (turn_.IsDone() && approach_.IsDone()) PlayAnim();
}

void AnimStateUseLever::PlayAnim() {
    State = E_State::E_USING;
    const float length = StartClip(Clips().GetUseAnim(InterObj->InteractionType, interaction_), 0.1f);
    // DoInteraction sets the object to work and returns a time, so it must run once per use. A
    // clip of 1.2 s and an answer of 3 keep the state for 3 s.
    EndAfter(std::max(length, InterObj->DoInteraction(interaction_)));
    Transform->SetParent(&InterObj->GetEntryTransform());
}

}  // namespace lanternfall
