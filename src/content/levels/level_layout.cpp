/*
 * Checks a level plan and fills in what follows from it: obstacles, hazards, zone volumes with
 * their spawns, the places and gates of fights, and the route through the level. LayOutLevel runs
 * the steps over one shared plan, and later steps read what earlier ones stored; obstacles and
 * hazards, for instance, are listed before any ground is tested for room. A broken rule is
 * reported through Fail on the data node that caused it, in words that say what was expected
 * there. Most tests are plane geometry on outlines, on boxes around them and on distances along a
 * way.
 */
#include "content/levels/level_layout.h"

#include <algorithm>

#include "content/levels/level_plan.h"

namespace lanternfall {
namespace {

using Role = Prop::Role;

// Room asked for around a place where the player stands, and the margin by which volumes are
// widened before they are tested against floors.
constexpr float kPlayerRoom = 0.45f;
// Enough for the largest enemy.
constexpr float kEnemyRoom = 1.3f;
// What the camera shows most of, and what a crowd fits into.
constexpr Vector2 kLargestFight{22, 18};
// Applies to the shorter side of the area's box.
constexpr float kSmallestFight = 7;
// A fight starts once the player is this far in, so that its gates never close on him.
constexpr float kPastTheGate = 2.2f;
// How far a zone's volumes reach beyond the box of each of its areas.
constexpr float kZoneMargin = 1;
// How far before the end of its path a zone's spawn lies.
constexpr float kSpawnBeforeArea = 1.2f;
// The number aimed for in an ordinary fight; three are enough for the plan to pass.
constexpr std::size_t kUsualPoints = 7;

std::string Quoted(const Area& area) { return "\"" + area.Name + "\""; }

int CountOf(const LevelPlan& plan) { return static_cast<int>(plan.Areas.size()); }

// A negative From marks an area that no other leads to, so its approach counts as no path whatever
// its kind.
bool IsPath(const Way& way) { return way.From >= 0 && way.By == Way::Kind::Path; }

bool IsInside(const std::vector<Patch>& patches, Vector2 point) {
    return std::any_of(patches.begin(), patches.end(),
                       [&](const Patch& patch) { return Contains(patch.Outline(), point); });
}

/// Whether the outline comes onto the way between two distances along it. A station further than half the way's
/// width from the outline's bounds can do neither, which spares most of the tests.
bool Covers(const Polygon& outline, const Way& way, float from, float to) {
    // The outline needs at least one point, since the bounds start from the first.
    Vector2 low = outline[0];
    Vector2 high = outline[0];
    for (const Vector2 point : outline) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    const float reach = way.Surface.Width / 2 + 0.01f;
    // Samples every half metre, backwards from the far end: from 2 to 4.2 it tests 4.2, 3.7, 3.2,
    // 2.7 and 2.2. A range whose start lies past its end gives false.
    for (float at = to; at >= from; at -= 0.5f) {
        const Station station = StationAt(way.Line, at);
        const Vector2 point = station.At;
        if (point.x < low.x - reach || point.x > high.x + reach || point.y < low.y - reach ||
            point.y > high.y + reach)
            continue;
        // The line across the way catches an edge that cuts in from one side only. The test of the
        // middle catches an outline so wide that the whole line lies inside and crosses no edge.
        const Vector2 side = RightOf(station.Along) * (way.Surface.Width / 2);
        if (Contains(outline, station.At) || !Crossings(outline, station.At - side, station.At + side).empty())
            return true;
    }
    return false;
}

/// Whether the outline touches the area or its approach.
bool Reaches(const Polygon& outline, const Area& area) {
    // An approach whose surface is no path has no floor to touch, so only the area itself counts
    // then.
    const Way& way = area.Approach;
    return Overlap(outline, area.Surface.Outline) ||
           (way.Surface.IsPath() && Covers(outline, way, way.Leaves, way.Arrives));
}

void RequireOpen(const LevelPlan& plan, const Area& area, Vector2 point, float room, const DataNode& source,
                 const std::string& what) {
    // Being open is not enough: the point must also lie in this very area, for the open ground of
    // a neighbour or of a path would pass the first test.
    if (plan.IsOpen(point, room) && Contains(area.Surface.Outline, point)) return;
    source.Fail(what + " on the open ground of " + Quoted(area) + ", clear of walls, props and hazards");
}

/// Floors that touch anywhere but at the ends of a path would make a step or a short cut.
void CheckFloorsKeepApart(const LevelPlan& plan) {
    for (int i = 0; i < CountOf(plan); ++i) {
        const Area& area = plan.Areas[i];
        const Way& way = area.Approach;
        for (int k = 0; k < CountOf(plan); ++k) {
            const Area& other = plan.Areas[k];
            const Way& otherWay = other.Approach;
            // Overlap works both ways, so each pair of areas is tested once, with the later one
            // reported.
            if (k < i && Overlap(area.Surface.Outline, other.Surface.Outline))
                area.Source["at"].Fail("an area apart from " + Quoted(other));
            if (k == i || !way.Surface.IsPath()) continue;
            // The area that the path starts from is exempt, as the two must meet there; the path's
            // own area was skipped above. Only the stretch between leaving the one and arriving in
            // the other is tested.
            const bool onArea = k != way.From && Covers(other.Surface.Outline, way, way.Leaves, way.Arrives);
            const bool onPath =
                otherWay.Surface.IsPath() && Covers(otherWay.Surface.Outline, way, way.Leaves, way.Arrives);
            if (onArea || onPath)
                way.Source.Fail("a path that keeps clear of " + Quoted(other) + " and of the path to it");
        }
    }
}

void ListObstacles(LevelPlan& plan) {
    for (const PlacedProp& prop : plan.Land.Props) {
        const Patch footprint = prop.Footprint();
        // Clearance is negative off the floors. A footprint of 2 by 2 m has half a diagonal of
        // about 1.41 m, so it is dropped once its centre is that far out, where no corner can
        // reach the floor. A size of 0 means that the prop is not solid.
        if (footprint.Size.x > 0 && plan.Land.Floors.Clearance(prop.At) > -footprint.Size.Length() / 2)
            plan.Obstacles.push_back(footprint);
        // Hazards are listed wherever they stand, with their scaled reach, and a solid one is in
        // both lists.
        if (prop.Model->Kind == Role::Hazard)
            plan.Hazards.push_back({prop.At, prop.Model->Reach * prop.Scale, prop.Yaw});
    }
}

void CheckFixture(const LevelPlan& plan, const Fixture& fixture) {
    const PlacedProp& prop = plan.PropOf(fixture);
    const Area& area = plan.Areas[fixture.Area];
    const Role role = prop.Model->Kind;
    // Only these two kinds have the user stand at their entry; a trip goes off by its reach.
    if (role == Role::Lever || role == Role::Touch)
        RequireOpen(plan, area, plan.EntryOf(fixture), kPlayerRoom, prop.Source, "a place to stand before it");
    // The prop's middle may lie up to 1 m off the floor, as with something set into a wall.
    if (role != Role::Trip && plan.Land.Floors.Clearance(prop.At) < -1)
        prop.Source.Fail("a prop within the player's reach");
    if (plan.IsDojo && role != Role::Hazard) prop.Source.Fail("no prop with a role in the dojo but hazards");
    if (fixture.Opens < 0) return;
    // Entering a zone switches off the one before it, levers included. A lever must therefore
    // share the zone in which the path behind its gate starts.
    const Way& gated = plan.Areas[fixture.Opens].Approach;
    if (!IsPath(gated) || plan.Areas[gated.From].Zone != area.Zone)
        prop.Option("opens").Fail("an area whose path starts in the lever's zone");
    for (const Fixture& other : plan.Fixtures) {
        // Fixtures are told apart by address, so the one passed in must be an element of the
        // plan's own list and not a copy.
        if (other.Opens == fixture.Opens && &other != &fixture)
            prop.Option("opens").Fail("an area that no other lever opens");
    }
}

/// A lever that the player might leave behind on entering the area, although its gate lies ahead.
const Fixture* LeverLeftBehind(const LevelPlan& plan, int area) {
    for (const Fixture& lever : plan.Fixtures) {
        // IsBeyond counts an area as beyond itself. With areas 0 to 3 in a row and a lever in 0
        // that opens 3, the lever is found for areas 1 and 2. It is not found for 0, where it
        // stands, nor for 3, whose gate is already passed.
        if (lever.Opens >= 0 && !plan.IsBeyond(lever.Area, area) &&
            plan.IsBeyond(plan.Areas[lever.Opens].Approach.From, area))
            return &lever;
    }
    return nullptr;
}

void CheckRide(const LevelPlan& plan, int index) {
    const Area& area = plan.Areas[index];
    const Way& way = area.Approach;
    // Both ends of a lift need the room of the largest enemy, while a teleport makes do with 1 m.
    const float room = way.By == Way::Kind::Lift ? kEnemyRoom : 1;
    RequireOpen(plan, plan.Areas[way.From], way.Line[0], room, way.Source, "its start");
    RequireOpen(plan, area, way.Line[1], room, way.Source, "its end");
    // Matters for two rides in a row: the player must not land on the start of the next one.
    const Way& before = plan.Areas[way.From].Approach;
    if (before.By != Way::Kind::Path && Distance(before.Line[1], way.Line[0]) < 3)
        way.Source.Fail("a start 3 m from where the player arrives");
    if (const Fixture* lever = LeverLeftBehind(plan, index))
        plan.PropOf(*lever).Source.Fail("a lever on the same side of a teleport or a lift as its gate");
}

/// Each new point lies as far as it can from the way in and from the points before it.
void SpreadPoints(const LevelPlan& plan, const Area& area, Fight& fight, Vector2 entrance) {
    // The y of a candidate is a score and not a height: its distance to the nearest of the
    // entrance and the points chosen so far.
    std::vector<Vector3> candidates;
    const Patch box = Patch::Around(area.Surface.Outline);
    // Lays a grid of 1 m over the area's box; the tests below drop what is too near the edge, the
    // entrance or an obstacle.
    for (float z = -box.Size.y / 2; z < box.Size.y / 2; ++z) {
        for (float x = -box.Size.x / 2; x < box.Size.x / 2; ++x) {
            const Vector2 point = box.Centre + Vector2{x, z};
            if (DepthInside(area.Surface.Outline, point) < 1.7f || Distance(point, entrance) < 3.5f ||
                !plan.IsOpen(point, kEnemyRoom))
                continue;
            candidates.push_back(AtHeight(point, Distance(point, entrance)));
        }
    }
    // With one enemy to a point, exactly as many points are needed as the first round has enemies.
    // Otherwise the search goes on to seven but is content with three.
    const std::size_t needed = fight.OnePerPoint ? fight.Rounds[0].Enemies.size() : 3;
    while (fight.Points.size() < (fight.OnePerPoint ? needed : kUsualPoints)) {
        const auto best = std::max_element(candidates.begin(), candidates.end(),
                                           [](Vector3 a, Vector3 b) { return a.y < b.y; });
        // Stops when nothing is left, or when even the best candidate is within 1 m of a point
        // already taken.
        if (best == candidates.end() || best->y < 1) break;
        const Vector2 point = fight.Points.emplace_back(OnMap(*best));
        // A candidate 9 m from the entrance and 4 m from the new point drops to 4. The chosen
        // candidate drops to 0 and so cannot be chosen again.
        for (Vector3& candidate : candidates)
            candidate.y = std::min(candidate.y, Distance(OnMap(candidate), point));
    }
    if (fight.Points.size() < needed) fight.Source.Fail("more open ground for its enemies to appear on");
}

// The entrance is the point that enemies keep away from: just past the gate in a level, the
// player's spawn in the dojo.
void PlaceEnemies(const LevelPlan& plan, const Area& area, Fight& fight, Vector2 entrance) {
    const Vector2 size = Patch::Around(area.Surface.Outline).Size;
    if (size.x > kLargestFight.x || size.y > kLargestFight.y || std::min(size.x, size.y) < kSmallestFight) {
        fight.Source.Fail("a fight in an area of 7 x 7 to 22 x 18 m, which the camera sees most of");
    }
    for (const Fight::Round& round : fight.Rounds) {
        for (const Fight::Enemy& enemy : round.Enemies) {
            // A place given by hand needs less room than the points spread below, which are picked
            // to fit the largest enemy.
            if (enemy.At) RequireOpen(plan, area, *enemy.At, 0.8f, enemy.Source, "a point");
        }
    }
    SpreadPoints(plan, area, fight, entrance);
}

/// The parts of the area's box that lie past the gate, in each of the directions that do not lead back out.
std::vector<Patch> VolumesPast(const LevelPlan& plan, int index) {
    const Area& area = plan.Areas[index];
    const Doorway gate = area.Approach.FarEnd();
    const Patch box = Patch::Around(area.Surface.Outline);
    std::vector<Patch> volumes;
    for (const Vector2 axis : {Vector2{0, 1}, Vector2{0, -1}, Vector2{1, 0}, Vector2{-1, 0}}) {
        const Vector2 along{std::abs(axis.x), std::abs(axis.y)};
        // Takes whichever side of the gate lies further along the axis, so that the whole gateway
        // is behind the start. In a box 16 m deep around z = 0, with the gate at z = -8 and the
        // axis (0, 1), the start is -5.8.
        const float start =
            std::max(Dot(gate.Point(-1) - box.Centre, axis), Dot(gate.Point(1) - box.Centre, axis)) +
            kPastTheGate;
        // How much of the box is cut away from the gate's side. A start of -5.8 in a depth of 16 m
        // cuts 2.2, so the volume runs from -5.8 to 8. Facing back out, the cut exceeds the depth
        // and the volume is dropped below.
        const float cut = std::max(0.0f, start + Dot(box.Size, along) / 2);
        const Patch volume{box.Centre + axis * (cut / 2), box.Size - along * cut};
        bool usable = Dot(volume.Size, along) > 0.5f;
        for (int k = 0; k < CountOf(plan) && usable; ++k) {
            // Widened by the player's room, so that he cannot touch the volume while his middle is
            // still on other ground.
            const Polygon outline = volume.Grown(kPlayerRoom).Outline();
            if (k == index)
                usable = !Covers(outline, area.Approach, area.Approach.Leaves, area.Approach.Arrives);
            // Areas beyond this one may be touched, as they are reached only through it. This area
            // counts as beyond itself, so the result of the test above stands and its own floor
            // does not rule the volume out.
            if (!plan.IsBeyond(k, index)) usable = !Reaches(outline, plan.Areas[k]);
        }
        if (usable) volumes.push_back(volume);
    }
    return volumes;
}

// Uses the area's first fight only. Its ways out reopen after the fight. The way in reopens too if
// the player has to go back, because the area is a side area or because a lever for a gate ahead
// still lies behind him; otherwise it stays shut.
void LayOutFight(LevelPlan& plan, int index) {
    Area& area = plan.Areas[index];
    Fight& fight = area.Fights[0];
    const Doorway wayIn = area.Approach.FarEnd();
    PlaceEnemies(plan, area, fight, wayIn.Point(0, kPastTheGate));
    fight.Volumes = VolumesPast(plan, index);
    if (!IsInside(fight.Volumes, OnMap(area.Centre)))
        fight.Source.Fail("an area whose centre is 3 m past its way in, and apart from the ground before it");
    (area.Side || LeverLeftBehind(plan, index) ? fight.Reopens : fight.StaysShut).push_back(wayIn);
    for (const Area& next : plan.Areas) {
        if (next.Approach.From != index) continue;
        const Doorway wayOut = fight.Reopens.emplace_back(next.Approach.NearEnd());
        // Tests two points 1.8 m inside the way out, 0.7 m to either side of its middle, so that
        // nobody can get to the doorway past the volumes.
        if (!IsInside(fight.Volumes, wayOut.Point(-0.7f, -1.8f)) ||
            !IsInside(fight.Volumes, wayOut.Point(0.7f, -1.8f))) {
            next.Approach.Source.Fail("a path that leaves " + Quoted(area) +
                                      " further from its way in, or the fight could be skipped");
        }
    }
}

// A lever in the side area itself counts as well, but not one that merely opens another side area.
bool OpensTheRoute(const LevelPlan& plan, int sideArea) {
    return std::any_of(plan.Fixtures.begin(), plan.Fixtures.end(), [&](const Fixture& lever) {
        return lever.Opens >= 0 && !plan.Areas[lever.Opens].Side && plan.IsBeyond(lever.Area, sideArea);
    });
}

void LayOutFights(LevelPlan& plan) {
    for (int i = 0; i < CountOf(plan); ++i) {
        const Area& area = plan.Areas[i];
        if (area.Fights.empty()) continue;
        // A zone opens the next only when all its fights are won.
        if (area.Side && !OpensTheRoute(plan, i))
            area.Fights[0].Source.Fail(
                "a lever here or beyond that opens the main way, so that this fight cannot be left out");
        LayOutFight(plan, i);
    }
    const Area& last = plan.LastArea();
    // The fight need not be in the last area, only in its zone.
    const auto fightsInLastZone = [&](const Area& area) {
        return area.Zone == last.Zone && !area.Fights.empty();
    };
    if (!last.Fights.empty()) last.Source["fight"].Fail("an area for the exit after the last fight");
    if (std::none_of(plan.Areas.begin(), plan.Areas.end(), fightsInLastZone))
        last.Source.Fail("a fight in the last zone, whose end opens the exit");
    RequireOpen(plan, last, OnMap(last.Centre), 1, last.Source["at"], "the exit, at the centre,");
}

// There are three cases. Without a given spawn, an area at the end of a path is entered on the
// path itself: an arrival at 12 m gives 10.8 m. A given spawn is an offset from the area's centre,
// which also serves the first area with an offset of zero. After a ride it is the point of
// arrival.
Vector3 SpawnOf(const LevelPlan& plan, const Area& first) {
    const Way& way = first.Approach;
    const DataNode given = first.Source["spawn"];
    if (!given && IsPath(way)) {
        const Vector3 spawn = way.PointAt(way.Arrives - kSpawnBeforeArea);
        if (!plan.IsOpen(OnMap(spawn), kPlayerRoom))
            way.Source.Fail("the end of the path clear of props and hazards, for the player to start on");
        return spawn;
    }
    const Vector2 spawn =
        given || way.From < 0 ? OnMap(first.Centre) + given.Vec2In({-250, -250}, {250, 250}, {}) : way.Line[1];
    RequireOpen(plan, first, spawn, kPlayerRoom, first.Source, "the player's start");
    if (!plan.IsDojo && !first.Fights.empty()) given.Fail("no \"spawn\" in the area of a fight");
    return AtHeight(spawn, first.Centre.y);
}

/// A zone that is entered too early switches the one before it off, with its gates and levers.
void CheckZoneVolume(const LevelPlan& plan, const Patch& volume, const Area& owner) {
    const Polygon outline = volume.Grown(kPlayerRoom).Outline();
    for (const Area& other : plan.Areas) {
        const Way& way = other.Approach;
        // Earlier zones must be clear of the volume with their areas and paths alike. Of later
        // ones only the areas count, since a path to them may well start in this zone.
        const bool earlier = other.Zone < owner.Zone && Reaches(outline, other);
        const bool later = other.Zone > owner.Zone && Overlap(outline, other.Surface.Outline);
        if (earlier || later)
            owner.Source["at"].Fail("an area further from " + Quoted(other) + ", which is in another zone");
        // The first 1.2 m of a path into this zone must stay outside its volume, or the zone would
        // be entered while the player is still leaving the one before.
        const bool leadsIn = other.Zone == owner.Zone && IsPath(way) && plan.Areas[way.From].Zone < owner.Zone;
        if (leadsIn && Covers(outline, way, way.Leaves, way.Leaves + 1.2f))
            way.Source.Fail("a longer path into a new zone, of 5 m or more");
    }
}

void LayOutZones(LevelPlan& plan) {
    for (const Area& area : plan.Areas) {
        Zone& zone = plan.Zones[area.Zone];
        const auto addVolume = [&](Patch volume) {
            CheckZoneVolume(plan, volume, area);
            zone.Volumes.push_back({volume, area.Centre.y});
        };
        // The first area listed for a zone settles where the player starts in it, so the order of
        // the areas matters.
        if (zone.Volumes.empty()) {
            zone.Spawn = SpawnOf(plan, area);
            // A spawn on a path lies 1.2 m before the area, which can be outside the 1 m margin
            // around the area's box. It therefore gets a small volume of its own.
            addVolume(Patch{OnMap(zone.Spawn), {}}.Grown(kZoneMargin));
        } else if (area.Source["spawn"]) {
            area.Source["spawn"].Fail("\"spawn\" only in the first area of a zone");
        }
        addVolume(Patch::Around(area.Surface.Outline).Grown(kZoneMargin));
    }
}

/// Walks the level as a player would who pulls every lever, and so finds a gate that nothing opens in time.
class RouteFinder {
public:
    explicit RouteFinder(LevelPlan& plan) : plan_(plan), closed_(plan.Areas.size()) {
        for (const Fixture& fixture : plan.Fixtures) {
            // One entry for each area is enough, as CheckFixture has already refused a second
            // lever for the same gate.
            if (fixture.Opens >= 0) closed_[fixture.Opens] = &fixture;
        }
    }

