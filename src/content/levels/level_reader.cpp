/*
 * Reads a level's data node into its plan and refuses whatever breaks the format, reporting the
 * failure on the node at fault. Areas are read zone by zone in order of play, and each joins the
 * plan only once it is complete, so its path can start only in an area read before it. What may
 * refer to any area or prop, such as what a lever opens, shows or hides, is linked after all of
 * them are known. The plan under construction is the state that these steps share.
 */
#include "content/levels/level_reader.h"

#include <algorithm>

#include "content/data/assets.h"
#include "content/levels/level_plan.h"
#include "content/levels/ways.h"

namespace lanternfall {
namespace {

// The failure messages below spell these four limits out as text, so a changed limit needs its
// message changed too.
constexpr std::size_t kMostAreas = 40;
constexpr std::size_t kMostInARound = 12;
constexpr std::size_t kMostRounds = 40;
constexpr float kLongestSide = 320;

constexpr std::pair<std::string_view, E_EnemyType> kEnemies[] = {
    {"peasant_weak", E_EnemyType::PeasantLow},     {"peasant", E_EnemyType::Peasant},
    {"swordsman_weak", E_EnemyType::SwordsManLow}, {"swordsman", E_EnemyType::SwordsMan},
    {"two_swords", E_EnemyType::TwoSwordsMan},     {"bowman", E_EnemyType::Bowman},
    {"mini_boss", E_EnemyType::MiniBoss01},        {"orochi", E_EnemyType::BossOrochi},
};

/// Reads "peasant" or "3 peasant".
std::vector<Fight::Enemy> ReadTroop(const DataNode& troop) {
    std::string_view name = troop.Text();
    // Only a single digit from 1 to 9 followed by a space is a count. "3 peasant" gives 3 and
    // leaves "peasant", while "12 peasant" stays whole, matches no enemy and is refused.
    const bool counted = name.size() > 2 && name[0] >= '1' && name[0] <= '9' && name[1] == ' ';
    const std::size_t count = counted ? name[0] - '0' : 1;
    if (counted) name.remove_prefix(2);
    std::vector<std::string_view> names;
    for (const auto& enemy : kEnemies) {
        // Builds `count` equal enemies with default delay and entrance, which the options of an
        // entry may replace afterwards.
        if (enemy.first == name)
            return {count,
                    {.Type = enemy.second, .Delay = 0.3f, .Entrance = Fight::kEntrances[0], .Source = troop}};
        names.push_back(enemy.first);
    }
    troop.FailOneOf(names);
}

// Enemies that appear at once may depend on the difficulty and choose an entrance; those of rounds
// may have a delay or be important. Options left out keep the defaults from `ReadTroop`, and an
// entry's options go to every enemy of its troop.
void ReadEnemyOptions(Fight::Enemy& enemy, const DataNode& data, Vector2 centre, bool onePerPoint) {
    if (onePerPoint) {
        data.AllowOnly({"type", "at", "from", "entrance"});
    } else {
        data.AllowOnly({"type", "at", "delay", "important"});
    }
    using enum E_GameDifficulty;
    if (data["from"])
        enemy.From =
            data["from"].Choice<E_GameDifficulty>({{"easy", Easy}, {"normal", Normal}, {"hard", Hard}});
    if (data["entrance"])
        enemy.Entrance = data["entrance"].Choice<const char*>(
            {{"rise", Fight::kEntrances[0]}, {"drop", Fight::kEntrances[1]}, {"none", ""}});
    // The point is relative to the area's centre: with the centre at (10, 20), an "at" of (2, -1)
    // means (12, 19) on the map.
    if (data["at"]) enemy.At = centre + ReadMapPoint(data["at"]);
    if (data["delay"]) enemy.Delay = data["delay"].FloatIn(0, 20);
    enemy.Important = data["important"].Bool(false);
    enemy.Source = data;
}

Fight::Round ReadRound(const DataNode& data, Vector2 centre, bool onePerPoint) {
    // A round that does not wait at all would also ignore the death of an important enemy.
    Fight::Round round{.Wait = 30};
    // A round is either a plain list of enemies, which keeps the defaults, or an object that can
    // also set "wait" and "left".
    if (data.IsObject()) {
        data.AllowOnly({"enemies", "wait", "left"});
        if (data["wait"]) round.Wait = data["wait"].FloatIn(0.5f, 600);
        if (data["left"]) round.Left = data["left"].IntIn(0, kMostInARound);
    }
    for (const DataNode& entry : (data.IsObject() ? data["enemies"] : data).Items()) {
        for (Fight::Enemy& enemy : ReadTroop(entry.IsObject() ? entry["type"] : entry)) {
            if (entry.IsObject()) ReadEnemyOptions(enemy, entry, centre, onePerPoint);
            round.Enemies.push_back(enemy);
        }
    }
    // Counts enemies after the troops are expanded, so "9 peasant" with "4 bowman" makes 13 and is
    // refused.
    if (round.Enemies.empty() || round.Enemies.size() > kMostInARound) data.Fail("from 1 to 12 enemies");
    return round;
}

Fight ReadFight(const DataNode& data, Vector2 centre) {
    data.AllowOnly({"enemies", "rounds"});
    Fight fight{.OnePerPoint = !data["rounds"], .Source = data};
    // The two negations are equal when both keys are present or both are missing, so exactly one
    // of them passes.
    if (!data["enemies"] == !data["rounds"]) data.Fail("either \"enemies\" or \"rounds\"");
    if (fight.OnePerPoint) fight.Rounds.push_back(ReadRound(data["enemies"], centre, true));
    for (const DataNode& round : data["rounds"].Items())
        fight.Rounds.push_back(ReadRound(round, centre, false));
    if (fight.Rounds.empty() || fight.Rounds.size() > kMostRounds) data["rounds"].Fail("from 1 to 40 rounds");
    return fight;
}

Vector3 ReadCameraOffset(const DataNode& camera) {
    // A single number scales the default offset: 0.6 gives (0, 8.76, -6.72). A full offset may be
    // no longer than the default at the largest scale, 1.3.
    if (!camera.IsList()) return kCameraOffset * camera.FloatIn(0.6f, 1.3f);
    const Vector3 offset = camera.Vec3();
    if (offset.y < 4 || offset.z > -3 || offset.Length() > kCameraOffset.Length() * 1.3f) {
        camera.Fail("an offset at least 4 m up, 3 m south and within 23 m");
    }
    return offset;
}

int AreaNamed(const LevelPlan& plan, const DataNode& name) {
    std::vector<std::string_view> names;
    for (const Area& area : plan.Areas) {
        // `names` holds one entry for each area already passed, so its size is the index of the
        // current one. While areas are being read, the search covers only the earlier ones.
        if (area.Name == name.Text()) return static_cast<int>(names.size());
        names.push_back(area.Name);
    }
    name.FailOneOf(names);
}

int StartOfApproach(const LevelPlan& plan, const Area& area) {
    const DataNode from = area.Source["path"]["from"];
    if (from && !area.Side) from.Fail("\"from\" only on the path to a side area");
    // Without "from", the path continues from the last area that is not a side area. After a main
    // area 0 and its side area 1, the next main area starts from 0.
    const int start = from ? AreaNamed(plan, from) : static_cast<int>(&plan.LastArea() - plan.Areas.data());
    if (area.Side && plan.Areas[start].Zone != area.Zone)
        area.Source.Fail("a side area in the zone that it branches from");
    return start;
}

/// A fight has music of its own, so an area's music would only be cut off.
void ReadMusicAndHint(Area& area, const DataNode& data) {
    if (const DataNode music = data["music"]) {
        if (!area.Fights.empty()) music.Fail("no \"music\" in the area of a fight, which has its own");
        if (music.Text() != "none") Assets::Require(music, "music/", music.Text(), ".ogg");
        area.Music = music.Text();
    }
    if (data["hint"]) area.Hint = data["hint"].Text();
    area.HintKeys = data["keys"].Text("");
}

void ReadProps(LevelPlan& plan, const Area& area) {
    // Props from this index on are the ones that this area adds; earlier ones already have their
    // fixtures or belong to no area.
    const std::size_t first = plan.Land.Props.size();
    plan.Land.AddProps(area.Source["props"], OnMap(area.Centre));
    for (std::size_t i = first; i < plan.Land.Props.size(); ++i) {
        if (plan.Land.Props[i].Model->Kind == Prop::Role::Scenery) continue;
        // The area is not in the plan yet, so the current number of areas is the index that it
        // will get. This holds only while props are read before the area is added.
        plan.Fixtures.push_back({.Prop = static_cast<int>(i), .Area = static_cast<int>(plan.Areas.size())});
    }
}

// The zone being read is added to the plan after its areas, so the number of zones so far is this
// area's zone index.
Area ReadArea(LevelPlan& plan, const DataNode& data) {
    data.AllowOnly({"name", "at", "y", "radius", "size", "turn", "outline", "floor", "edge", "side", "path",
                    "fight", "dojo", "spawn", "props", "camera", "music", "hint", "keys"});
    Area area{.Name = data["name"].Text(),
              .Centre = AtHeight(ReadMapPoint(data["at"]), data["y"] ? data["y"].FloatIn(-30, 40) : 0),
              .Zone = static_cast<int>(plan.Zones.size()),
              .Side = data["side"].Bool(false),
              .Source = data};
    // Paths and levers refer to areas by name and take the first match, so a second area of the
    // same name could never be reached by it.
    if (std::any_of(plan.Areas.begin(), plan.Areas.end(),
                    [&](const Area& other) { return other.Name == area.Name; })) {
        data["name"].Fail("a name that no other area has");
    }
    area.Surface = {.Outline = ReadOutline(data), .Height = area.Centre.y};
    if (DepthInside(area.Surface.Outline, OnMap(area.Centre)) < 1.5f)
        data.Fail("an area that reaches 1.5 m around its \"at\"");
    plan.Land.Style(area.Surface, data);
    if (data["camera"]) area.CameraOffset = ReadCameraOffset(data["camera"]);
    if (data["fight"]) area.Fights.push_back(ReadFight(data["fight"], OnMap(area.Centre)));
    for (const DataNode& round : data["dojo"].Items())
        area.Fights.push_back(ReadFight(round, OnMap(area.Centre)));
    // Only the first area has no approach. Refusing "side" on it also guarantees that `LastArea`
    // finds something for every later one.
    if (!plan.Areas.empty()) {
        area.Approach = ReadWay(plan, StartOfApproach(plan, area), area);
    } else if (area.Side || data["path"] || data["fight"]) {
        data.Fail("a first area without \"side\", \"path\" or \"fight\"");
    }
    // Comes after the fights are read, because it refuses music where there is one.
    ReadMusicAndHint(area, data);
    ReadProps(plan, area);
    return area;
}

void ReadZones(LevelPlan& plan) {
    for (const DataNode& zone : plan.Source["zones"].Items()) {
        if (zone.Items().empty()) zone.Fail("a list of areas");
        for (const DataNode& data : zone.Items()) {
            Area area = ReadArea(plan, data);
            plan.Areas.push_back(std::move(area));
            if (plan.Areas.size() > kMostAreas) zone.Fail("at most 40 areas in all");
        }
        plan.Zones.emplace_back();
    }
    if (plan.Zones.empty()) plan.Source["zones"].Fail("a list of zones");
}

void ReadDojo(LevelPlan& plan) {
    for (const Area& area : plan.Areas) {
        const DataNode rounds = area.Source["dojo"];
        // An empty "dojo" list leaves the area without fights and is refused here as well.
        if (rounds && (plan.Areas.size() > 1 || area.Source["fight"] || area.Fights.empty()))
            rounds.Fail("rounds in the only area of its level");
    }
    // The first area exists, since `ReadZones` refuses a level without zones and a zone without
    // areas.
    plan.IsDojo = static_cast<bool>(plan.Areas[0].Source["dojo"]);
}

void JoinFloors(LevelPlan& plan) {
    std::vector<Floor> floors;
    for (const Area& area : plan.Areas) {
        floors.push_back(area.Surface);
        // Only a path adds ground of its own between two areas.
        if (area.Approach.Surface.IsPath()) floors.push_back(area.Approach.Surface);
    }
    plan.Land.Floors = Ground(std::move(floors));
    const Vector2 size = plan.Land.Floors.Extent().Size;
    if (size.x + size.y > kLongestSide)
        plan.Source["zones"].Fail("a level whose width and length add up to at most 320 m");
}

/// Names of props written with a "name", which a lever's use shows or hides.
std::vector<std::string> ReadNamedProps(const LevelPlan& plan, const DataNode& names) {
    std::vector<std::string> read;
    for (const DataNode& name : names.Items()) {
        const auto named = [&](const PlacedProp& prop) { return prop.Name == name.Text(); };
        if (std::none_of(plan.Land.Props.begin(), plan.Land.Props.end(), named))
            name.Fail("the \"name\" of a prop");
        read.push_back(name.Text());
    }
    return read;
}

/// The fades in and out of a cut scene take 1.5 s, so a shorter one would never show its last key.
std::vector<Fixture::CameraKey> ReadCameraKeys(const DataNode& keys) {
    std::vector<Fixture::CameraKey> read;
    for (const DataNode& key : keys.Items()) {
        key.AllowOnly({"t", "look", "from"});
        const Vector2 look = ReadMapPoint(key["look"]);
        // Keys must be in order of time, at least 0.1 s apart and no later than 8 s. Keys at 0 and
        // 1.5 s pass, while 0 and 1.4 s are too short in all.
        const float earliest = read.empty() ? 0 : read.back().Time + 0.1f;
        read.push_back(
            {key["t"].FloatIn(earliest, 8), look, key["from"].Vec3In(-100, 100, kCameraOffset * 0.9f)});
    }
    if (read.empty() || read.back().Time < 1.5f)
        keys.Fail("keys over at least 1.5 s, for the fades take the rest");
    return read;
}

/// What the use of a lever, a touch or a trip shows, hides and lets the camera look at.
void ReadUse(const LevelPlan& plan, Fixture& fixture) {
    const PlacedProp& prop = plan.PropOf(fixture);
    const Prop::Role role = prop.Model->Kind;
    // The options for showing, hiding and cut scenes are not read for these roles.
    if (role == Prop::Role::Breakable || role == Prop::Role::Struck || role == Prop::Role::Hazard) return;
    fixture.Shows = ReadNamedProps(plan, prop.Option("shows"));
    fixture.Hides = ReadNamedProps(plan, prop.Option("hides"));
    const DataNode cutscene = prop.Option("cutscene");
    if (!cutscene) return;
    // "gate" stands for an empty list of keys, which means a look at the gate, and it works only
    // for a fixture that opens an area. Anything else is read as a list of keys.
    const bool atGate = cutscene.IsText() && cutscene.Text() == "gate" && fixture.Opens >= 0;
    fixture.Cutscene = atGate ? std::vector<Fixture::CameraKey>{} : ReadCameraKeys(cutscene);
}

// Runs once all areas and props are known, so a lever may open an area that comes after its own.
void LinkProps(LevelPlan& plan, std::size_t looseProps) {
    for (std::size_t i = 0; i < plan.Land.Props.size(); ++i) {
        PlacedProp& prop = plan.Land.Props[i];
        const Prop::Role role = prop.Model->Kind;
        // The first `looseProps` props were there before any area was read, so they have no
        // fixture and a role would have no effect.
        if (role != Prop::Role::Scenery && i < looseProps)
            prop.Source.Fail("a prop with a role among the props of an area");
        if (role != Prop::Role::Scenery && prop.Option("name"))
            prop.Option("name").Fail("a name only on a prop without a role");
        if (role != Prop::Role::Lever && prop.Option("opens"))
            prop.Option("opens").Fail("\"opens\" only on a lever");
        // Marks the props that can change during play: breakables, and named ones, which a use can
        // show or hide.
        prop.Separate = role == Prop::Role::Breakable || prop.Option("name");
    }
    for (Fixture& fixture : plan.Fixtures) {
        // Must be set before `ReadUse`, which checks it to accept "gate" as a cut scene.
        if (const DataNode opens = plan.PropOf(fixture).Option("opens")) fixture.Opens = AreaNamed(plan, opens);
        ReadUse(plan, fixture);
    }
}

/// Code builds these in every level, as they are needed.
void ReadKit(LevelPlan& plan) {
    for (const char* kit : kKitProps) {
        const DataNode place = plan.Source["place"];
        // Checked before any area is read, and reported on "place" because the fault lies in the
        // chosen place rather than in a prop of the level.
        if (!plan.Land.Setting->Props.Has(kit))
            place.Fail("a place whose props have \"" + std::string(kit) + "\", which every level builds");
        plan.Land.Setting->Props.Require(kit, place);
    }
}

}  // namespace

void ReadLevel(LevelPlan& plan) {
    plan.Source.AllowOnly({"place", "look", "next", "last", "zones", "lands", "lines", "props"});
    ReadKit(plan);
    // Must be counted before `ReadZones`, which appends the props of the areas to the same list.
    const std::size_t looseProps = plan.Land.Props.size();
    ReadZones(plan);
    ReadDojo(plan);
    // A dojo has no next scene to read, so this has to follow `ReadDojo`. Every other level must
    // name one.
    if (!plan.IsDojo) plan.Next = plan.Source["next"].Text();
    plan.IsLast = plan.Source["last"].Bool(false);
    JoinFloors(plan);
    LinkProps(plan, looseProps);
}

}  // namespace lanternfall
