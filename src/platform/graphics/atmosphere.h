#pragma once

#include "platform/math/color.h"
#include "platform/math/vector.h"

namespace lanternfall {

/// The light and fog that a camera sees its scene in.
///
/// A lit vertex gets `Sun` times the cosine toward it, plus a fill that runs from `GroundFill` for a normal
/// pointing down to `SkyFill` for one pointing up. Fog rises linearly with the distance from the camera.
struct Atmosphere {
    Vector3 TowardSun{-0.55f, 0.65f, -0.52f};
    Color Sun{0.68f, 0.58f, 0.45f};
    Color SkyFill{0.52f, 0.54f, 0.64f};
    Color GroundFill{0.34f, 0.31f, 0.34f};
    Color Fog = Color::Black();
    float FogStart = 1000;
    float FogEnd = 2000;
};

}  // namespace lanternfall
