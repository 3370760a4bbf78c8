#pragma once

#include "content/data/data_node.h"

namespace lanternfall {

class SceneObject;

/// What lies beyond a stage's fog, as one mesh: the sky, its stars and its sun or moon, far ridges and the
/// mountain. `light` is an entry of "comics/lights.json"; `peak` is [x, height, z], or absent on the mountain.
void CreateHorizon(const DataNode& light, Color fog, const DataNode& peak, SceneObject& parent);

/// A camera must see this far.
inline constexpr float kHorizonReach = 260;

}  // namespace lanternfall
