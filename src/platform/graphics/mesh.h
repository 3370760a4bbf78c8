#pragma once

#include <cstdint>
#include <optional>

#include "platform/math/color.h"
#include "platform/math/geometry.h"
#include "platform/resources.h"

namespace lanternfall {

/// How a vertex takes light.
struct PackedNormal {
    std::int8_t x = 0;
    std::int8_t y = 127;
    std::int8_t z = 0;
    /// From 0, lit by the sun and sky, to 127, shown in its own colour: flames, lantern paper, pools of light.
    std::int8_t Glow = 0;

    constexpr PackedNormal() = default;
    constexpr PackedNormal(Vector3 unit, float glow = 0)
        : x(Pack(unit.x)), y(Pack(unit.y)), z(Pack(unit.z)), Glow(Pack(Clamp01(glow))) {}

private:
    static constexpr std::int8_t Pack(float value) { return static_cast<std::int8_t>(value * 127); }
};

/// Triangles. An array other than `Positions` is either empty or has one entry a vertex. The front of a
/// triangle (a, b, c) is the side that `Cross(b - a, c - a)` points to.
class Mesh : public Resource {
public:
    enum Array { kPositions, kNormals, kColors, kUvs, kJoints, kIndices, kArrayCount };

    std::vector<Vector3> Positions;
    std::vector<PackedNormal> Normals;
    std::vector<PackedColor> Colors;
    /// (0, 0) is the texture's lower-left corner.
    std::vector<Vector2> Uvs;
    /// The one joint that carries each vertex; the position is then in that joint's own space.
    std::vector<std::uint8_t> Joints;
    /// Without indices, every three vertices are a triangle.
    std::vector<std::uint32_t> Indices;
    /// A mesh without bounds is never culled.
    std::optional<struct Bounds> Bounds;

    std::size_t TriangleCount() const { return (Indices.empty() ? Positions.size() : Indices.size()) / 3; }
    void RecalculateBounds();
    /// Empties every array and marks them all as changed.
    void Clear();

    /// An array changed after the mesh was first drawn shows only once it is marked.
    void MarkChanged(Array array) { ++versions_[array]; }
    std::uint32_t Version(Array array) const { return versions_[array]; }

private:
    std::uint32_t versions_[kArrayCount] = {};
};

}  // namespace lanternfall
