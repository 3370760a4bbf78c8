/*
 * Measures a mesh's box and empties its arrays.
 */
#include "platform/graphics/mesh.h"

namespace lanternfall {

void Mesh::RecalculateBounds() {
    // Starting at the first vertex, not at zero, keeps the origin out of a box that does not hold
    // it.
    Vector3 low = Positions.empty() ? Vector3{} : Positions.front();
    Vector3 high = low;
    for (const Vector3 position : Positions) {
        low = Min(low, position);
        high = Max(high, position);
    }
    Bounds = Bounds::Between(low, high);
}

void Mesh::Clear() {
    Positions.clear();
    Normals.clear();
    Colors.clear();
    Uvs.clear();
    Joints.clear();
    Indices.clear();
    Bounds.reset();
    for (std::uint32_t& version : versions_) ++version;
}

}  // namespace lanternfall
