#pragma once

#include <optional>

#include "content/data/data_node.h"

namespace lanternfall {

class SceneObject;

/// What lies beyond a stage's fog: the sky from its glow up to its zenith, its stars and its sun or moon, far
/// ridges and the mountain.
struct Horizon {
    /// Bearing and height of a sun or a moon, and its radius, in degrees.
    struct Disc {
        float Bearing = 0;
        float Height = 0;
        float Radius = 0;
        Color Tint;
    };

    Color Zenith;
    Color Hills;
    /// The fog's colour when absent.
    std::optional<Color> Glow;
    int Stars = 0;
    std::optional<Disc> Sun;
    /// [x, height, z]; absent on the mountain.
    std::optional<Vector3> Peak;
};

/// `light` is an entry of "comics/lights.json", and `peak` a set's.
Horizon ReadHorizon(const DataNode& light, const DataNode& peak);
/// The horizon as one mesh.
void CreateHorizon(const Horizon& horizon, Color fog, SceneObject& parent);

/// A camera must see this far.
inline constexpr float kHorizonReach = 260;

}  // namespace lanternfall
