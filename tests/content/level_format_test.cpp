/*
 * Edits the workshop level to provoke one error or one change in a fight, builds the listed levels
 * to probe their floors, walls and paths, and builds places with their props. Load is the way into
 * a level: it restarts, installs the content and builds the level as a scene, so rays and bodies
 * meet the colliders of the level loaded last. Expected heights and lines come from that level's
 * plan, which is thus held against what physics and terrain report.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "content/content.h"
#include "content/data/assets.h"
#include "content/data/kept.h"
#include "content/levels/level.h"
#include "content/levels/level_plan.h"
#include "content/scenery/scenery.h"
#include "core/layers.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/draw_list.h"
#include "platform/physics/colliders.h"
#include "platform/scene/scene_object.h"
#include "support/engine_test.h"

namespace lanternfall {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class LevelFormatTest : public EngineTest {
protected:
    // `read` is called inside the scene load, so a mistake found in parsing leaves Load the same
    // way as one found in building. The reference points into the running level: copy out what
    // must outlast the next Load.
    const LevelPlan& Load(const std::function<DataNode()>& read) {
        Restart();
        InstallContent("assets");
        LoadScene("level under test", [&] { BuildLevel(read()); });
        return *RunningLevel::Instance->Plan;
    }

    // Opens the assets itself because the names are needed before the first Load. An ASSERT inside
    // `check` returns from `check` alone, so after a failing level the next is still tried.
    void ForEveryLevel(const std::function<void(const LevelPlan&)>& check) {
        Assets::Open("assets");
        for (const std::string& name : Assets::List("levels")) {
            SCOPED_TRACE(name);
            check(Load([&] { return Assets::Read("levels/" + name + ".json"); }));
        }
    }
};

// Replaces the first occurrence only, so `before` must single out its spot and match the file's
// spacing. If it is absent, find gives npos and replace throws std::out_of_range, which is not the
// DataError expected, so an outdated passage fails its case.
DataNode WorkshopWith(const std::string& before, const std::string& after) {
    std::ifstream file("assets/levels/workshop.json");
    std::string text{std::istreambuf_iterator<char>(file), {}};
    return DataNode::Parse(text.replace(text.find(before), before.size(), after), "workshop.json");
}

TEST_F(LevelFormatTest, RefusesALevelThatBreaksARule) {
    const struct {
        const char* Before;
        const char* After;
        // Where the message must put the mistake, counted from zero: zones[0][0].props[1][0] is
        // the first entry of the second prop in the first area of the first zone.
        const char* Place;
        const char* Expected;
    } cases[] = {
        {R"("gorge")", R"("moon")", "place", "places/moon.json"},
        {R"(["barrel")", R"(["barel")", "zones[0][0].props[1][0]", "barel"},
        {"3 swordsman", "3 ninja", "rounds[1][0]", "two_swords"},
        {R"("opens": "yard")", R"("opens": "garden")", "props[0].opens", "yard"},
        {R"("shows": ["fire"])", R"("shows": ["smoke"])", "shows[0]", "of a prop"},
        {R"([0, 35], "y": 1)", R"([0, 35], "y": 4)", "zones[1][0]", "under 20 degrees"},
        {R"("at": [57, 85])", R"("at": [57, 78])", "zones[3][2]", "2 m of path"},
        {R"("at": [46, 60])", R"("at": [22, 56])", "zones[3]", "\"ledge\""},
        {"[[0, 44]]", "[[0, 44], [7, 44], [7, 15], [16, 15]]", "zones[1][2].path", "\"yard\""},
        {R"("at": [0, 35])", R"("at": [0, 28.6])", "zones[1]", "expected"},
        {R"("at": [3, 3])", R"("at": [9, 3])", "fight.enemies[1]", "open ground"},
        {R"("at": [2, 1], "opens")", R"("at": [0, -3.5], "opens")", "zones[0][0].props[0]", "a place to stand"},
        {R"(["barrel", -2.5, 1])", R"(["barrel", 0, 0])", "zones[0][0]", "the player's start"},
        {R"("opens": "yard")", R"("opens": "end")", "props[0].opens", "lever's zone"},
        {R"("opens": "dock")", R"("opens": "den")", "zones[1][1].props[0]", "before its gate"},
        {R"(, "opens": "dock")", "", "zones[1][1].fight", "cannot be left out"},
        {R"("at": [57, 85], "y": 2, "radius": 3,)",
         R"("at": [64, 55], "y": 2, "radius": 3, "path": {"via": [[57, 58]]},)", "zones[3]", "expected"},
        {R"("radius": 5.5, "fight": {"enemies": ["peasant_weak"]})", R"("radius": 5.5)", "zones[3][2]",
         "a fight in the last zone"},
        {R"("radius": 5.5,)", R"("radius": 5.5, "path": {"by": "lift"},)", "zones[3][1].path",
         "without fights"},
        {R"("size": [12, 10])", R"("size": [12, 6])", "zones[0][1].fight", "the camera sees"},
        {R"(["torii", 0, 0.5])", R"(["farmhouse", 4, -6.5])", "zones[3][2].props[0]",
         "does not hide the player"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { Load([&] { return WorkshopWith(fault.Before, fault.After); }); },
                    ThrowsMessage<DataError>(
                        AllOf(HasSubstr("workshop.json"), HasSubstr(fault.Place), HasSubstr(fault.Expected))))
            << fault.After;
    }
}

TEST_F(LevelFormatTest, AFightBetweenALeverAndItsGateReopensItsWayIn) {
    // Returns the fight by value, since the next call loads another level. Passing "yard" swaps
    // the text for itself, which makes the unedited level the baseline.
    const auto fightWhenLeverOpens = [&](const std::string& area) {
        return Load([&] { return WorkshopWith(R"("opens": "yard")", R"("opens": ")" + area + "\""); })
            .Areas[1]
            .Fights[0];
    };
    EXPECT_EQ(fightWhenLeverOpens("yard").StaysShut.size(), 1u);
    EXPECT_EQ(fightWhenLeverOpens("fork").StaysShut.size(), 0u);
    EXPECT_EQ(fightWhenLeverOpens("fork").Reopens.size(), 2u);
}

TEST_F(LevelFormatTest, GroundAndSceneryLieAtTheHeightOfEveryFloor) {
    ForEveryLevel([](const LevelPlan& plan) {
        const Terrain terrain(plan.Land);
        RandomSource random(1);
        for (const Floor& floor : plan.Land.Floors.Floors()) {
            const Patch box = Patch::Around(floor.Outline);
            for (int i = 0; i < 150; ++i) {
                const Vector2 point = box.Centre + Vector2{box.Size.x * random.Range(-0.5f, 0.5f),
                                                           box.Size.y * random.Range(-0.5f, 0.5f)};
                // The box also covers ground outside the outline or on other floors; such points
                // are dropped, so fewer than 150 may be tested. The comparison is by address, so
                // `floor` must stay a reference into the plan: a copy would never match.
                if (plan.Land.Floors.FloorAt(point) != &floor) continue;
                SCOPED_TRACE(::testing::Message() << point.x << ", " << point.y);
                const float height = floor.HeightNear(point);
                // Starts 2 m above the planned height and reaches 4 m, so ground up to 2 m too low
                // is reported as a wrong height rather than a miss.
                const auto hit = Physics::Raycast(AtHeight(point, height + 2), Vector3::Down(), 4, kGroundMask);
                ASSERT_TRUE(hit);
                ASSERT_NEAR(hit->Point.y, height, 0.12f);
                const float seen = terrain.At(point).value().Height;
                // The drawn ground may neither cover the floor by 0.12 m nor lie 0.25 m or more
                // below it: a floor at 2 m needs terrain between 1.75 and 2.12. Raised styles are
                // spared the lower limit.
                ASSERT_LT(seen, height + 0.12f);
                ASSERT_TRUE(floor.Style->Raised || seen > height - 0.25f) << seen;
            }
        }
    });
}

TEST_F(LevelFormatTest, WallsKeepABodyOnTheFloors) {
    ForEveryLevel([](const LevelPlan& plan) {
        CharacterBody& body = SceneObject::Create("Probe").Add<CharacterBody>();
        RandomSource random(2);
        for (const RouteStep& step : plan.Route) {
            body.GetTransform().SetPosition(step.At);
            // Each dash goes on from where the last one ended, up to 15 x 0.6 = 9 m, so the body
            // is driven against walls from many directions. The place is checked after a whole
            // dash, not after each stride.
            for (int dash = 0; dash < 12; ++dash) {
                const Vector3 stride =
                    Quaternion::FromYaw(random.Range(0.0f, 360.0f)) * Vector3{0, -0.5f, 0.6f};
                for (int i = 0; i < 15; ++i) body.Move(stride);
                const Vector3 at = body.GetTransform().Position();
                ASSERT_GT(plan.Land.Floors.Clearance(OnMap(at)), 0.3f) << at.x << ", " << at.z;
            }
        }
    });
}

/// A line parallel to a path, run from `Span.x` to `Span.y` metres along it, from the floor at `Heights.x` to
/// the floor at `Heights.y`.
struct Lane {
    std::vector<Vector2> Line;
    Vector2 Span;
    Vector2 Heights;

    static Lane Along(const LevelPlan& plan, const Area& to, float offset) {
        const Way& way = to.Approach;
        Lane lane{Shifted(way.Line, offset), {}, {plan.Areas[way.From].Centre.y, to.Centre.y}};
        // At turns a shifted line differs in length from the way's own, so the end is measured
        // back from the line's end. If the way is 20 m long and arrives at 17, a shifted line of
        // 21 m ends its lane at 21 - 3 + 0.5 = 18.5.
        lane.Span = {way.Leaves - 0.5f, LengthOf(lane.Line) - (LengthOf(way.Line) - way.Arrives) + 0.5f};
        return lane;
    }
    Lane Reversed() const {
        const float length = LengthOf(Line);
        // Distances now count from the other end, so the ends of the span trade places too: on a
        // 20 m line, 2 to 18.5 becomes 1.5 to 18.
        return {{Line.rbegin(), Line.rend()}, {length - Span.y, length - Span.x}, {Heights.y, Heights.x}};
    }
    Vector3 End() const { return AtHeight(StationAt(Line, Span.y).At, Heights.y); }
};

/// Where a body that runs along the lane is at each quarter second. It moves as the fighters do: lifted a
/// little, its stride pressed down, and a stride that leaves the ground taken back.
std::vector<Vector3> RunAlong(CharacterBody& body, const Lane& lane, int framesPerSecond) {
    // The player's run.
    constexpr float kSpeed = 5.5f;
    constexpr float kLift = 1;
    constexpr float kFall = 9;
    const float delta = 1.0f / framesPerSecond;
    Transform& transform = body.GetTransform();
    transform.SetPosition(AtHeight(StationAt(lane.Line, lane.Span.x).At, lane.Heights.x));
    std::vector<Vector3> places;
    // The time for the lane at full speed plus half a second, in quarters rounded up: 11 m takes 2
    // s, which gives 10. The count does not depend on the frame rate, so runs at different rates
    // can be compared index by index.
    const int quarters = CeilToInt(((lane.Span.y - lane.Span.x) / kSpeed + 0.5f) * 4);
    for (int frame = 1; frame <= quarters * framesPerSecond / 4; ++frame) {
        // Worked out from the frame number, not by adding strides, so the next stride makes up for
        // one taken back. The cap holds the goal at the lane's end during the spare time.
        const float distance = std::min(lane.Span.x + kSpeed * delta * frame, lane.Span.y);
        const Vector2 goal = StationAt(lane.Line, distance).At;
        const Vector3 before = transform.Position();
        transform.SetPosition(before + Vector3::Up() * (kLift * delta));
        // `before` was noted ahead of the lift, so going back to it undoes the lift as well as the
        // stride.
        if (!body.Move(AtHeight(goal - OnMap(before), -kFall * delta)).Below) transform.SetPosition(before);
        // Needs a frame rate divisible by four: 20, 60 and 144 give a sample every 5, 15 and 36
        // frames.
        if (frame % (framesPerSecond / 4) == 0) places.push_back(transform.Position());
    }
    return places;
}

TEST_F(LevelFormatTest, ABodyRunsEveryPathBothWaysAlikeAtEveryRate) {
    // Blockers are switched off first, or a shut gate could stop the runner. That loop relies on
    // Find passing over inactive objects; otherwise it would not end.
    ForEveryLevel([](const LevelPlan& plan) {
        while (SceneObject* gate = SceneObject::Find("GateBlocker")) gate->SetActive(false);
        CharacterBody& body = SceneObject::Create("Runner").Add<CharacterBody>();
        for (const Area& area : plan.Areas) {
            // A negative From marks an area with no other area to come from, and Lane::Along would
            // use it as an index.
            if (area.Approach.From < 0 || area.Approach.By != Way::Kind::Path) continue;
            // The outer lanes pass a little clear of the walls.
            const float side = area.Approach.Surface.Width / 2 - 0.55f;
            for (const float offset : {-side, 0.0f, side}) {
                const Lane forth = Lane::Along(plan, area, offset);
                for (const Lane& lane : {forth, forth.Reversed()}) {
                    SCOPED_TRACE(::testing::Message() << area.Name << ", " << offset << " m to the right, from "
                                                      << lane.Heights.x << " m up");
                    // The run at 60 is the yardstick for the other rates, so it must itself stop
                    // within 3 cm of the lane's end.
                    const std::vector<Vector3> at60 = RunAlong(body, lane, 60);
                    EXPECT_TRUE(IsNear(at60.back(), lane.End(), 0.03f));
                    for (const int framesPerSecond : {20, 144}) {
                        const std::vector<Vector3> places = RunAlong(body, lane, framesPerSecond);
                        for (std::size_t i = 0; i < places.size(); ++i)
                            ASSERT_TRUE(IsNear(places[i], at60[i], 0.05f))
                                << framesPerSecond << " fps, " << i << " / 4 s";
                    }
                }
            }
        }
    });
}

TEST_F(LevelFormatTest, EveryPlaceBuildsEveryPropAndAStage) {
    InstallContent("assets");
    for (const char* name : {"terraces", "gorge", "fortress", "summit"}) {
        const DataNode stage = DataNode::Parse(
            R"({"radius": 10, "floors": [{"line": [[0, -9], [0, 9]], "width": 3}], "props": [["brazier", 2, 0]], "place": ")" +
                std::string(name) + "\"}",
            name);
        Place place(stage);
        for (const std::string& prop : place.Props.Names())
            EXPECT_NO_THROW(place.Props.Require(prop, stage)) << prop;
        LoadScene(name, [&] {
            Camera& camera = SceneObject::Create("Camera").Add<Camera>();
            camera.GetTransform().SetPosition({0, 2, -8});
            BuildStage(ReadStage(stage), &camera);
        });
        RunFrames();
        EXPECT_GT(GetEngine().GetDrawList().Meshes.size(), 4u) << name;
        EXPECT_EQ(GetEngine().GetDrawList().Passes.at(0).Background, place.Sky.Fog);
    }
}

TEST_F(LevelFormatTest, APropThatPlacesReadAlikeIsReadOnceForTheCheckWithItsExtentButNoFacets) {
    Assets::Open("assets");
    const PropSources sources{.Files = Kept<DataNode>(&Assets::Read),
                              .Reads = std::make_shared<PropReads>(),
                              .Places = std::make_shared<std::map<const void*, std::shared_ptr<Place>>>()};
    const auto user = [](const char* place) {
        return DataNode::Parse(R"({"place": ")" + std::string(place) + "\"}", place);
    };
    const DataNode gorge = user("gorge");
    Place built(gorge);
    Place checked(gorge, sources);
    Place other(user("fortress"), sources);
    const Prop& read = built.Props.Require("brazier", gorge);
    const Prop& shared = checked.Props.Require("brazier", gorge);
    // The same address, not merely equal content, shows that the second place took the prop
    // already read.
    EXPECT_EQ(&other.Props.Require("brazier", gorge), &shared);
    EXPECT_FALSE(read.Body.Facets.empty());
    EXPECT_TRUE(shared.Body.Facets.empty());
    EXPECT_TRUE(IsNear(shared.Extent.Size, read.Extent.Size));
    EXPECT_TRUE(IsNear(shared.Extent.High(), read.Extent.High()));
}

/// The height of the ground a body would stand on, from above.
float GroundUnder(Vector2 point, float near) {
    const auto hit = Physics::Raycast(AtHeight(point, near + 2), Vector3::Down(), 4, kGroundMask);
    // A miss becomes a height far from the expected one, so the caller's EXPECT_NEAR fails and
    // prints -100.
    return hit ? hit->Point.y : -100;
}

TEST_F(LevelFormatTest, AtEveryTurnOfAPathTheGroundLiesAsDrawnOnTheLandingAndTheRampsBeyond) {
    ForEveryLevel([](const LevelPlan& plan) {
        for (const Area& area : plan.Areas) {
            if (area.Approach.From < 0 || area.Approach.By != Way::Kind::Path) continue;
            const Floor& path = area.Approach.Surface;
            const std::vector<Vector3>& spine = path.Spine;
            // Where feet can reach, short of the walls.
            const float reach = path.Width / 2 - 0.3f;
            for (std::size_t i = 1; i + 1 < spine.size(); ++i) {
                const Vector2 in = OnMap(spine[i] - spine[i - 1]).Normalized();
                const Vector2 out = OnMap(spine[i + 1] - spine[i]).Normalized();
                // A cosine above 0.9998 means a bend of less than about 1.15 degrees, which is not
                // treated as a turn.
                if (Dot(in, out) > 0.9998f) continue;
                SCOPED_TRACE(::testing::Message()
                             << area.Name << ", the turn at " << spine[i].x << ", " << spine[i].z);
                // The mitre line, where the two legs' ground meet.
                const Vector2 line = RightOf(in + out).Normalized();
                // Stretched by one over the cosine of half the turn, so that `across` counts
                // metres square to either leg. At a right angle, 1 m across lies 1.41 m along the
                // mitre.
                const Vector2 mitre = line / Dot(RightOf(in), line);
                for (const float across : {-reach, -reach / 2, 0.0f, reach / 2, reach}) {
                    const Vector2 point = OnMap(spine[i]) + mitre * across;
                    EXPECT_NEAR(GroundUnder(point, spine[i].y), spine[i].y, 0.01f)
                        << across << " m to the right";
                }
                // The ramps that start where the landing on either side of the turn ends.
                for (const auto& [landing, beyond] : {std::pair{i + 1, i + 2}, std::pair{i - 1, i - 2}}) {
                    // At the first turn i - 2 wraps to a huge unsigned value, so one bounds test
                    // covers both ends of the spine; it must come before the indexing. Equal
                    // heights mean there is no ramp.
                    if (beyond >= spine.size() || spine[beyond].y == spine[landing].y) continue;
                    const Vector2 start = OnMap(spine[landing]);
                    const Vector2 onto = OnMap(spine[beyond]) - start;
                    for (const float along : {0.1f, 0.3f, 0.6f, 1.0f}) {
                        for (const float across : {-reach, -reach / 2, 0.0f, reach / 2, reach}) {
                            // Capped for ramps shorter than the probe: on one of 0.5 m, 0.6 m
                            // along would be a share of 1.2, past its end.
                            const float share = std::min(along / onto.Length(), 1.0f);
                            const Vector2 point = start + onto * share + RightOf(onto).Normalized() * across;
                            // The climb is even along the map: from 2 m to 3 m over a length of 4
                            // m, 1 m along is a share of 0.25 and a height of 2.25.
                            const float height = Lerp(spine[landing].y, spine[beyond].y, share);
                            EXPECT_NEAR(GroundUnder(point, height), height, 0.01f)
                                << along << " m onto the ramp, " << across << " m to its right";
                        }
                    }
                }
            }
        }
    });
}

}  // namespace
}  // namespace lanternfall
