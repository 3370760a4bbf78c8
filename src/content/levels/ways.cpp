/*
 * Works out how one area is reached from another: a walkable path, a lift or a teleport. A path
 * runs from centre to centre; `FindEnds` finds the stretch outside both areas, `RampsOf` picks
 * where that stretch may slope, and `LaySpine` spreads the climb over those ramps. A lift gets a
 * simpler track between two docks, and a teleport only the docks. Plans that cannot work are
 * reported through `Fail` on the data they came from.
 */
#include "content/levels/ways.h"

namespace lanternfall {
namespace {

constexpr float kUsualWidth = 3.4f;
constexpr float kStep = 0.1f;
constexpr float kShortestPath = 2;
// The tangent of 20 degrees.
constexpr float kSteepest = 0.36f;
// An area's ground reaches a little past its outline, so ramps keep away from it.
constexpr float kLanding = 0.7f;
// The cosine of the sharpest turn, about 95 degrees; beyond it the outline would fold.
constexpr float kSharpestTurn = -0.1f;
constexpr float kDockInset = 2.1f;
constexpr float kTrackWidth = 3.2f;

// Tests the whole width of the way at this distance: its middle lies in the area, or the line
// across it cuts the outline.
bool Touches(const Way& way, float distance, const Area& area) {
    const Station station = StationAt(way.Line, distance);
    const Vector2 side = RightOf(station.Along) * (way.Surface.Width / 2);
    return Contains(area.Surface.Outline, station.At) ||
           !Crossings(area.Surface.Outline, station.At - side, station.At + side).empty();
}

void FindEnds(Way& way, const Area& from, const Area& to) {
    way.Arrives = LengthOf(way.Line);
    while (way.Arrives > 0 && Touches(way, way.Arrives, to)) way.Arrives -= kStep;
    while (way.Leaves < way.Arrives && Touches(way, way.Leaves, from)) way.Leaves += kStep;
    if (way.Arrives - way.Leaves < kShortestPath) way.Source.Fail("at least 2 m of path between the two areas");
    // Looks at the open stretch every half metre, for a path that bends back into one of its
    // areas.
    for (float at = way.Leaves; at < way.Arrives; at += 5 * kStep) {
        if (Touches(way, at, from) || Touches(way, at, to))
            way.Source.Fail("a path that meets each of its areas once");
    }
}

/// The stretches of the line that may slope. Corners stay level, or their two sides would meet in a step.
std::vector<Vector2> RampsOf(const Way& way) {
    // There is one entry for each leg, holding the distances along the line where its ramp starts
    // and ends. A leg with no more than 0.5 m to spare gets zeros, so the indices still match the
    // legs.
    std::vector<Vector2> ramps;
    float start = 0;
    float landing = 0;
    for (std::size_t i = 1; i < way.Line.size(); ++i) {
        const Vector2 leg = way.Line[i] - way.Line[i - 1];
        const Vector2 next = i + 1 < way.Line.size() ? way.Line[i + 1] - way.Line[i] : leg;
        const float turn = Dot(leg.Normalized(), next.Normalized());
        if (turn < kSharpestTurn) way.Source.Fail("a path that turns by at most 90 degrees at a time");
        // `turn` is the cosine of the bend, so the root is the tangent of half its angle: a right
        // angle on a path 3.4 m wide takes 1.7 m on each side, plus the margin. The last leg
        // counts as going straight on.
        const float nextLanding =
            way.Surface.Width / 2 * std::sqrt(std::max(0.0f, 1 - turn) / (1 + turn)) + Way::kLandingPastMitre;
        const Vector2 ramp{std::max(start + landing, way.Leaves + kLanding),
                           std::min(start + leg.Length() - nextLanding, way.Arrives - kLanding)};
        ramps.push_back(ramp.y - ramp.x > 0.5f ? ramp : Vector2{});
        start += leg.Length();
        landing = nextLanding;
    }
    return ramps;
}

// All ramps get the same slope, for each takes a share of the climb by its length: with 4 m and 6
// m of ramp, a climb of 2 m splits into 0.8 and 1.2.
void LaySpine(Way& way, float from, float to) {
    const std::vector<Vector2> ramps = RampsOf(way);
    float run = 0;
    for (const Vector2 ramp : ramps) run += ramp.y - ramp.x;
    if (std::abs(to - from) > run * kSteepest) {
        // A climb of 2 m needs 5.6 m of ramp; with only 3 m there, the message asks for 3 more.
        const int missing = CeilToInt(std::abs(to - from) / kSteepest - run);
        way.Source.Fail("a ramp under 20 degrees, which needs " + std::to_string(missing) +
                        " m more of straight path");
    }
    float height = from;
    way.Surface.Spine = {AtHeight(way.Line[0], height)};
    for (std::size_t i = 0; i < ramps.size(); ++i) {
        // A ramp that is left out has zeros, while a real one ends beyond 0. Between equal heights
        // no slope points are needed, and the division by `run` is never reached.
        if (from != to && ramps[i].y > 0) {
            way.Surface.Spine.push_back(AtHeight(StationAt(way.Line, ramps[i].x).At, height));
            height += (to - from) * (ramps[i].y - ramps[i].x) / run;
            way.Surface.Spine.push_back(AtHeight(StationAt(way.Line, ramps[i].y).At, height));
        }
        way.Surface.Spine.push_back(AtHeight(way.Line[i + 1], height));
    }
}

// The path is described by the area it leads to. "via" may add points between the two centres.
void ReadPath(Way& way, const Landscape& land, const Area& from, const Area& to) {
    const DataNode data = to.Source["path"];
    data.AllowOnly({"by", "from", "via", "width", "floor", "edge"});
    way.Line = ReadLine(data["via"], 0);
    way.Line.insert(way.Line.begin(), OnMap(from.Centre));
    way.Line.push_back(OnMap(to.Centre));
    way.Surface.Width = data["width"] ? data["width"].FloatIn(2.2f, 8) : kUsualWidth;
    way.Surface.Outline = Ribbon(way.Line, way.Surface.Width);
    for (const Area* area : {&from, &to}) {
        if (DepthInside(area->Surface.Outline, OnMap(area->Centre)) < way.Surface.Width / 2)
            way.Source.Fail("a path narrower than its areas");
    }
    // The ends must come first, since the ramps are limited by them.
    FindEnds(way, from, to);
    LaySpine(way, from.Centre.y, to.Centre.y);
    if (CrossesItself(way.Surface.Outline))
        way.Source.Fail("a path that does not cross itself, with its turns further apart");
    // This must follow `LaySpine`: `Style` takes a floor for a path only once it has a spine.
    land.Style(way.Surface, data);
}

/// A little inside the area, on the side that faces the other.
Vector2 DockOf(const Area& area, const Area& other, const DataNode& given) {
    const Vector2 centre = OnMap(area.Centre);
    // A given dock is an offset from the centre of the area, not a place on the map.
    if (given) return centre + ReadMapPoint(given);
    const Vector2 toward = (OnMap(other.Centre) - centre).Normalized();
    Vector2 dock = centre;
    // Areas with the same centre have no direction between them; without the first test the loop
    // might never end. In an area too small for the inset the dock stays at the centre.
    while (toward != Vector2{} && DepthInside(area.Surface.Outline, dock + toward * kStep) > kDockInset)
        dock += toward * kStep;
    return dock;
}

// The track is level up to 0.7 m past the first area and again from 0.7 m before the second, with
// a single slope between. It gets no style, so it does not count as walkable.
void LayTrack(Way& way, const Area& from, const Area& to) {
    way.Surface.Width = kTrackWidth;
    way.Surface.Outline = Ribbon(way.Line, kTrackWidth);
    FindEnds(way, from, to);
    way.Surface.Spine = {AtHeight(way.Line[0], from.Centre.y),
                         AtHeight(StationAt(way.Line, way.Leaves + kLanding).At, from.Centre.y),
                         AtHeight(StationAt(way.Line, way.Arrives - kLanding).At, to.Centre.y),
                         AtHeight(way.Line[1], to.Centre.y)};
}

void ReadRide(Way& way, const Area& from, const Area& to) {
    const DataNode data = to.Source["path"];
    data.AllowOnly({"by", "start", "end"});
    if (to.Side) data.Fail("a path to a side area, for a teleport or a lift has no way back");
    if (!from.Fights.empty() || !to.Fights.empty())
        data.Fail("a teleport or a lift between areas without fights, which it would be a way around");
    // The first point is the dock in `from`, the second the dock in `to`. A teleport needs no more
    // than these, so its surface stays empty.
    way.Line = {DockOf(from, to, data["start"]), DockOf(to, from, data["end"])};
    if (way.By == Way::Kind::Lift) LayTrack(way, from, to);
}

}  // namespace

Way ReadWay(const LevelPlan& plan, int from, const Area& to) {
    const DataNode data = to.Source["path"];
    // An area without a "path" has its errors reported at its "at" instead.
    Way way{.From = from, .Source = data ? data : to.Source["at"]};
    if (data["by"])
        way.By = data["by"].Choice<Way::Kind>({{"teleport", Way::Kind::Teleport}, {"lift", Way::Kind::Lift}});
    if (way.By == Way::Kind::Path) {
        ReadPath(way, plan.Land, plan.Areas[from], to);
    } else {
        ReadRide(way, plan.Areas[from], to);
    }
    return way;
}

}  // namespace lanternfall
