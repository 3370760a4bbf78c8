/*
 * Moves the camera rig after its target and eases the field of view and the time scale.
 * AfterUpdate drives both: easings advance only in E_GameState::Game, and following rests until
 * DisabledTime has passed, which lets a clip own the rig. Shakes play on the camera's Animation
 * and scripted moves on the rig's ParentAnimation, so the two can overlap. A slow-motion effect
 * protects the player until the way back begins.
 */
#include "combatants/camera_behaviour.h"

#include "combatants/camera_offset_behaviour.h"
#include "combatants/component_player.h"
#include "core/agent.h"
#include "core/mathfx.h"
#include "game/game.h"
#include "gui/gui_manager.h"
#include "platform/animation/animation.h"
#include "platform/graphics/camera.h"

namespace lanternfall {

namespace {

constexpr std::string_view kRestoreCall = "InterpolateScaleFovBack";
constexpr float kRestoreSeconds = 0.4f;
constexpr float kClipFadeSeconds = 0.5f;
/// The share of the remaining way that the rig makes up in a second.
constexpr float kFollowRate = 4;
constexpr float kLookAhead = 0.7f;

void ProtectPlayer(bool invulnerable) {
    if (Player::Instance) Player::Instance->Owner->BlackBoard.Invulnerable = invulnerable;
}

}  // namespace

// Current survives, so the value holds until the next Step.
void CameraBehaviour::Easing::Begin(float from, float to, float duration) {
    *this = {.Current = Current, .From = from, .To = to, .Duration = duration, .Finished = false};
}

float CameraBehaviour::Easing::Step() {
    if (Finished) return Current;
    Elapsed += Time::Delta();
    // A duration of 0 finishes at once, before the division is reached, and the last step lands
    // exactly on To.
    Finished = Elapsed >= Duration;
    return Current = Finished ? To : Mathfx::Hermite(From, To, Elapsed / Duration);
}

void CameraBehaviour::OnCreate() {
    Instance = this;
    ParentAnimation = Object().Get<class Animation>();
    if (Target) Offset = Target->Get<CameraOffsetBehaviour>();
}

void CameraBehaviour::Start() {
    camera_ = Camera::Main();
    if (!camera_) return;
    Animation = camera_->Object().Get<class Animation>();
    fov_.Current = BaseFov = camera_->FieldOfView;
}

void CameraBehaviour::AfterUpdate() {
    if (Game::Instance && Game::Instance->GameState == E_GameState::Game) {
        if (camera_) camera_->FieldOfView = fov_.Step();
        Time::SetScale(timeScale_.Step());
    }
    if (Offset && Time::SinceLevelLoad() > DisabledTime) Follow();
}

void CameraBehaviour::Follow() {
    Transform& rig = GetTransform();
    const float share = Mathfx::ShareOfGap(kFollowRate * Mathfx::TunedStep(), Time::Delta());
    rig.SetPosition(Lerp(rig.Position(), Offset->GetCameraPosition(), share));
    // Comes after the move, because LookDirection aims from the rig's new position.
    rig.SetForward(Lerp(rig.Forward(), LookDirection(), share));
}

// Needs a Target. Its callers check Offset, which OnCreate looks up only when there is one.
Vector3 CameraBehaviour::LookDirection() const {
    const Transform& rig = GetTransform();
    const Vector3 ahead = rig.Forward().Flat().Normalized() * kLookAhead;
    return (Target->GetTransform().Position() + ahead - rig.Position()).Normalized();
}

void CameraBehaviour::Reset() {
    if (!Offset) return;
    GetTransform().SetPosition(Offset->GetCameraPosition());
    GetTransform().SetForward(LookDirection());
}

void CameraBehaviour::Activate(Vector3 position, Vector3 lookAt) {
    // Ends the hold of a running clip, so following resumes with the next AfterUpdate.
    DisabledTime = 0;
    GetTransform().SetPosition(position);
    GetTransform().LookAt(lookAt);
}

// Levels above 2 share the third clip; the fourth belongs to BigInjuryShake.
void CameraBehaviour::ComboShake(int comboLevel) { Shake(kShakeClips[std::clamp(comboLevel, 0, 2)]); }

void CameraBehaviour::BigInjuryShake() { Shake(kShakeClips[3]); }

void CameraBehaviour::Shake(std::string_view clip) {
    if (Animation && Animation->Has(clip)) Animation->Play(clip);
}

void CameraBehaviour::PlayCameraAnim(std::string_view animName, bool overrideBehaviour, bool /*fade*/) {
    if (!ParentAnimation || !ParentAnimation->Has(animName)) return;
    if (overrideBehaviour) {
        StartRoutine(FadeInOutAndCameraPlay(std::string(animName)));
    } else {
        ParentAnimation->CrossFade(animName, kClipFadeSeconds);
    }
}

// The name is held by value because the routine outlives the caller's text across its waits.
Routine CameraBehaviour::FadeInOutAndCameraPlay(std::string animName) {
    GuiManager::Instance->FadeOut(0.1f, 1);
    co_await WaitForSeconds(0.2f);
    const float length = ParentAnimation->Length(animName);
    ParentAnimation->CrossFade(animName, kClipFadeSeconds);
    DisabledTime = Time::SinceLevelLoad() + length;
    // For a clip of 3 seconds the end routine waits 2.5, fades out, and fades in 0.5 later, at
    // about the time when DisabledTime lets the rig follow again.
    StartRoutine(FadeInOutAndCameraPlayEnd(length - kClipFadeSeconds));
    co_await WaitForSeconds(0.1f);
    GuiManager::Instance->FadeIn();
}

Routine CameraBehaviour::FadeInOutAndCameraPlayEnd(float delay) {
    co_await WaitForSeconds(delay);
    GuiManager::Instance->FadeOut(0.3f, 1);
    co_await WaitForSeconds(kClipFadeSeconds);
    GuiManager::Instance->FadeIn();
}

void CameraBehaviour::InterpolateTimeScale(float newTimeScale, float inTime) {
    // A pending restore would otherwise cut the new easing short.
    CancelCalls(kRestoreCall);
    // The easing runs on scaled time: begun at the 0 of a pause, it would never get going again.
    timeScale_.Begin(Time::Scale() > 0 ? Time::Scale() : timeScale_.Current, newTimeScale, inTime);
    ProtectPlayer(true);
}

void CameraBehaviour::InterpolateFov(float newFov, float inTime) {
    CancelCalls(kRestoreCall);
    // Starts from the value reached so far, so interrupting an easing causes no jump.
    fov_.Begin(fov_.Current, newFov, inTime);
}

void CameraBehaviour::InterpolateScaleFovBack() {
    InterpolateTimeScale(1, kRestoreSeconds);
    InterpolateFov(BaseFov, kRestoreSeconds);
    // Must come last, since InterpolateTimeScale switches the protection on. The player can thus
    // be hurt while time is still speeding up.
    ProtectPlayer(false);
}

// Call it after starting the effect: both Interpolate methods cancel calls of this name.
void CameraBehaviour::InterpolateScaleFovBackAfter(float delay) {
    CallLater(kRestoreCall, &CameraBehaviour::InterpolateScaleFovBack, delay);
}

}  // namespace lanternfall
