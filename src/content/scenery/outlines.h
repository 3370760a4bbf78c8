#pragma once

#include "content/data/data_node.h"
#include "content/shapes/polygon.h"
#include "platform/math/geometry.h"

namespace lanternfall {

/// The map is the world seen from above: its x is the world's x, and its y the world's z.
constexpr Vector2 OnMap(Vector3 point) { return {point.x, point.z}; }
constexpr Vector3 AtHeight(Vector2 point, float y) { return {point.x, y, point.y}; }
inline float YawOf(Vector2 direction) { return std::atan2(direction.x, direction.y) * kRadiansToDegrees; }
Vector2 Turned(Vector2 offset, float yaw);

/// A rectangle on the map.
struct Patch {
    Vector2 Centre;
    Vector2 Size;
    float Yaw = 0;

    Polygon Outline() const;
    Patch Grown(float margin) const { return {Centre, Size + Vector2{margin, margin} * 2, Yaw}; }
    /// The smallest patch of that yaw that holds the points.
    static Patch Around(const std::vector<Vector2>& points, float yaw = 0);
};

/// The line moved to its right, with mitred corners.
std::vector<Vector2> Shifted(const std::vector<Vector2>& line, float offset);
/// The anticlockwise outline of a line with a width.
Polygon Ribbon(const std::vector<Vector2>& line, float width);
float LengthOf(const std::vector<Vector2>& line);
/// A point on a line and the direction there.
struct Station {
    Vector2 At;
    Vector2 Along;
};
Station StationAt(const std::vector<Vector2>& line, float distance);

/// [x, z], no further out than a level may reach.
Vector2 ReadMapPoint(const DataNode& point);
std::vector<Vector2> ReadLine(const DataNode& points, std::size_t fewest);
/// "at" with a "radius", a "size" (and "turn") or an "outline"; or a "line" with a "width".
Polygon ReadOutline(const DataNode& shape);

}  // namespace lanternfall
