/*
 * Reads one solid from data and builds its faces around its own origin. ReadSolidShape picks the
 * reader by the key it finds. Box, prism, lathe, loft and ball become level sections, which Turned
 * makes into rings; a blade makes its own rings, and Skin joins both kinds into walls and ends.
 * Extrude and sheet write their faces directly.
 */
#include "content/shapes/solid_shapes.h"

#include <algorithm>

#include "content/shapes/polygon.h"

namespace lanternfall {
namespace {

using Ring = std::vector<Vector3>;

constexpr int kMaxSides = 48;
constexpr std::size_t kMaxPoints = 64;
/// Metres from a solid's origin to any of its points: a solid farther out than its place would be lost from
/// view, and one this large already fills any screen.
constexpr float kFarthest = 500;
constexpr Vector2 kNear{-kFarthest, -kFarthest};
constexpr Vector2 kFar{kFarthest, kFarthest};
/// Sizes below zero turn a solid inside out, facing its back to the camera.
constexpr Vector2 kNone{0, 0};

/// A level slice through a solid that is round about the y axis.
struct Section {
    float y = 0;
    Vector2 Radii;
    Vector2 Centre;
};

std::vector<DataNode> Points(const DataNode& list, std::size_t fewest) {
    std::vector<DataNode> points = list.Items();
    if (points.size() < fewest || points.size() > kMaxPoints) {
        list.Fail("from " + std::to_string(fewest) + " to " + std::to_string(kMaxPoints) + " points");
    }
    return points;
}

/// Joins rings that run clockwise from above and follow each other upward.
SolidShape Skin(const std::vector<Ring>& rings, bool closed) {
    // An open arc shows its inner side too, so its faces must be seen from both.
    SolidShape shape{.TwoSided = !closed};
    const std::size_t count = rings[0].size();
    for (std::size_t level = 0; level + 1 < rings.size(); ++level) {
        const Ring& low = rings[level];
        const Ring& high = rings[level + 1];
        // A closed ring has as many walls as points, with the last joined to the first. An open
        // one has one fewer: five points make four walls.
        for (std::size_t i = 0; i < count - !closed; ++i) {
            const std::size_t next = (i + 1) % count;
            shape.Faces.push_back({low[i], low[next], high[next], high[i]});
        }
    }
    if (closed) {
        // The rings run clockwise from above, so the lowest is reversed to face downward and the
        // highest stays as it is.
        shape.Faces.emplace_back(rings.front().rbegin(), rings.front().rend());
        shape.Faces.push_back(rings.back());
    }
    return shape;
}

// Sections must be listed steadily upward or downward. A list that ends lower than it starts is
// reversed, since Skin would otherwise turn the walls inside out.
SolidShape Turned(const DataNode& solid, std::vector<Section> sections, int sides) {
    if (sections.back().y < sections.front().y) std::reverse(sections.begin(), sections.end());
    const bool closed = !solid["arc"];
    const float halfStep = 180.0f / sides;
    // Starting half a step on puts flat sides, not corners, across the axes: four sides have their
    // corners at 45, 135, 225 and 315 degrees. An "arc" replaces both ends of the sweep.
    const Vector2 arc = solid["arc"].Vec2In({-720, -720}, {720, 720}, {halfStep, 360 + halfStep});
    const float pleat = solid["pleat"].FloatIn(0, 1, 0);
    std::vector<Ring> rings;
    for (const Section& section : sections) {
        Ring& ring = rings.emplace_back();
        // An open arc needs one more point to reach its end: four sides from 0 to 180 degrees
        // stand at 0, 45, 90, 135 and 180.
        for (int i = 0; i < sides + !closed; ++i) {
            const float angle = Lerp(arc.x, arc.y, static_cast<float>(i) / sides) * kDegreesToRadians;
            // Draws every second point inward: a pleat of 0.25 leaves it at 0.75 of the radius.
            // With an odd number of sides, two outer points meet where a closed ring joins.
            const Vector2 radii = section.Radii * (i % 2 ? 1 - pleat : 1);
            ring.push_back({section.Centre.x + std::sin(angle) * radii.x, section.y,
                            section.Centre.y + std::cos(angle) * radii.y});
        }
    }
    return Skin(rings, closed);
}

int Sides(const DataNode& solid, int fallback) {
    return solid["sides"] ? solid["sides"].IntIn(3, kMaxSides) : fallback;
}

/// The radius over the full width, such that the flat sides of a square or an octagon lie at that width.
float RadiusPerWidth(int sides) { return sides % 4 ? 0.5f : 0.5f / std::cos(kPi / sides); }

// The base lies at y = 0 around the axis. "taper" scales only the top, by one number or by x and z
// apart, and 0 closes it to a point; "lean" moves the top's centre sideways.
SolidShape Tapered(const DataNode& solid, Vector2 radii, float height, int sides) {
    const DataNode taper = solid["taper"];
    const Vector2 top =
        taper.IsList() ? taper.Vec2In(kNone, {10, 10}) : Vector2{1, 1} * taper.FloatIn(0, 10, 1);
    return Turned(
        solid,
        {{0, radii, {}}, {height, {radii.x * top.x, radii.y * top.y}, solid["lean"].Vec2In(kNear, kFar, {})}},
        sides);
}

SolidShape Box(const DataNode& solid, const DataNode& value) {
    const Vector3 size = value.Vec3In(0, kFarthest);
    // A width of 2 becomes a radius of about 1.414, and the corner at 45 degrees then lies at x =
    // 1, half the width.
    return Tapered(solid, Vector2{size.x, size.z} * RadiusPerWidth(4), size.y, 4);
}

SolidShape Prism(const DataNode& solid, const DataNode& value) {
    const Vector2 size = value.Vec2In(kNone, kFar);
    // The first number is the radius to the corners, not a width as in Box: [2, 5] is 4 across
    // from corner to opposite corner and 5 high.
    return Tapered(solid, {size.x, size.x}, size.y, Sides(solid, 6));
}

SolidShape Lathe(const DataNode& solid, const DataNode& value) {
    std::vector<Section> sections;
    for (const DataNode& point : Points(value, 2)) {
        // Each point is a distance from the axis and a height, in that order.
        const Vector2 profile = point.Vec2In({0, -kFarthest}, kFar);
        sections.push_back({profile.y, {profile.x, profile.x}, {}});
    }
    return Turned(solid, std::move(sections), Sides(solid, 8));
}

SolidShape Loft(const DataNode& solid, const DataNode& value) {
    const int sides = Sides(solid, 4);
    std::vector<Section> sections;
    for (const DataNode& slice : Points(value, 2)) {
        // A slice lists its height, its widths along x and z, and then the x and z of its centre,
        // which may be left out.
        const Vector2 size{slice.At(1).FloatIn(0, kFarthest), slice.At(2).FloatIn(0, kFarthest)};
        const Vector2 centre{slice.At(3).FloatIn(-kFarthest, kFarthest, 0),
                             slice.At(4).FloatIn(-kFarthest, kFarthest, 0)};
        sections.push_back({slice.At(0).FloatIn(-kFarthest, kFarthest), size * RadiusPerWidth(sides), centre});
    }
    return Turned(solid, std::move(sections), sides);
}

SolidShape Ball(const DataNode& solid, const DataNode& value) {
    const int sides = Sides(solid, 6);
    // Six sides give four levels, so the rings lie 45 degrees apart from pole to pole. Three or
    // four sides get a single ring between the poles.
    const int levels = sides <= 4 ? 2 : sides / 2 + 1;
    // Used as the radius: the ball reaches from -across to across.
    const float across = value.FloatIn(0, kFarthest);
    std::vector<Section> sections;
    for (int i = 0; i <= levels; ++i) {
        const float angle = kPi * i / levels;
        // The sine of a rounded pi is not quite zero, so the poles are set to exactly 0 and their
        // points coincide.
        const float radius = i % levels ? std::sin(angle) * across : 0;
        sections.push_back({-std::cos(angle) * across, {radius, radius}, {}});
    }
    return Turned(solid, std::move(sections), sides);
}

SolidShape Extrude(const DataNode& solid, const DataNode& value) {
    Polygon outline;
    Vector2 centre;
    const std::vector<DataNode> points = Points(value, 3);
    for (const DataNode& point : points)
        centre += outline.emplace_back(point.Vec2In(kNear, kFar)) / static_cast<float>(points.size());
    // The walls and Triangulate both count on this order, or the faces would turn inward.
    outline = Anticlockwise(std::move(outline));
    const float half = solid["depth"].FloatIn(0, kFarthest, 0.05f) / 2;
    const float ridge = solid["ridge"].FloatIn(-kFarthest, kFarthest, 0);
    const auto at = [](Vector2 point, float z) { return Vector3{point.x, point.y, z}; };

    SolidShape shape;
    // Adds a triangle at the front and its twin at the back, with two corners swapped so that it
    // faces the other way. Only the third corner is raised, outward on both sides for a positive
    // `raise`.
    const auto addBothSides = [&](Vector2 a, Vector2 b, Vector2 c, float raise) {
        shape.Faces.push_back({at(a, half), at(b, half), at(c, half + raise)});
        shape.Faces.push_back({at(b, -half), at(a, -half), at(c, -half - raise)});
    };
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2 a = outline[i];
        const Vector2 b = outline[(i + 1) % outline.size()];
        shape.Faces.push_back({at(a, -half), at(b, -half), at(b, half), at(a, half)});
        if (ridge != 0) addBothSides(a, b, centre, ridge);
    }
    // With a ridge, the triangles from each edge to the mean of the points already cover both
    // sides. A flat side is cut into triangles instead, because the outline may be hollow and a
    // face must be convex.
    if (ridge != 0) return shape;
    for (const auto& corners : Triangulate(outline)) {
        addBothSides(outline[corners[0]], outline[corners[1]], outline[corners[2]], 0);
    }
    return shape;
}

SolidShape Blade(const DataNode& solid, const DataNode& value) {
    const Vector3 size = value.Vec3In(0, kFarthest);
    const float curve = solid["curve"].FloatIn(-kFarthest, kFarthest, 0);
    const float body = 1 - solid["tip"].FloatIn(0, 1, 0.15f);
    // A straight blade needs one stretch up to its tip; a curved one gets three to follow the
    // bend.
    const int steps = curve == 0 ? 1 : 3;
    std::vector<Ring> rings;
    const auto addRing = [&](float share, float width, float thickness) {
        // The bend grows with the square of the share: halfway up it has reached a quarter of
        // `curve`. At share 0 the width is centred on z = 0.
        const float back = -curve * share * share - size.y / 2;
        const float y = size.x * share;
        const float ridge = back + width * 0.35f;
        // A diamond, clockwise from above as Skin needs it: edge, one flank, back, other flank.
        rings.push_back(
            {{0, y, back + width}, {thickness / 2, y, ridge}, {0, y, back}, {-thickness / 2, y, ridge}});
    };
    for (int i = 0; i <= steps; ++i) addRing(body * i / steps, size.y, size.z);
    // The tip is a ring of four equal points on the line of the back, so the walls below it narrow
    // to triangles.
    addRing(1, 0, 0);
    return Skin(rings, true);
}

SolidShape Sheet(const DataNode&, const DataNode& value) {
    SolidShape shape{.TwoSided = true};
    const std::vector<DataNode> points = Points(value, 3);
    // A fan of triangles from the first point, so the points need not lie in one plane. Five
    // points give three triangles.
    for (std::size_t i = 2; i < points.size(); ++i) {
        shape.Faces.push_back({points[0].Vec3In(-kFarthest, kFarthest),
                               points[i - 1].Vec3In(-kFarthest, kFarthest),
                               points[i].Vec3In(-kFarthest, kFarthest)});
    }
    return shape;
}

// The order decides when a solid has several of these keys: a box comes before a prism.
constexpr std::pair<std::string_view, SolidShape (*)(const DataNode&, const DataNode&)> kShapes[] = {
    {"box", Box},   {"prism", Prism},     {"lathe", Lathe}, {"loft", Loft},
    {"ball", Ball}, {"extrude", Extrude}, {"blade", Blade}, {"sheet", Sheet},
};

}  // namespace

SolidShape ReadSolidShape(const DataNode& solid) {
    for (const auto& shape : kShapes) {
        if (const DataNode value = solid[shape.first]) return shape.second(solid, value);
    }
    solid.Fail("a box, prism, lathe, loft, ball, extrude, blade, sheet, group or use");
}

}  // namespace lanternfall
