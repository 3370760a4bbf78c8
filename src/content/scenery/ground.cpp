/*
 * Joins the floors of a level into one walkable surface and answers questions about height,
 * distance to the border and sight. The constructor puts areas before paths, traces the borders,
 * then notes where they cross a row of north-south lines. `Headroom` reads those crossings, while
 * `Clearance` goes through the borders themselves.
 */
#include "content/scenery/ground.h"

#include <algorithm>
#include <limits>

namespace lanternfall {
namespace {

constexpr float kFar = std::numeric_limits<float>::max();
constexpr float kColumnWidth = 0.5f;
// The player may be hidden up to the belt, and the camera's line of sight climbs this steeply behind him.
constexpr float kHiddenHeight = 1.1f;
constexpr float kSightSlope = 1.28f;

}  // namespace

float Floor::HeightNear(Vector2 point) const {
    // Finds the nearest point on each piece of the spine and takes the height of the closest. An
    // area has no spine and keeps `Height`.
    float nearest = kFar;
    float height = Height;
    for (std::size_t i = 1; i < Spine.size(); ++i) {
        const Vector3 foot =
            Lerp(Spine[i - 1], Spine[i], ShareAlong(point, OnMap(Spine[i - 1]), OnMap(Spine[i])));
        if (const float distance = (OnMap(foot) - point).SqrLength(); distance < nearest) {
            nearest = distance;
            height = foot.y;
        }
    }
    return height;
}

Ground::Ground(std::vector<Floor> floors) : floors_(std::move(floors)) {
    // This must come before the tracing, for borders refer to floors by index and `FloorAt`
    // returns the first match.
    std::stable_partition(floors_.begin(), floors_.end(), [](const Floor& floor) { return !floor.IsPath(); });
    std::vector<Vector2> corners;
    for (const Floor& floor : floors_)
        corners.insert(corners.end(), floor.Outline.begin(), floor.Outline.end());
    if (corners.empty()) return;
    extent_ = Patch::Around(corners);
    // One more than the whole columns, so that the east edge has one too: 10 m gives 21.
    columns_.resize(static_cast<std::size_t>(extent_.Size.x / kColumnWidth) + 1);
    for (std::size_t i = 0; i < floors_.size(); ++i) {
        if (floors_[i].IsWalkable()) TraceBorders(static_cast<int>(i));
    }
    for (const Border& border : borders_) IndexBorder(border);
}

const Floor* Ground::FloorAt(Vector2 point) const {
    for (const Floor& floor : floors_) {
        if (floor.IsWalkable() && Contains(floor.Outline, point)) return &floor;
    }
    return nullptr;
}

float Ground::Clearance(Vector2 point) const {
    float nearest = kFar;
    for (const Border& border : borders_) {
        for (std::size_t i = 1; i < border.Points.size(); ++i) {
            const Vector2 a = border.Points[i - 1];
            const Vector2 b = border.Points[i];
            nearest = std::min(nearest, (Lerp(a, b, ShareAlong(point, a, b)) - point).SqrLength());
        }
    }
    // `nearest` is a squared distance up to here, which saves a root for each piece.
    return FloorAt(point) ? std::sqrt(nearest) : -std::sqrt(nearest);
}

float Ground::Headroom(Vector2 point) const {
    const int column = ColumnOf(point.x);
    if (column < 0 || column >= static_cast<int>(columns_.size())) return kFar;
    float headroom = kFar;
    const Crossing* next = nullptr;
    for (const Crossing& crossing : columns_[column]) {
        if (crossing.z < point.y) continue;
        if (!next || crossing.z < next->z) next = &crossing;
        // A player standing at the crossing hides nothing lower than the sight line toward the
        // camera: 2 m south of a border at height 0, that is 1.1 + 2 * 1.28 = 3.66.
        headroom = std::min(headroom, crossing.Height + kHiddenHeight + (crossing.z - point.y) * kSightSlope);
    }
    // If the next border to the north leads out, the point itself is on walkable ground and the
    // player may stand right there. Crossings are taken at the middle of a column, so `FloorAt`
    // has to confirm it.
    const Floor* floor = next && !next->Enters ? FloorAt(point) : nullptr;
    return floor ? std::min(headroom, floor->HeightNear(point) + kHiddenHeight) : headroom;
}

// Cuts each edge where other walkable floors cross it and keeps the pieces with no floor just
// outside. Neighbouring pieces join into one border, even around corners, until an open piece
// breaks it. A lone square gives one border of five points, the last equal to the first.
void Ground::TraceBorders(int floor) {
    const Polygon& outline = floors_[floor].Outline;
    bool joined = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2 a = outline[i];
        const Vector2 b = outline[(i + 1) % outline.size()];
        std::vector<float> cuts{0, 1};
        for (const Floor& other : floors_) {
            if (&other == &floors_[floor] || !other.IsWalkable()) continue;
            for (const float cut : Crossings(other.Outline, a, b)) cuts.push_back(cut);
        }
        std::sort(cuts.begin(), cuts.end());
        for (std::size_t k = 1; k < cuts.size(); ++k) {
            const Vector2 from = Lerp(a, b, cuts[k - 1]);
            const Vector2 to = Lerp(a, b, cuts[k]);
            if (Distance(from, to) < 0.01f) continue;
            // Probes 1 cm to the right of the piece, which is the outer side, as the floor lies on
            // the left.
            const bool open = FloorAt((from + to) / 2 + RightOf(b - a).Normalized() * 0.01f) != nullptr;
            if (!open && !joined) borders_.push_back({{from}, floor});
            if (!open) borders_.back().Points.push_back(to);
            joined = !open;
        }
    }
}

void Ground::IndexBorder(const Border& border) {
    const float west = extent_.Centre.x - extent_.Size.x / 2;
    for (std::size_t i = 1; i < border.Points.size(); ++i) {
        const Vector2 a = border.Points[i - 1];
        const Vector2 b = border.Points[i];
        const int last = std::min(ColumnOf(std::max(a.x, b.x)), static_cast<int>(columns_.size()) - 1);
        for (int column = std::max(0, ColumnOf(std::min(a.x, b.x))); column <= last; ++column) {
            const float x = west + (column + 0.5f) * kColumnWidth;
            // Skips edges that do not pass the middle of the column. An edge running due north is
            // skipped too, so the division below is never by zero, and a corner exactly on the
            // line is not counted twice.
            if ((a.x > x) == (b.x > x)) continue;
            const Vector2 met = Lerp(a, b, (x - a.x) / (b.x - a.x));
            columns_[column].push_back({met.y, floors_[border.Floor].HeightNear(met), b.x > a.x});
        }
    }
}

int Ground::ColumnOf(float x) const {
    // Rounds down rather than toward zero, so a point just west of the extent gives -1 and not
    // column 0.
    return static_cast<int>(std::floor((x - extent_.Centre.x + extent_.Size.x / 2) / kColumnWidth));
}

}  // namespace lanternfall
