/*
 * Turns a level plan into the objects that run it: zones with their player spawns, spawners with
 * their points, barriers, the exit and the enemy pools. `BuildZones` takes one of two routes, a
 * dojo or a story level; both register zones through `CreateZone` and fill spawners through
 * `FillSpawner`. In a story level the zones must exist before the fights and the exit, which find
 * theirs through `level.Zones`. Pool sizes come from the plan alone, not from the spawners that
 * were built.
 */
#include <algorithm>

#include "content/data/assets.h"
#include "content/levels/level_colliders.h"
#include "content/levels/level_parts.h"
#include "game/game_zone.h"
#include "game/game_zone_dojo.h"
#include "game/load_next_level.h"
#include "game/mission.h"
#include "game/spawn_point.h"
#include "game/spawn_zone.h"
#include "game/world/pad_lock.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/scene/scene_object.h"

namespace lanternfall {
namespace {

// Rounds wait for a free enemy, so more than this many of a type never need to exist.
constexpr int kLargestPool = 9;
constexpr int kBodiesPerCut = 2;

// The point takes its height from the area and turns toward the far end of the approach. An area
// with no way into it (`From` below zero) has its points face its centre instead.
SpawnPointEnemy& CreatePoint(SceneObject& parent, const Area& area, Vector2 at) {
    SceneObject& object = parent.CreateChild("EnemySpawn");
    const Way& way = area.Approach;
    const Vector3 threat = way.From < 0 ? area.Centre : way.FarEnd().At;
    object.GetTransform().SetPosition(AtHeight(at, area.Centre.y));
    object.GetTransform().SetRotation(Quaternion::FromYaw(YawOf(OnMap(threat) - at)));
    return object.Add<SpawnPointEnemy>();
}

// Only the first round is read. Enemies without a place of their own take `fight.Points` in order,
// so there must be at least as many points as such enemies: `free` is not checked against the end.
void AddOnePerPoint(Spawner& spawner, SceneObject& parent, const Area& area, const Fight& fight) {
    auto free = fight.Points.begin();
    for (const Fight::Enemy& enemy : fight.Rounds[0].Enemies) {
        SpawnPointEnemy& point = CreatePoint(parent, area, enemy.At ? *enemy.At : *free++);
        point.EnemyType = enemy.Type;
        point.Difficulty = enemy.From;
        spawner.SpawnPoints.push_back(&point);
        if (enemy.Entrance.empty()) continue;
        // The clip carries just the name of the entrance; it gets no tracks here.
        auto entrance = std::make_shared<AnimationClip>();
        entrance->Name = enemy.Entrance;
        point.SpawnAnimation = entrance;
    }
}

/// Gives the spawner its points and returns its rounds.
std::vector<Spawner::RoundInfo> FillSpawner(Spawner& spawner, SceneObject& parent, const Area& area,
                                            const Fight& fight) {
    // Here the points themselves say which enemy they bring, so there are no rounds to return.
    if (fight.OnePerPoint) {
        AddOnePerPoint(spawner, parent, area, fight);
        return {};
    }
    for (const Vector2 point : fight.Points) spawner.SpawnPoints.push_back(&CreatePoint(parent, area, point));
    std::vector<Spawner::RoundInfo> rounds;
    for (const Fight::Round& round : fight.Rounds) {
        rounds.push_back({.SpawnDelay = round.Wait, .MinEnemiesFomLastRound = round.Left});
        for (const Fight::Enemy& enemy : round.Enemies) {
            auto& spawns = rounds.back().Spawns;
            spawns.push_back(
                {.EnemyType = enemy.Type, .SpawnDelay = enemy.Delay, .WhenKilledStopSpawn = enemy.Important});
            // A point made for one enemy stays out of `spawner.SpawnPoints`, which holds the
            // shared ones.
            if (enemy.At) spawns.back().SpawnPoint = {&CreatePoint(parent, area, *enemy.At)};
        }
    }
    return rounds;
}

// `Path` must match the name of the mesh object that `CreatePadLock` makes, for the track finds
// what it moves by that name.
Ref<AnimationClip> BarrierClip(std::string name, float from, float to, float seconds, Ease ease) {
    auto clip = std::make_shared<AnimationClip>();
    clip->Name = std::move(name);
    clip->Length = seconds;
    clip->Tracks = {{.Path = "Bars"}};
    clip->Tracks[0].Position.Add(0, {0, from, 0});
    clip->Tracks[0].Position.Add(seconds, {0, to, 0}, ease);
    return clip;
}

/// Barriers that shoot up out of the ground.
PadLock* CreatePadLock(const LevelParts& level, SceneObject& zone, const std::vector<Doorway>& doorways) {
    // A fight without such doorways gets a null lock, so `LockIn` and `LockOut` may both be null.
    if (doorways.empty()) return nullptr;
    SceneObject& object = zone.CreateChild("PadLock");
    SceneObject& collision = object.CreateChild("Collision");
    MeshBuilder bars;
    for (const Doorway& doorway : doorways) {
        // All bars go into one mesh, so a single track moves them together, while each doorway
        // keeps a collision box of its own.
        bars.Append(level.SpanDoorway(doorway, "barrier"));
        CreateUprightBox("Barrier", &collision, {OnMap(doorway.At), {doorway.Width + 0.4f, 0.3f}, doorway.Yaw},
                         doorway.At.y, false);
    }
    CreateMeshObject("Bars", bars.Build(), &object);
    object.Add<AudioSource>().Spatial = false;
    auto& animation = object.Add<Animation>();
    auto& lock = object.Add<PadLock>();
    // The bars are built standing at height 0, so this offset hides them: a barrier 1.5 m high
    // sinks to -1.8, its top 0.3 m under the ground.
    const float sunk = -level.Kit("barrier").Height() - 0.3f;
    lock.Collision = &collision;
    animation.AddClip(lock.AnimON = BarrierClip("close", sunk, 0, 0.3f, Ease::Out));
    animation.AddClip(lock.AnimOFF = BarrierClip("open", 0, sunk, 0.7f, Ease::In));
    lock.SoundOn = Assets::Sound("gate_close");
    lock.SoundOff = Assets::Sound("gate_open");
    return &lock;
}

// `area.Zone` is an index into `level.Zones`, so the zones must be there already. The trigger
// volumes and spawn points belong to the fight's object, but the two locks hang directly under the
// zone.
void AddFight(const LevelParts& level, const Area& area, const Fight& fight) {
    GameZone& zone = *level.Zones[area.Zone];
    SceneObject& object = zone.Object().CreateChild("Fight " + area.Name);
    for (const Patch& volume : fight.Volumes) AddUprightBox(object, volume, area.Centre.y, true);
    auto& spawner = object.Add<SpawnZone>();
    spawner.SpawnRounds = FillSpawner(spawner, object, area, fight);
    spawner.LockIn = CreatePadLock(level, zone.Object(), fight.StaysShut);
    spawner.LockOut = CreatePadLock(level, zone.Object(), fight.Reopens);
    zone.SpawnZones.push_back(&spawner);
}

// Both kinds of level make their zones here. The zone is also entered in the mission's list, in
// the order of the calls.
template <class Kind>
Kind& CreateZone(const LevelParts& level, const Zone& plan) {
    // The number is the count before this zone is added, so the first is "Zone 0".
    SceneObject& object = SceneObject::Create("Zone " + std::to_string(level.Mission->GameZones.size()));
    // The spawn faces north, for the camera's offset turns with it.
    SceneObject& spawn = object.CreateChild("PlayerSpawn");
    spawn.GetTransform().SetPosition(plan.Spawn);
    auto& zone = object.Add<Kind>();
    zone.PlayerSpawn = &spawn.Add<SpawnPointPlayer>();
    level.Mission->GameZones.push_back(&zone);
    return zone;
}

// A dojo uses just the first zone and the first area of the plan. Each fight of that area becomes
// one `DojoRound`, which is a spawner itself, with its own points and inner rounds. `level.Zones`
// is not filled on this route.
void BuildDojo(const LevelParts& level) {
    auto& dojo = CreateZone<GameZoneDojo>(level, level.Plan.Zones[0]);
    const Area& arena = level.Plan.Areas[0];
    for (const Fight& fight : arena.Fights) {
        DojoRound& round = dojo.Rounds.emplace_back();
        // `round` refers into `dojo.Rounds`, so it must not be used after the next `emplace_back`.
        round.SpawnRounds = FillSpawner(round, dojo.Object(), arena, fight);
    }
    dojo.AudioDojoStart = Assets::Sound("dojo_start");
    dojo.AudioDojoEnd = Assets::Sound("dojo_end");
}

// The exit stands in the middle of the last area, under no zone, and the last zone holds the
// pointer to it. That needs `level.Zones` to be filled.
void BuildExit(const LevelParts& level) {
    const Vector3 at = level.Plan.LastArea().Centre;
    SceneObject& object = CreateUprightBox("Exit", nullptr, {OnMap(at), {2.4f, 2.4f}}, at.y, true);
    CreateProp(level.Kit("exit"), &object);
    auto& exit = object.Add<LoadNextLevel>();
    exit.NextLevel = level.Plan.Next;
    exit.LastMission = level.Plan.IsLast;
    // This comes after the prop is attached, so that the prop is switched off along with the box.
    object.SetActiveRecursively(false);
    level.Zones.back()->LoadNextLevel = &exit;
}

void BuildStoryZones(LevelParts& level) {
    for (const Zone& plan : level.Plan.Zones) {
        // Zones are added in the order of the plan, which is what makes `area.Zone` the right
        // index later.
        GameZone& zone = *level.Zones.emplace_back(&CreateZone<GameZone>(level, plan));
        for (const Zone::Box& volume : plan.Volumes)
            AddUprightBox(zone.Object(), volume.Ground, volume.Height, true);
    }
    for (const Area& area : level.Plan.Areas) {
        for (const Fight& fight : area.Fights) AddFight(level, area, fight);
    }
    BuildExit(level);
}

// The size for a type is the largest need of any one fight, not the sum over fights, but within a
// fight all rounds count together. If a first fight has 4 of a type and a later one 6, the pool
// grows from 4 to 7; a later one with 12 gives 9, or 13 if it is `OnePerPoint`, since then they
// are not spread over rounds and the cap does not apply.
std::map<E_EnemyType, int> PoolSizes(const LevelPlan& plan) {
    std::map<E_EnemyType, int> sizes;
    for (const Area& area : plan.Areas) {
        for (const Fight& fight : area.Fights) {
            std::map<E_EnemyType, int> counts;
            for (const Fight::Round& round : fight.Rounds) {
                for (const Fight::Enemy& enemy : round.Enemies) ++counts[enemy.Type];
            }
            // Enemies of the fight before may still lie on the ground.
            for (const auto& [type, count] : counts) {
                // This must be asked before `sizes[type]` below, which would insert the type.
                const int spare = sizes.contains(type) ? 1 : 0;
                sizes[type] = std::max(
                    sizes[type], fight.OnePerPoint ? count + spare : std::min(count + spare, kLargestPool));
            }
        }
    }
    return sizes;
}

void AddPools(const LevelPlan& plan, Mission& mission) {
    for (const auto& [type, size] : PoolSizes(plan)) {
        mission.HumansCache.push_back({.EnemyType = type, .MaxCount = size});
        // These two types get an enemy pool but no `DeadBodies` entry. Other types get at most two
        // bodies, or one if the pool holds one enemy.
        if (type == E_EnemyType::MiniBoss01 || type == E_EnemyType::BossOrochi) continue;
        mission.DeadBodies.push_back({.EnemyType = type, .MaxCount = std::min(size, kBodiesPerCut)});
    }
}

}  // namespace

void BuildZones(LevelParts& level) {
    if (level.Plan.IsDojo) {
        BuildDojo(level);
    } else {
        BuildStoryZones(level);
    }
    AddPools(level.Plan, *level.Mission);
}

}  // namespace lanternfall
