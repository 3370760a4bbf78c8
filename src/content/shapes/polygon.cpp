/*
 * Answers questions about flat outlines: area, containment, distance, crossings and triangles. An
 * outline is a ring of points whose last joins the first, so the first need not be repeated.
 * Crossing is the segment test behind Crossings, CrossesItself and Overlap, while Triangulate cuts
 * off ears that IsEar approves by SignedArea and DepthInside.
 */
#include "content/shapes/polygon.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>

namespace lanternfall {
namespace {

// Returns the share of the way from `a` to `b` where the segments meet; touching ends count. From
// (0, 0) to (4, 0) against (1, -1) to (1, 1), `turn` is 8, `first` is 2 / 8 = 0.25 and `second` is
// 4 / 8 = 0.5. Parallel segments give nothing.
std::optional<float> Crossing(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    const float turn = Cross(b - a, d - c);
    if (std::abs(turn) < 1e-9f) return std::nullopt;
    const float first = Cross(c - a, d - c) / turn;
    const float second = Cross(c - a, b - a) / turn;
    if (first < 0 || first > 1 || second < 0 || second > 1) return std::nullopt;
    return first;
}

// An ear is a corner whose triangle is not clockwise and holds no other corner that is still left.
// The small margin makes a corner on the triangle's border count as inside. The outline must run
// anticlockwise.
bool IsEar(const Polygon& polygon, const std::vector<int>& left, std::array<int, 3> corners) {
    const Polygon ear{polygon[corners[0]], polygon[corners[1]], polygon[corners[2]]};
    return SignedArea(ear) >= 0 && std::none_of(left.begin(), left.end(), [&](int other) {
               return std::find(corners.begin(), corners.end(), other) == corners.end() &&
                      DepthInside(ear, polygon[other]) > -1e-6f;
           });
}

}  // namespace

float SignedArea(const Polygon& polygon) {
    float twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i)
        twice += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return twice / 2;
}

Polygon Anticlockwise(Polygon polygon) {
    if (SignedArea(polygon) < 0) std::reverse(polygon.begin(), polygon.end());
    return polygon;
}

bool Contains(const Polygon& polygon, Vector2 point) {
    bool inside = false;
    for (std::size_t i = 0, before = polygon.size() - 1; i < polygon.size(); before = i++) {
        const Vector2 a = polygon[before];
        const Vector2 b = polygon[i];
        // Counts the edges to the right of the point; an odd count means inside. An end level with
        // the point counts as below it, so a corner shared by two edges is not counted twice and
        // level edges are passed over.
        if ((a.y > point.y) != (b.y > point.y) && (Cross(b - a, point - a) > 0) == (b.y > a.y))
            inside = !inside;
    }
    return inside;
}

float DepthInside(const Polygon& polygon, Vector2 point) {
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 0, before = polygon.size() - 1; i < polygon.size(); before = i++) {
        const Vector2 a = polygon[before];
        const Vector2 b = polygon[i];
        nearest = std::min(nearest, (a + (b - a) * ShareAlong(point, a, b) - point).SqrLength());
    }
    return Contains(polygon, point) ? std::sqrt(nearest) : -std::sqrt(nearest);
}

std::vector<float> Crossings(const Polygon& polygon, Vector2 a, Vector2 b) {
    std::vector<float> shares;
    for (std::size_t i = 0, before = polygon.size() - 1; i < polygon.size(); before = i++) {
        if (const auto share = Crossing(a, b, polygon[before], polygon[i])) shares.push_back(*share);
    }
    std::sort(shares.begin(), shares.end());
    return shares;
}

bool CrossesItself(const Polygon& polygon) {
    const std::size_t count = polygon.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Neighbouring edges share a corner and would seem to cross, so `j` starts two edges on,
        // and the last edge is not tested against the first. Four points leave the pairs 0 and 2,
        // 1 and 3.
        for (std::size_t j = i + 2; j < count - (i == 0); ++j) {
            if (Crossing(polygon[i], polygon[i + 1], polygon[j], polygon[(j + 1) % count])) return true;
        }
    }
    return false;
}

bool Overlap(const Polygon& a, const Polygon& b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!Crossings(b, a[i], a[(i + 1) % a.size()]).empty()) return true;
    }
    // Without crossing edges, one outline may still lie wholly within the other, and then one
    // point of it tells. Both need at least one point.
    return Contains(a, b[0]) || Contains(b, a[0]);
}

std::vector<std::array<int, 3>> Triangulate(const Polygon& polygon) {
    std::vector<int> left(polygon.size());
    std::iota(left.begin(), left.end(), 0);
    const auto cornersAt = [&](std::size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    std::vector<std::array<int, 3>> triangles;
    while (left.size() >= 3) {
        // Without any ear the last corner goes, so that even a broken outline ends the loop.
        std::size_t ear = 0;
        while (ear + 1 < left.size() && !IsEar(polygon, left, cornersAt(ear))) ++ear;
        // `left` holds indices into the whole outline, so they stay valid as corners go. One
        // corner goes with each triangle: five points give three triangles.
        triangles.push_back(cornersAt(ear));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    return triangles;
}

}  // namespace lanternfall
