/*
 * Turns the shapes written in data files into polygons on the map, and offers the line geometry
 * that paths and edges need. ReadOutline is the way in for shapes: a line is widened into a ribbon
 * where it lies, while the other kinds are built around their own origin, then turned and moved
 * into place. Coordinates pass through ReadMapPoint and sizes through fixed ranges, so the limits
 * below hold for what is read here.
 */
#include "content/scenery/outlines.h"

#include "platform/math/quaternion.h"

namespace lanternfall {
namespace {

// These bound the terrain grid, and with it the time and memory that a level can take.
constexpr float kMapReach = 250;
constexpr float kLargestShape = 120;
// The message in ReadLine spells this number out, so the two have to change together.
constexpr std::size_t kMostPoints = 64;

// The half step puts corners at 9, 27, 45 degrees and so on, so that flat sides face along the
// axes.
Polygon Circle(float radius) {
    constexpr int kSides = 20;
    Polygon circle;
    for (int i = 0; i < kSides; ++i) circle.push_back(Turned({0, radius}, (i + 0.5f) * 360 / kSides));
    return circle;
}

/// The corners are cut off: fighters get caught in square ones.
Polygon CutRectangle(const DataNode& size) {
    const Vector2 half{size.At(0).FloatIn(1, kLargestShape) / 2, size.At(1).FloatIn(1, kLargestShape) / 2};
    // A quarter of the shorter half side, up to 1 m: a 4 by 10 m rectangle loses 0.5 m at its
    // corners.
    const float cut = std::min(1.0f, std::min(half.x, half.y) / 4);
    Polygon outline;
    // The second round mirrors the four points of one side through the centre, which gives the
    // opposite side in the right order.
    for (const float side : {1.0f, -1.0f}) {
        for (const Vector2 point : {Vector2{half.x - cut, -half.y}, Vector2{half.x, cut - half.y},
                                    Vector2{half.x, half.y - cut}, Vector2{half.x - cut, half.y}}) {
            outline.push_back(point * side);
        }
    }
    return outline;
}

Polygon ReadCentredOutline(const DataNode& shape) {
    if (shape["radius"]) return Circle(shape["radius"].FloatIn(1, kLargestShape / 2));
    if (shape["size"]) return CutRectangle(shape["size"]);
    if (!shape["outline"]) shape.Fail("a \"radius\", a \"size\" or an \"outline\"");
    Polygon outline = ReadLine(shape["outline"], 3);
    // Slivers under one square metre are refused along with crossed outlines.
    if (CrossesItself(outline) || std::abs(SignedArea(outline)) < 1)
        shape["outline"].Fail("an outline that does not cross itself");
    return outline;
}

}  // namespace

Vector2 Turned(Vector2 offset, float yaw) { return OnMap(Quaternion::FromYaw(yaw) * AtHeight(offset, 0)); }

Polygon Patch::Outline() const {
    Polygon outline;
    for (const Vector2 corner : {Vector2{-1, -1}, Vector2{1, -1}, Vector2{1, 1}, Vector2{-1, 1}}) {
        outline.push_back(Centre + Turned({corner.x * Size.x / 2, corner.y * Size.y / 2}, Yaw));
    }
    return outline;
}

// Turns the points back by the yaw, boxes them along the axes and turns the centre forward again.
// It needs at least one point.
Patch Patch::Around(const std::vector<Vector2>& points, float yaw) {
    Vector3 low = AtHeight(Turned(points[0], -yaw), 0);
    Vector3 high = low;
    for (const Vector2 point : points) {
        const Vector3 local = AtHeight(Turned(point, -yaw), 0);
        low = Min(low, local);
        high = Max(high, local);
    }
    return {Turned(OnMap(low + high) / 2, yaw), OnMap(high - low), yaw};
}

// A corner moves along the bisector of its two segments, further the sharper the bend: 1.41 times
// the offset at a right angle. The floor of 0.5 stops a hairpin from shooting out beyond twice the
// offset. The ends follow their only segment.
std::vector<Vector2> Shifted(const std::vector<Vector2>& line, float offset) {
    std::vector<Vector2> shifted;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const Vector2 before = i > 0 ? (line[i] - line[i - 1]).Normalized() : Vector2{};
        const Vector2 after = i + 1 < line.size() ? (line[i + 1] - line[i]).Normalized() : Vector2{};
        const Vector2 middle = (before + after).Normalized();
        shifted.push_back(line[i] +
                          RightOf(middle) * (offset / std::max(0.5f, Dot(middle, i > 0 ? before : after))));
    }
    return shifted;
}

Polygon Ribbon(const std::vector<Vector2>& line, float width) {
    Polygon outline = Shifted(line, width / 2);
    const std::vector<Vector2> left = Shifted(line, -width / 2);
    outline.insert(outline.end(), left.rbegin(), left.rend());
    return outline;
}

float LengthOf(const std::vector<Vector2>& line) {
    float length = 0;
    for (std::size_t i = 1; i < line.size(); ++i) length += Distance(line[i - 1], line[i]);
    return length;
}

// Uses up whole segments until the rest fits in one: on a line with legs of 3 m and 7 m, a
// distance of 5 lies 2 m into the second. The last segment is never left, so a longer distance
// runs on straight past the end. The line needs two points.
Station StationAt(const std::vector<Vector2>& line, float distance) {
    std::size_t end = 1;
    while (end + 1 < line.size() && distance > Distance(line[end - 1], line[end])) {
        distance -= Distance(line[end - 1], line[end]);
        ++end;
    }
    const Vector2 along = (line[end] - line[end - 1]).Normalized();
    return {line[end - 1] + along * distance, along};
}

Vector2 ReadMapPoint(const DataNode& point) {
    const Vector2 read = point.Vec2();
    // Each axis is tested alone, so the reach is a square.
    if (std::max(std::abs(read.x), std::abs(read.y)) > kMapReach)
        point.Fail("a point within 250 m of the origin");
    return read;
}

std::vector<Vector2> ReadLine(const DataNode& points, std::size_t fewest) {
    std::vector<Vector2> line;
    for (const DataNode& point : points.Items()) {
        line.push_back(ReadMapPoint(point));
        // Spacing the points out gives each segment a clear direction, which Shifted and StationAt
        // depend on.
        if (line.size() > 1 && Distance(line.back(), line[line.size() - 2]) < 0.2f)
            point.Fail("a point apart from the one before");
    }
    if (line.size() < fewest || line.size() > kMostPoints)
        points.Fail("from " + std::to_string(fewest) + " to 64 points");
    return line;
}

Polygon ReadOutline(const DataNode& shape) {
    if (shape["line"]) return Ribbon(ReadLine(shape["line"], 2), shape["width"].FloatIn(1, kLargestShape));
    const Vector2 centre = ReadMapPoint(shape["at"]);
    Polygon outline = ReadCentredOutline(shape);
    for (Vector2& point : outline) point = centre + Turned(point, shape["turn"].FloatIn(-720, 720, 0));
    // Hand-written outlines may run either way round, so the order is settled here.
    return Anticlockwise(std::move(outline));
}

}  // namespace lanternfall
