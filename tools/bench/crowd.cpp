/*
 * Sets up the game's own content as one crowded fight and advances it by fixed steps. The
 * constructor registers and loads the scene, lets it run briefly, spawns the enemies and runs on
 * until the fight has settled. Each frame first moves the thumb on the stick and then steps the
 * engine; the frame counter drives both the settling and the thumb's angle, so the input does not
 * depend on the real clock.
 */
#include "bench/crowd.h"

#include "baked_assets.h"
#include "combatants/camera_behaviour.h"
#include "combatants/camera_offset_behaviour.h"
#include "combatants/component_player.h"
#include "content/content.h"
#include "content/levels/level_colliders.h"
#include "content/levels/level_managers.h"
#include "content/screens/game_overlay.h"
#include "content/screens/scene_basics.h"
#include "core/agent.h"
#include "core/layers.h"
#include "core/mission_black_board.h"
#include "game/game_zone.h"
#include "game/mission.h"
#include "game/sound_data_manager.h"
#include "game/spawn_point.h"
#include "platform/audio/audio.h"
#include "platform/graphics/camera.h"
#include "platform/input/input_queue.h"
#include "platform/physics/colliders.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"

namespace lanternfall {
namespace {

constexpr float kFrameSeconds = 1.0f / 60;
constexpr float kFloorSide = 40;
constexpr int kObstacles = 20;
constexpr int kTriggers = 10;
// The pool sizes in BuildMission and the index in SpawnEnemies both count on exactly three types
// here.
constexpr E_EnemyType kMix[] = {E_EnemyType::SwordsMan, E_EnemyType::Peasant, E_EnemyType::TwoSwordsMan};

/// The n-th of `count` points that spiral evenly out from one radius to another.
Vector3 Spiral(int n, int count, float inner, float outer) {
    constexpr float kGoldenAngle = 137.5f;
    // The fraction stays below 1, so the outer radius is never quite reached: the last of 10
    // enemies between 3 and 11 stands at 3 + 8 * 0.9 = 10.2 m.
    const float radius = Lerp(inner, outer, static_cast<float>(n) / static_cast<float>(count));
    return Quaternion::FromYaw(kGoldenAngle * static_cast<float>(n)) * Vector3::Forward() * radius;
}

void BuildFloor() {
    SceneObject& floor = SceneObject::Create("Floor");
    floor.Layer = kGroundLayer;
    auto& slab = floor.Add<BoxCollider>();
    slab.Size = {kFloorSide, 1, kFloorSide};
    slab.Center = {0, -0.5f, 0};
    const auto addBox = [](Vector3 at, Vector2 size, float yaw, bool trigger) {
        CreateUprightBox("Box", nullptr, {{at.x, at.z}, size, yaw}, 0, trigger);
    };
    // Four walls, each 20 m out and turned to run along its side, close the floor off.
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        addBox(Quaternion::FromYaw(yaw) * Vector3::Forward() * (kFloorSide / 2), {kFloorSide, 1}, yaw, false);
    }
    for (int i = 0; i < kObstacles; ++i) addBox(Spiral(i, kObstacles, 5, 17), {1.2f, 1.2f}, 20.0f * i, false);
    // The minus sign mirrors the spiral through the centre, so the triggers do not follow the same
    // arm as the obstacles.
    for (int i = 0; i < kTriggers; ++i) addBox(-Spiral(i, kTriggers, 2, 16), {4, 4}, 0, true);
}

void BuildPlayerAndCamera() {
    SceneObject& player = Resources::Load<Template>("Characters/Player")->Instantiate();
    player.Get<CameraOffsetBehaviour>()->DefaultOffset = {0, 70, -30};
    SceneObject& rig = SceneObject::Create("CameraRig");
    SceneObject& eye = rig.CreateChild("Main Camera");
    auto& camera = eye.Add<Camera>();
    camera.IsMain = true;
    camera.CullingMask = ~MaskOf(kSpriteGuiLayer);
    rig.Add<CameraBehaviour>().Target = &player;
}

void BuildMission(int enemies) {
    auto& bank = SceneObject::Create("SoundBank").Add<SoundDataManager>();
    bank.CalmFilename = bank.ActionFilename = "terraces_action";
    auto& mission = SceneObject::Create("Mission").Add<Mission>();
    mission.Object().Add<MissionBlackBoard>();
    mission.Music = &mission.Object().Add<AudioSource>();
    // Rounds up so that the pools suffice: 10 enemies need 4, 3 and 3 of the types, and each pool
    // gets 10 / 3 + 1 = 4.
    for (const E_EnemyType type : kMix) mission.HumansCache.push_back({type, enemies / 3 + 1});
    auto& zone = SceneObject::Create("Zone").Add<GameZone>();
    zone.PlayerSpawn = &zone.Object().Add<SpawnPointPlayer>();
    mission.GameZones = {&zone};
}

void SpawnEnemies(int count) {
    Transform& point = SceneObject::Create("Point").GetTransform();
    for (int i = 0; i < count; ++i) {
        point.SetPosition(Spiral(i, count, 3, 11));
        // Turns the enemy towards the centre of the floor, where the player's spawn point lies.
        point.LookAt({});
        SceneObject* enemy = Mission::Instance->GetHuman(kMix[i % 3], point);
        Mission::Instance->CurrentGameZone->AddEnemy(*enemy->Get<Agent>());
    }
}

}  // namespace

CrowdScene::CrowdScene(int enemies) {
    constexpr int kFramesToSettle = 300;
    engine_.SetDrawing(false);
    InstallContent(BakedAssets());
    Scenes::Add("crowd", [enemies] {
        AddLastingObjects();
        BuildGui();
        BuildEffects();
        BuildPlayerAndCamera();
        BuildGameOverlay();
        BuildMission(enemies);
        BuildFloor();
    });
    engine_.LoadScene("crowd");
    while (frames_ < kFramesToSettle / 10) Frame();
    // The player is reached only after 30 frames, once the scene is up, and is made invulnerable
    // before there are enemies. Those frames count towards the 300, which leaves 270 for the fight
    // to settle.
    Player::Instance->Owner->BlackBoard.Invulnerable = true;
    SpawnEnemies(enemies);
    while (frames_ < kFramesToSettle) Frame();
}

void CrowdScene::Frame() {
    constexpr float kRadiansASecond = 1.2f;
    const float angle = static_cast<float>(frames_++) * kFrameSeconds * kRadiansASecond;
    const Rect stick = ControlAnchor::Locate(Control::Stick).value();
    // The thumb circles on the stick's rim, half its width from the centre, for a full push. At
    // 1.2 radians a second one turn takes about 5.2 s, or 314 frames.
    const Vector2 thumb = stick.Center() + Vector2{std::sin(angle), std::cos(angle)} * stick.Width / 2;
    engine_.GetInput().Press(0, thumb);
    engine_.GetInput().Move(0, thumb);
    engine_.Frame(kFrameSeconds);
}

int CrowdScene::CountEngaged() const {
    const std::vector<Agent*>& enemies = Mission::Instance->CurrentGameZone->Enemies();
    return static_cast<int>(std::count_if(enemies.begin(), enemies.end(), [](const Agent* enemy) {
        return enemy->IsAlive() && enemy->IsVisible() && enemy->BlackBoard.DesiredTarget;
    }));
}

}  // namespace lanternfall