    void Visit(int index) {
        const Area& area = plan_.Areas[index];
        Add(area.Fights.empty() ? RouteStep::Kind::Walk : RouteStep::Kind::Fight, area.Centre, area);
        // Comes before any move onwards, since these levers may open the very paths tried next.
        PullLevers(index);
        // Side areas come first, for one of them may hold the lever to the main way. Those without
        // a lever at or beyond them are left out of the route.
        for (const bool side : {true, false}) {
            // Looks only at later indices, which keeps the recursion finite.
            for (int next = index + 1; next < CountOf(plan_); ++next) {
                const Area& ahead = plan_.Areas[next];
                if (ahead.Approach.From == index && ahead.Side == side && (!side || HasLever(next))) GoTo(next);
            }
        }
    }

private:
    void Add(RouteStep::Kind kind, Vector3 at, const Area& area) {
        plan_.Route.push_back({kind, at, area.Zone});
    }

    bool HasLever(int area) const {
        return std::any_of(plan_.Fixtures.begin(), plan_.Fixtures.end(), [&](const Fixture& fixture) {
            return fixture.Opens >= 0 && plan_.IsBeyond(fixture.Area, area);
        });
    }

    void PullLevers(int index) {
        const Area& area = plan_.Areas[index];
        for (const Fixture& fixture : plan_.Fixtures) {
            if (fixture.Area != index || fixture.Opens < 0) continue;
            Add(RouteStep::Kind::Lever, AtHeight(plan_.EntryOf(fixture), area.Centre.y), area);
            // Goes back to the centre after each lever, so that the next step starts from a known
            // place.
            Add(RouteStep::Kind::Walk, area.Centre, area);
            closed_[fixture.Opens] = nullptr;
        }
    }

