#pragma once

#include <optional>

#include "core/layers.h"
#include "platform/physics/colliders.h"

namespace lanternfall {

/// The ground from 1 m above the point to 4 m below it, if there is any.
inline std::optional<Vector3> ProbeGround(Vector3 point) {
    const auto hit = Physics::Raycast(point + Vector3::Up(), Vector3::Down(), 5, kGroundMask);
    return hit ? std::optional(hit->Point) : std::nullopt;
}

}  // namespace lanternfall
