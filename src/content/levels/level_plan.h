#pragma once

#include "content/scenery/landscape.h"
#include "game/enemy_type.h"
#include "game/game_enums.h"
#include "platform/scene/component.h"

namespace lanternfall {

/// Where the camera's rig is told to stand, from the player; it keeps nine tenths of this distance.
inline constexpr Vector3 kCameraOffset{0, 14.6f, -11.2f};
inline constexpr float kCameraFieldOfView = 38;
/// The props that code builds in every level from the place's files: barriers and gates with their posts, the
/// exit, teleports, levers and lifts.
inline constexpr const char* kKitProps[] = {"barrier",  "barrier_post", "gate", "gate_post", "exit",
                                            "teleport", "lever",        "lift", "lift_track"};

/// A line across a path that a gate can close.
struct Doorway {
    Vector3 At;
    /// Of the way through it.
    float Yaw = 0;
    float Width = 0;

    /// From -1 at its left end to 1 at its right end, and in metres along the way.
    Vector2 Point(float side, float ahead = 0) const {
        return OnMap(At) + Turned({side * Width / 2, ahead}, Yaw);
    }
};

/// How an area is reached from an earlier one.
struct Way {
    enum class Kind { Path, Teleport, Lift };
    /// How far at least the level ground at a turn reaches past the corner's mitre line before a ramp starts;
    /// the ground laid under a corner may overshoot that line by less than this and stay off the ramp.
    static constexpr float kLandingPastMitre = 0.1f;

    Kind By = Kind::Path;
    /// The earlier area; -1 for the level's first.
    int From = -1;
    /// A path runs from centre to centre, a teleport or a lift from its start to its end.
    std::vector<Vector2> Line;
    Floor Surface;
    /// How far along the line its whole width has left the first area, and is about to meet the second.
    float Leaves = 0;
    float Arrives = 0;
    DataNode Source;

    Vector3 PointAt(float distance) const;
    Doorway DoorwayAt(float distance) const;
    /// A fight's barriers stand at the ends of a path, and a lever's gate just behind the first of them.
    Doorway NearEnd() const { return DoorwayAt(Leaves + 0.2f); }
    Doorway LeverGate() const { return DoorwayAt(Leaves + 1.0f); }
    Doorway FarEnd() const { return DoorwayAt(Arrives - 0.2f); }
};

struct Fight {
    /// The clips that bring an enemy in, rising from the ground or dropping from above; every enemy has both.
    static constexpr const char* kEntrances[] = {"spawnRise", "spawnDrop"};

    struct Enemy {
        E_EnemyType Type = E_EnemyType::None;
        E_GameDifficulty From = E_GameDifficulty::Easy;
        /// Without one, a free point of the fight.
        std::optional<Vector2> At;
        float Delay = 0;
        bool Important = false;
        std::string Entrance;
        DataNode Source;
    };

    struct Round {
        std::vector<Enemy> Enemies;
        float Wait = 0;
        int Left = 0;
    };

    std::vector<Round> Rounds;
    /// Its one round appears at once, each enemy on a point of his own.
    bool OnePerPoint = false;
    DataNode Source;

    std::vector<Vector2> Points;
    /// Together: the area, but for the ground around its way in.
    std::vector<Patch> Volumes;
    std::vector<Doorway> StaysShut;
    std::vector<Doorway> Reopens;
};

struct Area {
    std::string Name;
    Vector3 Centre;
    Floor Surface;
    int Zone = 0;
    /// Off the way from the start to the exit.
    bool Side = false;
    Way Approach;
    /// At most one, but for the dojo, where each is a round.
    std::vector<Fight> Fights;
    std::optional<Vector3> CameraOffset;
    /// The piece that its music volume plays, or "none" for silence.
    std::optional<std::string> Music;
    std::optional<std::string> Hint;
    /// The hint's text on a computer; empty for the same as on a phone.
    std::string HintKeys;
    DataNode Source;
};

struct Zone {
    struct Box {
        Patch Ground;
        float Height = 0;
    };

    Vector3 Spawn;
    /// One around the spawn and one around each area.
    std::vector<Box> Volumes;
};

/// A prop that has a role in the game.
struct Fixture {
    /// One key of a cut scene: the camera looks at a point of the map, from that far and high.
    struct CameraKey {
        float Time = 0;
        Vector2 Look;
        Vector3 From;
    };

    /// Into the landscape's props.
    int Prop = 0;
    int Area = 0;
    /// For a lever: the area whose approach it opens, or -1.
    int Opens = -1;
    /// The names of the props that its use shows and hides.
    std::vector<std::string> Shows;
    std::vector<std::string> Hides;
    /// The cut scene that its use plays: keys, or none for a look at the gate that it opens.
    std::optional<std::vector<CameraKey>> Cutscene;
};

/// One step of the shortest way through a level. Between two steps the straight line keeps to the floors,
/// though not clear of obstacles and hazards.
struct RouteStep {
    /// At a `Lever` the player presses use, which also starts a lift. After a `Teleport` or a lift he is at the
    /// next step.
    enum class Kind { Walk, Fight, Lever, Teleport, Exit };

    Kind Do = Kind::Walk;
    Vector3 At;
    int Zone = 0;
};

/// A level file, read and checked, with all that follows from it. docs/levels.md describes the format.
struct LevelPlan {
    /// Throws `DataError` for a level that breaks a rule.
    explicit LevelPlan(const DataNode& file, const PropSources& sources = {});

    DataNode Source;
    Landscape Land;
    /// In the order of play. Every area's approach starts in an earlier one.
    std::vector<Area> Areas;
    std::vector<Zone> Zones;
    std::vector<Fixture> Fixtures;
    /// Solid props on or beside the floors. Breakables are among them.
    std::vector<Patch> Obstacles;
    std::vector<Patch> Hazards;
    std::vector<RouteStep> Route;
    bool IsDojo = false;
    /// The scene that its exit loads, and whether that ends the story.
    std::string Next;
    bool IsLast = false;

    const PlacedProp& PropOf(const Fixture& fixture) const { return Land.Props[fixture.Prop]; }
    /// Where the player stands to use a lever or to touch something.
    Vector2 EntryOf(const Fixture& fixture) const;
    /// The last area that is not a side area.
    const Area& LastArea() const;
    /// True when the way to `area` leads through `through`, or they are the same.
    bool IsBeyond(int area, int through) const;
    /// True when a body of that radius can stand there, clear of walls, obstacles and hazards. Gates do not
    /// count.
    bool IsOpen(Vector2 point, float radius) const;
};

/// Keeps the plan of the level that is being played, for development tools.
class RunningLevel : public Component {
public:
    static inline Handle<RunningLevel> Instance;

    std::shared_ptr<const LevelPlan> Plan;

    void OnCreate() override { Instance = this; }
};

}  // namespace lanternfall
