#pragma once

#include <array>
#include <vector>

#include "platform/math/vector.h"

namespace lanternfall {

/// A closed outline that does not cross itself.
using Polygon = std::vector<Vector2>;

/// Positive when `b` lies anticlockwise of `a`.
constexpr float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
/// A quarter turn clockwise: to the right of a direction, and outward from an anticlockwise outline's edge.
constexpr Vector2 RightOf(Vector2 direction) { return {direction.y, -direction.x}; }

/// How far from `a` to `b` the nearest point lies, from 0 to 1.
inline float ShareAlong(Vector2 point, Vector2 a, Vector2 b) {
    return Clamp01(Dot(point - a, b - a) / (b - a).SqrLength());
}

/// Positive for an anticlockwise outline.
float SignedArea(const Polygon& polygon);
Polygon Anticlockwise(Polygon polygon);
bool Contains(const Polygon& polygon, Vector2 point);
/// The distance to the outline: positive inside, negative outside.
float DepthInside(const Polygon& polygon, Vector2 point);
/// Where the segment from `a` to `b` crosses the outline, as rising shares of its length.
std::vector<float> Crossings(const Polygon& polygon, Vector2 a, Vector2 b);
bool CrossesItself(const Polygon& polygon);
bool Overlap(const Polygon& a, const Polygon& b);
/// Anticlockwise triangles of an anticlockwise outline, as indices into it.
std::vector<std::array<int, 3>> Triangulate(const Polygon& polygon);

}  // namespace lanternfall
