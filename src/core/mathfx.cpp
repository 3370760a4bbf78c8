#include "core/mathfx.h"

#include <algorithm>
#include <cmath>

#include "platform/clock.h"

namespace lanternfall {

Vector3 Mathfx::NearestPoint(Vector3 lineStart, Vector3 lineEnd, Vector3 point) {
    const Vector3 direction = (lineEnd - lineStart).Normalized();
    return lineStart + direction * Dot(lineStart - point, direction);
}

float Mathfx::TunedStep() { return kTunedFrame * Time::FrameScale(); }

float Mathfx::ShareOfGap(float tunedShare, float seconds) {
    const float step = TunedStep();
    if (seconds <= 0 || step <= 0) return 0;
    // A tuned step closes its share to the last bit, as it was tuned, and not by a rounding of the power.
    if (tunedShare >= 1 || seconds == step) return std::min(tunedShare, 1.0f);
    return 1 - std::pow(1 - tunedShare, seconds / step);
}

float Mathfx::DistanceFromPointToVector(Vector3 lineStart, Vector3 lineEnd, Vector3 point) {
    return Distance(point, NearestPoint(lineStart, lineEnd, point));
}

}  // namespace lanternfall