    void GoTo(int index) {
        // Still set if the walk has not yet come to the lever, which would leave the player before
        // a closed gate.
        if (closed_[index])
            plan_.PropOf(*closed_[index]).Source.Fail("a lever that the player reaches before its gate");
        const Area& area = plan_.Areas[index];
        const Way& way = area.Approach;
        const Area& from = plan_.Areas[way.From];
        // A ride is used at its start, a lift by its lever, and then the walk goes on from the
        // point of arrival. There is no way back over a ride, so the function ends here even for a
        // side area.
        if (way.By != Way::Kind::Path) {
            Add(way.By == Way::Kind::Lift ? RouteStep::Kind::Lever : RouteStep::Kind::Teleport,
                AtHeight(way.Line[0], from.Centre.y), from);
            Add(RouteStep::Kind::Walk, AtHeight(way.Line[1], area.Centre.y), area);
            return Visit(index);
        }
        const std::vector<Vector3> steps = StepsAlong(way);
        // The steps belong to the zone left behind, except for the last, which is already in the
        // new area.
        for (const Vector3 step : steps) Add(RouteStep::Kind::Walk, step, step == steps.back() ? area : from);
        Visit(index);
        if (!area.Side) return;
        // Returns from a side area over the same points in reverse and on to the centre, where
        // Visit carries on with the next area.
        for (auto step = steps.rbegin(); step != steps.rend(); ++step) Add(RouteStep::Kind::Walk, *step, area);
        Add(RouteStep::Kind::Walk, from.Centre, from);
    }

