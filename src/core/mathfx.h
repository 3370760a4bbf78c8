#pragma once

#include "platform/math/vector.h"

/// Easings and line geometry.
namespace lanternfall::Mathfx {

/// Eases in and out. The value is not clamped first: past 1 the result falls back to the start, and the
/// spawners rely on that to prefer points at a middle distance.
template <class T>
T Hermite(T start, T end, float value) {
    return Lerp(start, end, value * value * (3 - 2 * value));
}

/// Eases out; from 1 to 2 it returns to the start.
template <class T>
T Sinerp(T start, T end, float value) {
    return Lerp(start, end, std::sin(value * kPi * 0.5f));
}

/// The game was tuned at this frame's length.
constexpr float kTunedFrame = 1.0f / 60;

/// A tuned frame in this frame's scaled seconds, less than `kTunedFrame` in slow motion: what an easing tuned
/// as a share of the frame's delta closes in a tuned frame is that share of this step.
float TunedStep();

/// The share of a gap that an easing closes in `seconds`, when it closed `tunedShare` of it in each tuned
/// step. A share proportional to the frame's length would close the gap faster the fewer frames there are.
float ShareOfGap(float tunedShare, float seconds);

/// The foot of the perpendicular from the point, reflected through the line's start.
Vector3 NearestPoint(Vector3 lineStart, Vector3 lineEnd, Vector3 point);
/// The distance to `NearestPoint`, so points far along the line count as farther away.
float DistanceFromPointToVector(Vector3 lineStart, Vector3 lineEnd, Vector3 point);

}  // namespace lanternfall::Mathfx
