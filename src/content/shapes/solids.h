#pragma once

#include <functional>

#include "content/shapes/mesh_builder.h"
#include "content/shapes/palette.h"
#include "platform/math/quaternion.h"

namespace lanternfall {

/// What the names in a list of solids refer to.
struct SolidContext {
    const Palette* Colors = nullptr;
    /// The index of the joint that a solid names, or of its twin for a mirrored copy.
    std::function<int(const DataNode& name, bool mirrored)> Joint;
    /// The list of solids that "use" names.
    std::function<DataNode(const DataNode& name)> Library;
};

/// Adds a list of solids, as docs/levels.md describes them. An absent list adds nothing.
void AddSolids(MeshBuilder& builder, const DataNode& solids, const SolidContext& context,
               const Matrix4& placement = {});

/// Euler angles or a lone yaw; absent means none.
Quaternion ReadTurn(const DataNode& turn);
/// Three factors or one for all axes; absent means 1.
Vector3 ReadScale(const DataNode& scale);
/// The "at", "turn" and "scale" of an object.
Matrix4 ReadPlacement(const DataNode& object);

}  // namespace lanternfall
