#pragma once

#include "platform/math/quaternion.h"

namespace lanternfall {

class Transform;

/// A turn at so many degrees a second.
class TimedTurn {
public:
    void Begin(const Transform& body, Vector3 direction, float degreesPerSecond);
    void Update(Transform& body);
    /// Eases in and out, at a multiple of its pace.
    void UpdateEased(Transform& body, float pace);
    /// Turns toward a direction that changes from frame to frame, at a pace that a running man can beat.
    void Track(Transform& body, Vector3 direction);
    void Stop() { RotationOk = true; }

    bool IsDone() const { return RotationOk; }
    float Duration() const { return RotationTime; }
    float DegreesLeft(const Transform& body) const;

private:
    float Advance(float seconds);

    Quaternion StartRotation;
    Quaternion FinalRotation;
    float CurrentRotationTime = 0;
    float RotationTime = 0;
    bool RotationOk = true;
};

/// A turn that takes the same time whatever its angle: 1 / rate seconds.
class SmoothTurn {
public:
    void Begin(const Transform& body, Vector3 direction);
    /// A zero direction keeps the last aim.
    void Aim(Vector3 direction);
    /// For a body that stands; it is left alone once the turn is done.
    void Update(Transform& body, float rate);
    /// For a body that walks; it is held to its aim for good.
    void Steer(Transform& body, float rate);
    /// Closes a share of the gap to a direction that changes from frame to frame.
    void Chase(Transform& body, Vector3 direction, float rate);
    void Stop() { RotationProgress = 1; }

    bool IsDone() const { return RotationProgress >= 1; }
    float DegreesLeft(const Transform& body) const;

private:
    float Advance(float rate);

    Quaternion StartRotation;
    Quaternion FinalRotation;
    float RotationProgress = 1;
};

/// An eased move along a straight line. `AnimState::Follow` takes the body along it.
class Slide {
public:
    enum class Easing { InAndOut, Out };

    void Begin(Vector3 from, Vector3 to, float seconds, Easing easing);
    /// Holds the start for that long.
    void Delay(float seconds) { CurrentMoveTime = -seconds; }
    void Advance();
    /// Jumps to the end of its time.
    void Stop();

    bool HasStarted() const { return CurrentMoveTime > 0; }
    bool IsDone() const { return PositionOK; }
    Vector3 Position() const;

private:
    Vector3 StartPosition;
    Vector3 FinalPosition;
    float CurrentMoveTime = 0;
    float MoveTime = 0;
    Easing easing_ = Easing::InAndOut;
    bool PositionOK = true;
};

}  // namespace lanternfall
