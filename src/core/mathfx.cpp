#include "core/mathfx.h"

namespace lanternfall {

Vector3 Mathfx::NearestPoint(Vector3 lineStart, Vector3 lineEnd, Vector3 point) {
    const Vector3 direction = (lineEnd - lineStart).Normalized();
    return lineStart + direction * Dot(lineStart - point, direction);
}

float Mathfx::DistanceFromPointToVector(Vector3 lineStart, Vector3 lineEnd, Vector3 point) {
    return Distance(point, NearestPoint(lineStart, lineEnd, point));
}

}  // namespace lanternfall
