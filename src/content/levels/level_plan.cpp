/*
 * Turns a level file into a plan by reading it and then laying it out, and answers geometric
 * questions about the result. Points and doorways along a way are computed on demand from its
 * centre line and its floor. The other queries rely on areas being stored in order of play, with
 * each approach starting in an earlier one.
 */
#include "content/levels/level_plan.h"

#include <algorithm>

#include "content/levels/level_layout.h"
#include "content/levels/level_reader.h"

namespace lanternfall {
namespace {

// Further than any path is wide, even at a corner.
constexpr float kAcross = 30;

// A crossing is a fraction of the probe's length, so 0.1 means 3 m. Without a crossing the
// distance is 0.
float DistanceToSide(const Polygon& outline, Vector2 from, Vector2 direction) {
    const std::vector<float> crossings = Crossings(outline, from, from + direction * kAcross);
    return crossings.empty() ? 0 : crossings.front() * kAcross;
}

}  // namespace

Vector3 Way::PointAt(float distance) const {
    const Vector2 at = StationAt(Line, distance).At;
    return AtHeight(at, Surface.HeightNear(at));
}

Doorway Way::DoorwayAt(float distance) const {
    const Station station = StationAt(Line, distance);
    const Vector2 right = RightOf(station.Along);
    const float toRight = DistanceToSide(Surface.Outline, station.At, right);
    const float toLeft = DistanceToSide(Surface.Outline, station.At, -right);
    // The line need not run down the middle of the path. With 3 m to the right and 1 m to the
    // left, the centre moves 1 m to the right and the width is 4 m.
    return {PointAt(distance) + AtHeight(right * ((toRight - toLeft) / 2), 0), YawOf(station.Along),
            toRight + toLeft};
}

LevelPlan::LevelPlan(const DataNode& file, const PropSources& sources) : Source(file), Land(file, sources) {
    ReadLevel(*this);
    LayOutLevel(*this);
}

Vector2 LevelPlan::EntryOf(const Fixture& fixture) const {
    const PlacedProp& prop = PropOf(fixture);
    return prop.At + Turned(prop.Model->Entry * prop.Scale, prop.Yaw);
}

// Needs one area that is not a side area; the reader ensures it by refusing "side" on the first.
// While areas are still being read, this is the last such area so far.
const Area& LevelPlan::LastArea() const {
    return *std::find_if(Areas.rbegin(), Areas.rend(), [](const Area& area) { return !area.Side; });
}

// Follows the approaches back. Each step lowers the index, so the walk ends at `through` or passes
// below it.
bool LevelPlan::IsBeyond(int area, int through) const {
    while (area > through) area = Areas[area].Approach.From;
    return area == through;
}

bool LevelPlan::IsOpen(Vector2 point, float radius) const {
    // The sum of both sizes bounds the patch's reach, which spares distant patches the outline
    // test. Depth is negative outside, so a point nearer to the outline than `radius` also counts
    // as touching.
    const auto touches = [&](const Patch& patch) {
        const float reach = patch.Size.x + patch.Size.y + radius;
        return (patch.Centre - point).SqrLength() < reach * reach &&
               DepthInside(patch.Outline(), point) > -radius;
    };
    return std::none_of(Obstacles.begin(), Obstacles.end(), touches) &&
           std::none_of(Hazards.begin(), Hazards.end(), touches) && Land.Floors.Clearance(point) >= radius;
}

}  // namespace lanternfall