    static std::vector<Vector3> StepsAlong(const Way& way) {
        std::vector<float> distances{way.Leaves};
        float corner = 0;
        for (std::size_t i = 1; i < way.Line.size(); ++i) {
            corner += Distance(way.Line[i - 1], way.Line[i]);
            // Keeps only corners strictly between the two ends. For the line (0, 0), (0, 10), (6,
            // 10), leaving at 3 and arriving at 14, the corners are at 10 and 16, and the
            // distances become 3, 10 and 14.
            if (corner > way.Leaves && corner < way.Arrives) distances.push_back(corner);
        }
        distances.push_back(way.Arrives);
        std::vector<Vector3> steps;
        for (const float distance : distances) steps.push_back(way.PointAt(distance));
        return steps;
    }

    LevelPlan& plan_;
    /// For each area, the lever that has yet to open its approach.
    std::vector<const Fixture*> closed_;
};

}  // namespace

// The order matters: obstacles come before the tests for open ground, zones before the dojo's
// fights, which need the spawn, and the walk before the exit is appended to its route.
void LayOutLevel(LevelPlan& plan) {
    CheckFloorsKeepApart(plan);
    ListObstacles(plan);
    for (const Fixture& fixture : plan.Fixtures) CheckFixture(plan, fixture);
    // Starts at 1 because the first area is where the level begins, so there is no ride to it to
    // check.
    for (int i = 1; i < CountOf(plan); ++i) {
        if (!IsPath(plan.Areas[i].Approach)) CheckRide(plan, i);
    }
    LayOutZones(plan);
    RouteFinder(plan).Visit(0);
    if (plan.IsDojo) {
        // All rounds of the dojo take place in its one area around the player's start, so they
        // need enemy points but neither volumes nor gates.
        for (Fight& round : plan.Areas[0].Fights)
            PlaceEnemies(plan, plan.Areas[0], round, OnMap(plan.Zones[0].Spawn));
    } else {
        LayOutFights(plan);
        plan.Route.push_back({RouteStep::Kind::Exit, plan.LastArea().Centre, plan.LastArea().Zone});
    }
}

}  // namespace lanternfall
