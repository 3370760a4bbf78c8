/*
 * Works out turns and slides over time. Begin fixes the start and the end, a call in each frame
 * adds Time::Delta, and IsDone tells when to stop. Turns write the rotation into the body
 * themselves, while a Slide just reports a Position for its caller to apply.
 */
#include "core/states/motions.h"

#include "core/mathfx.h"
#include "platform/clock.h"
#include "platform/scene/transform.h"

namespace lanternfall {
namespace {

constexpr float kTrackingDegreesPerSecond = 100;

}  // namespace

// A quarter turn at 1000 degrees a second gets 0.09 s. With no angle or no pace the turn is done
// at once, which also keeps Advance from dividing by zero.
void TimedTurn::Begin(const Transform& body, Vector3 direction, float degreesPerSecond) {
    StartRotation = body.Rotation();
    CurrentRotationTime = 0;
    RotationTime = degreesPerSecond > 0 ? Angle(body.Forward(), direction) / degreesPerSecond : 0;
    RotationOk = RotationTime == 0;
    FinalRotation = RotationOk ? StartRotation : Quaternion::LookRotation(direction);
}

// The clamp lets the time land exactly on RotationTime, so the comparison by equality works. Call
// it just while RotationOk is false.
float TimedTurn::Advance(float seconds) {
    CurrentRotationTime = std::min(CurrentRotationTime + seconds, RotationTime);
    RotationOk = CurrentRotationTime == RotationTime;
    return CurrentRotationTime / RotationTime;
}

void TimedTurn::Update(Transform& body) {
    if (!RotationOk) body.SetRotation(Lerp(StartRotation, FinalRotation, Advance(Time::Delta())));
}

void TimedTurn::UpdateEased(Transform& body, float pace) {
    if (RotationOk) return;
    body.SetRotation(
        Lerp(StartRotation, FinalRotation, Mathfx::Hermite(0.0f, 1.0f, Advance(Time::Delta() * pace))));
}

// Begins anew in each call, so a frame of 0.02 s turns the body by 2 degrees at most.
void TimedTurn::Track(Transform& body, Vector3 direction) {
    Begin(body, direction, kTrackingDegreesPerSecond);
    Update(body);
}

float TimedTurn::DegreesLeft(const Transform& body) const { return Angle(body.Rotation(), FinalRotation); }

void SmoothTurn::Begin(const Transform& body, Vector3 direction) {
    StartRotation = body.Rotation();
    RotationProgress = 0;
    Aim(direction);
}

// Progress is kept, so a new aim in the middle of a turn does not make it last longer.
void SmoothTurn::Aim(Vector3 direction) {
    if (!direction.IsZero()) FinalRotation = Quaternion::LookRotation(direction);
}

float SmoothTurn::Advance(float rate) {
    return RotationProgress = std::min(RotationProgress + Time::Delta() * rate, 1.0f);
}

void SmoothTurn::Update(Transform& body, float rate) {
    if (!IsDone()) body.SetRotation(Lerp(StartRotation, FinalRotation, Advance(rate)));
}

void SmoothTurn::Steer(Transform& body, float rate) {
    // Advance runs before RotationProgress is read. Once progress is 1 the body takes on each new
    // aim at once.
    body.SetRotation(Advance(rate) < 1 ? Slerp(StartRotation, FinalRotation, RotationProgress) : FinalRotation);
}

// Starts from the present rotation every time, so the gap shrinks by a share: with 0.2, 90 degrees
// become 72, then 57.6.
void SmoothTurn::Chase(Transform& body, Vector3 direction, float rate) {
    Begin(body, direction);
    RotationProgress = Mathfx::ShareOfGap(rate * Mathfx::TunedStep(), Time::Delta());
    body.SetRotation(IsDone() ? FinalRotation : Slerp(StartRotation, FinalRotation, RotationProgress));
}

float SmoothTurn::DegreesLeft(const Transform& body) const { return Angle(body.Rotation(), FinalRotation); }

// Sets the time to 0, so a Delay has to come after it.
void Slide::Begin(Vector3 from, Vector3 to, float seconds, Easing easing) {
    StartPosition = from;
    FinalPosition = to;
    CurrentMoveTime = 0;
    MoveTime = seconds;
    easing_ = easing;
    PositionOK = seconds <= 0;
}

void Slide::Advance() {
    CurrentMoveTime += Time::Delta();
    if (CurrentMoveTime >= MoveTime) Stop();
}

void Slide::Stop() {
    CurrentMoveTime = MoveTime;
    PositionOK = true;
}

Vector3 Slide::Position() const {
    const float progress = MoveTime > 0 ? CurrentMoveTime / MoveTime : 1;
    return easing_ == Easing::Out ? Mathfx::Sinerp(StartPosition, FinalPosition, progress)
                                  : Mathfx::Hermite(StartPosition, FinalPosition, progress);
}

}  // namespace lanternfall
