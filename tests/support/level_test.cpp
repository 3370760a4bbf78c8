/*
 * Builds a small level in code and plays it through touch input. Scene builders are registered by
 * name; when the engine loads a level, its builder makes the ground, managers, player, camera,
 * mission and overlay in that order, then runs the test's own furnishing. Zones are entered in the
 * mission being built, so the helpers that add them belong inside that furnishing. Once the scene
 * runs, other helpers take enemies from the mission's pools, tap or hold spots on the screen and
 * run frames until a condition holds.
 */
#include "support/level_test.h"

#include "combatants/camera_behaviour.h"
#include "combatants/combat_effects_manager.h"
#include "combatants/component_player.h"
#include "combatants/projectile_manager.h"
#include "combatants/sprite_effects_manager.h"
#include "core/agent.h"
#include "core/layers.h"
#include "core/mission_black_board.h"
#include "game/game.h"
#include "game/game_zone.h"
#include "game/game_zone_dojo.h"
#include "game/mission.h"
#include "game/sound_data_manager.h"
#include "game/spawn_point.h"
#include "game/spawn_zone.h"
#include "game/world/interaction_lever.h"
#include "game/world/pad_lock.h"
#include "gui/gui_manager.h"
#include "gui/sprites/sprite_ui.h"
#include "overlay/ads_manager.h"
#include "overlay/inputman.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/clock.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/material.h"
#include "platform/input/input_queue.h"
#include "platform/physics/colliders.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preference_storage.h"
#include "support/fighters.h"

namespace lanternfall {
namespace {

/// Hands an action to a fighter as its first frame begins, and goes.
class Courier : public Behaviour {
public:
    void Start() override {
        // Both fields are read only now, so PostAsTheFrameBegins may fill them in after Add.
        // Neither is owned: fighter and action must still exist when the next frame begins.
        Recipient->BlackBoard.ActionAdd(Parcel);
        Object().Destroy();
    }

    Agent* Recipient = nullptr;
    AgentAction* Parcel = nullptr;
};

constexpr float kLevelWidth = 20;
constexpr float kGroundSize = 200;
/// The mission activates the player 0.1 s into the scene.
constexpr float kSecondsUntilPlay = 0.15f;
// PushStick and ReleaseStick must name the same pointer, or the lift would leave the stick held.
constexpr InputQueue::Pointer kStickFinger = 2000;

// Position and yaw are those of the world even under a parent: AddZone(0, 40) centres its zone at
// z = 20, and the spawn point below it, given z = 2, stands 2 m inside.
SceneObject& ObjectAt(const char* name, Vector3 position, float yaw = 0, SceneObject* parent = nullptr) {
    SceneObject& object = SceneObject::Create(name, parent);
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetRotation(Quaternion::FromYaw(yaw));
    return object;
}

SceneObject& AddBox(const char* name, Vector3 center, Vector3 size, SceneObject* parent, bool isTrigger) {
    SceneObject& object = ObjectAt(name, center, 0, parent);
    // A volume is measured when it is switched on, and in a running scene that is as soon as it is added.
    object.SetActive(false);
    auto& box = object.Add<BoxCollider>();
    box.Size = size;
    box.IsTrigger = isTrigger;
    object.SetActive(true);
    return object;
}

Ref<Material> Atlas(int size) {
    auto texture = std::make_shared<Texture>();
    texture->Width = texture->Height = size;
    return std::make_shared<Material>(Surface{.MainTexture = texture});
}

void AddMusic(const std::string& path) {
    auto music = std::make_shared<AudioClip>();
    music->Length = 60;
    Resources::Add(path, music);
}

void BuildLastingObjects() {
    SceneObject::Create("Game").Add<Game>();
    SceneObject::Create("Ads").Add<AdsManager>();
}

void BuildGround() {
    // The box is 1 m high, so a centre at y = -0.5 brings its top face to y = 0.
    SceneObject& ground = ObjectAt("Ground", {0, -0.5f, 0});
    ground.Layer = kGroundLayer;
    // Size may follow Add here because the scene is still being built; AddBox can run in a live
    // scene and has to switch its object off first.
    ground.Add<BoxCollider>().Size = {kGroundSize, 1, kGroundSize};
}

void BuildManagers() {
    SceneObject& gui = SceneObject::Create("Gui");
    auto& sprites = gui.Add<SpriteUI>();
    // BuildCamera takes this same layer out of the main camera's mask, so the two must change
    // together.
    sprites.UILayer = MaskOf(kSpriteGuiLayer);
    gui.Add<AudioSource>();
    gui.Add<GuiManager>().DefaultSpriteUI = &sprites;

    SceneObject& decals = SceneObject::Create("Decals");
    auto& batch = decals.Add<SpriteManager>();
    batch.plane = SpriteManager::SPRITE_PLANE::XZ;
    batch.material = Atlas(256);
    decals.Add<SpriteEffectsManager>();

    SceneObject& managers = SceneObject::Create("Managers");
    managers.Add<SoundDataManager>();
    managers.Add<MissionBlackBoard>();
    managers.Add<CombatEffectsManager>();
    managers.Add<ProjectileManager>().Arrow = std::make_shared<Template>("Arrow", [](SceneObject&) {});
}

void BuildCamera(SceneObject& player) {
    SceneObject& rig = SceneObject::Create("CameraRig");
    SceneObject& eye = rig.CreateChild("Camera");
    auto& camera = eye.Add<Camera>();
    camera.IsMain = true;
    camera.CullingMask = ~MaskOf(kSpriteGuiLayer);
    // AddClip animates a child of the eye and not the eye itself, so these clips leave the view
    // steady.
    for (const char* shake : {"shakeCombo1", "shakeCombo2", "shakeCombo3", "shakeInjury"}) {
        LevelTest::AddClip(eye, shake, 0.3f);
    }
    rig.Add<Animation>();
    rig.Add<CameraBehaviour>().Target = &player;
}

Mission& BuildMission() {
    SceneObject& object = SceneObject::Create("Mission");
    auto& mission = object.Add<Mission>();
    mission.Music = &object.Add<AudioSource>();
    mission.Music->Loop = true;
    for (int i = 0; i < static_cast<int>(E_EnemyType::Max); ++i) {
        const auto type = static_cast<E_EnemyType>(i);
        // A type without a template path gets no pool, so Spawn cannot supply it.
        if (LiveHumanCache::TemplatePath(type)) mission.HumansCache.push_back({type, LevelTest::kPoolSize});
        if (DeadHumanCache::TemplatePath(type, E_DeadBodyType::Beheaded))
            mission.DeadBodies.push_back({type, 2});
    }
    return mission;
}

SceneObject& AddSquare(SceneObject& parent, const char* name, Vector2 anchor) {
    SceneObject& square = parent.CreateChild(name);
    auto& rect = square.Add<CanvasRect>();
    rect.AnchorMin = rect.AnchorMax = anchor;
    rect.Size = {80, 80};
    return square;
}

// Starts hidden, and the buttons added beneath it stay hidden with it until the panel is switched
// on. While shown, its image keeps touches from the controls behind it.
SceneObject& AddPanel(SceneObject& canvas, const char* name) {
    SceneObject& panel = canvas.CreateChild(name);
    panel.Add<CanvasImage>().BlocksTouches = true;
    panel.SetActive(false);
    return panel;
}

void BuildOverlay() {
    using Handler = void (inputman::*)();
    SceneObject& canvas = SceneObject::Create("Overlay");
    canvas.Add<Canvas>();
    auto& overlay = canvas.Add<inputman>();
    // The closures refer to the component itself, not to this function's local reference, so they
    // stay valid after it returns for as long as the overlay lives.
    const auto bind = [&overlay](Handler handler) { return [&overlay, handler] { (overlay.*handler)(); }; };
    const auto addButton = [&](SceneObject& parent, const char* name, Vector2 anchor, Handler click) {
        SceneObject& button = AddSquare(parent, name, anchor);
        button.Add<CanvasButton>().OnClick = bind(click);
        return &button;
    };
    const auto addAction = [&](Control control, float height, Handler press, Handler release) {
        SceneObject& object = AddSquare(canvas, "Action", {0.9f, height});
        // Press finds a square by this anchor; the name would not do, since the action buttons all
        // share it.
        object.Add<ControlAnchor>().Which = control;
        auto& button = object.Add<CanvasButton>();
        button.OnPress = bind(press);
        button.OnRelease = bind(release);
    };

    addAction(Control::AttackX, 0.1f, &inputman::Xcomboxbutdown, &inputman::Xcombobutup);
    addAction(Control::AttackO, 0.3f, &inputman::OcomboObutdown, &inputman::OcombObutup);
    addAction(Control::Roll, 0.5f, &inputman::rollbutdown, &inputman::rollbutup);
    addAction(Control::Use, 0.7f, &inputman::usebutdown, &inputman::usebutup);
    addButton(canvas, "Pause", {0.9f, 0.9f}, &inputman::pausebutton)->Add<ControlAnchor>().Which =
        Control::Pause;

    overlay.fakejoy = &AddSquare(canvas, "Stick", {});
    overlay.fakejoy->Add<ControlAnchor>().Which = Control::Stick;
    overlay.innerfakejoy = &AddSquare(canvas, "Knob", {});
    SceneObject& readouts = canvas.CreateChild("Readouts");
    overlay.healthslider = &readouts.Add<CanvasSlider>();
    overlay.healthslider->SetMaxValue(50);
    overlay.healthtext = &readouts.Add<CanvasText>();
    overlay.moneyrealtime = &readouts.Add<CanvasText>();
    const auto addImage = [&] { return &AddSquare(canvas, "Step", {0.5f, 0.9f}).Add<CanvasImage>(); };
    for (CanvasImage** holder : {&overlay.SpriteComboProgress, &overlay.SpriteComboProgress1}) {
        *holder = addImage();
        (*holder)->Picture = std::make_shared<Texture>();
    }
    for (int step = 0; step < ComponentPlayer::kComboLength; ++step) overlay.letscheck.push_back(addImage());

    // It lets touches through, so that a test need not wait for the opening fade.
    overlay.fakeloadingatstart = &canvas.CreateChild("Fade");
    overlay.fakeloadingatstart->Add<CanvasImage>();
    overlay.pausepanel = &AddPanel(canvas, "PausePanel");
    addButton(*overlay.pausepanel, "Resume", {0.5f, 0.7f}, &inputman::unpausebutton);
    addButton(*overlay.pausepanel, "Restart", {0.5f, 0.5f}, &inputman::restartanotherbutton);
    addButton(*overlay.pausepanel, "Home", {0.5f, 0.3f}, &inputman::backtohome);
    overlay.watchVideoPanel = &AddPanel(canvas, "OfferPanel");
    addButton(*overlay.watchVideoPanel, "Revive", {0.5f, 0.7f}, &inputman::watchvediotogetrevive);
    addButton(*overlay.watchVideoPanel, "GiveUp", {0.5f, 0.5f}, &inputman::cancelwatchvediopanel);
    overlay.failpanel = &AddPanel(canvas, "FailPanel");
    // The names differ from those on the pause panel, though the handlers are the same, because
    // Click finds a button by name alone.
    addButton(*overlay.failpanel, "FailRestart", {0.5f, 0.7f}, &inputman::restartanotherbutton);
    addButton(*overlay.failpanel, "FailHome", {0.5f, 0.5f}, &inputman::backtohome);
    overlay.loadingpanel = &AddPanel(canvas, "LoadingPanel");
}

}  // namespace

// Runs from the constructor and again after a restart, because a new run starts without the
// resources and scenes registered before.
void LevelTest::AddCommonScenes() {
    AddEnemyResources();
    Resources::Add("Gui/Gui4G", Atlas(1024));
    AddMusic("Music/action1");
    AddMusic("Music/ambi_quiet1");
    Scenes::Add("MainMenu", BuildLastingObjects);
    Scenes::Add("ScoreScreen", BuildLastingObjects);
}

void LevelTest::RestartWithSaveFile(const std::string& path) {
    Restart({.Storage = MakeFileStorage(path)});
    AddCommonScenes();
}

void LevelTest::BuildLevel(const Furnish& furnish) {
    BuildLastingObjects();
    BuildGround();
    BuildManagers();
    SceneObject& player = SceneObject::Create("Player");
    BuildPlayer(player);
    BuildCamera(player);
    // Set before furnish runs, because AddZone, AddArena and NewMission go through it. Each load
    // of a level replaces it.
    mission_ = &BuildMission();
    BuildOverlay();
    if (furnish) furnish();
    // Checked after furnishing, so the default zone appears only when the test added none. AddZone
    // puts its spawn at z = -100 + 2 = -98, so it is moved back to the origin.
    if (mission_->GameZones.empty()) {
        AddZone(-kGroundSize / 2, kGroundSize / 2).PlayerSpawn->GetTransform().SetPosition({});
    }
}

void LevelTest::AddLevel(const std::string& name, Furnish furnish) {
    // The builder keeps this test's address and its own copy of furnish, and it runs anew at each
    // load of the scene. A Furnish must therefore bear being called more than once and must not
    // rely on objects from an earlier load.
    Scenes::Add(name, [this, furnish] { BuildLevel(furnish); });
}

void LevelTest::StartLevel(Furnish furnish) {
    AddLevel("level0", std::move(furnish));
    GetEngine().LoadScene("level0");
    AwaitScene("level0");
}

void LevelTest::EnterMenu() {
    GetEngine().LoadScene("MainMenu");
    RunFrames();
}

bool LevelTest::AwaitScene(const std::string& name, float limit) {
    // When the awaited scene is already active, as on a reload, its name and elapsed time would
    // meet the condition at once. Running frames first lets the new load take over.
    RunFrames();
    return RunUntil([&] { return Scenes::ActiveName() == name && Time::SinceLevelLoad() > kSecondsUntilPlay; },
                    limit);
}

Agent& LevelTest::PlayerAgent() const { return *Player::Instance->Owner; }

void LevelTest::HoldTimeScale(float scale) {
    CameraBehaviour::Instance->InterpolateTimeScale(scale, 0);
    RunFrames();
}

void LevelTest::PlacePlayer(Vector3 position, float yaw) const {
    PlayerAgent().GetTransform().SetPosition(position);
    PlayerAgent().GetTransform().SetRotation(Quaternion::FromYaw(yaw));
}

// The point object only carries place and yaw into GetHuman. The enemy then joins the current
// zone, so a level must already be in play.
Agent& LevelTest::Spawn(E_EnemyType type, Vector3 position, float yaw) {
    SceneObject* object = Mission::Instance->GetHuman(type, ObjectAt("Point", position, yaw).GetTransform());
    // With pools of 4, a fifth enemy of one type ends here while the first four are still out.
    if (!object) throw std::logic_error("the pool has no such enemy free");
    Agent& enemy = *object->Get<Agent>();
    enemy.PrepareForStart();
    Mission::CurrentZone()->AddEnemy(enemy);
    return enemy;
}

Agent& LevelTest::SpawnDummy(E_EnemyType type, Vector3 position, float yaw) {
    Agent& enemy = Spawn(type, position, yaw);
    // No frame runs between Spawn and this line, so the enemy gets no chance to think first.
    enemy.BlackBoard.DontUpdate = true;
    return enemy;
}

void LevelTest::PostAsTheFrameBegins(Agent& agent, AgentAction& action) {
    Courier& courier = SceneObject::Create("Courier").Add<Courier>();
    courier.Recipient = &agent;
    courier.Parcel = &action;
}

void LevelTest::Press(Control control) { Tap(ControlAnchor::Locate(control).value().Center()); }

void LevelTest::Click(const std::string& button) {
    const SceneObject* object = SceneObject::Find(button);
    // A failed ASSERT_TRUE leaves only this function: the failure is recorded, nothing is tapped,
    // and the calling test goes on.
    ASSERT_TRUE(object) << button << " is not shown";
    Tap(CanvasRect::Of(*object).Center());
}

void LevelTest::PushStick(Vector3 direction) {
    const PlayerControls::JoystickControl& stick = Player::Instance->Controls.Joystick;
    // The stick works relative to the camera, so its yaw is taken back out. With the camera at yaw
    // 90, the world direction it looks along turns into (0, 0, 1), and the finger lands at Center
    // + (0, Radius). Height plays no part.
    const Vector3 onScreen = Quaternion::FromYaw(-Camera::Main()->GetTransform().Rotation().Yaw()) * direction;
    const Vector2 pixel = stick.Center + Vector2{onScreen.x, onScreen.z} * stick.Radius();
    GetEngine().GetInput().Press(kStickFinger, pixel);
    // WalkTo calls this repeatedly without a lift, so the finger may already be down; the move
    // then carries it to the new spot.
    GetEngine().GetInput().Move(kStickFinger, pixel);
}

void LevelTest::ReleaseStick() { GetEngine().GetInput().Lift(kStickFinger); }

bool LevelTest::WalkTo(Vector3 goal, float limit, const std::function<bool()>& stopWhen) {
    // Each check aims the stick afresh, so he still finds the goal after being pushed off course.
    // True can also come from stopWhen, so a caller who passes one must ask which of the two ended
    // the walk.
    const bool arrived = RunUntil(
        [&] {
            // Height is dropped, so a goal above the ground can be reached too. A player at z =
            // 4.8 has arrived at z = 5, being 0.2 m away.
            const Vector3 way = (goal - PlayerAgent().Position()).Flat();
            PushStick(way.Normalized());
            return way.Length() < 0.3f || (stopWhen && stopWhen());
        },
        limit);
    ReleaseStick();
    RunFrames(2);
    return arrived;
}

void LevelTest::Enlist(GameZoneBaze& zone, Vector3 playerSpawn) {
    zone.PlayerSpawn = &ObjectAt("PlayerSpawn", playerSpawn, 0, &zone.Object()).Add<SpawnPointPlayer>();
    mission_->GameZones.push_back(&zone);
}

GameZone& LevelTest::AddZone(float fromZ, float toZ) {
    // AddZone(0, 40) gives a volume centred on z = 20 and 40 m long. Its height of 10 reaches from
    // y = -5 to 5, so the ground lies well inside.
    auto& zone = AddTrigger({0, 0, (fromZ + toZ) / 2}, {kGroundSize, 10, toZ - fromZ}).Add<GameZone>();
    Enlist(zone, {0, 0, fromZ + 2});
    return zone;
}

GameZoneDojo& LevelTest::AddArena() {
    auto& arena = SceneObject::Create("Arena").Add<GameZoneDojo>();
    Enlist(arena, {});
    return arena;
}

SpawnZone& LevelTest::AddSpawner(GameZone& zone, float z) {
    // Yields the pointer just stored. A spawner at z = 10 covers 9.5 to 10.5.
    return *zone.SpawnZones.emplace_back(
        &AddTrigger({0, 0, z}, {kLevelWidth, 10, 1}, &zone.Object()).Add<SpawnZone>());
}

SpawnPointEnemy& LevelTest::AddSpawnPoint(E_EnemyType type, Vector3 position) {
    auto& point = ObjectAt("SpawnPoint", position, 180).Add<SpawnPointEnemy>();
    point.EnemyType = type;
    point.Difficulty = E_GameDifficulty::Easy;
    return point;
}

PadLock& LevelTest::AddGate(float z) {
    SceneObject& object = ObjectAt("Gate", {0, 0, z});
    auto& gate = object.Add<PadLock>();
    object.Add<AudioSource>();
    gate.AnimON = AddClip(object, "close", 0.5f);
    gate.AnimOFF = AddClip(object, "open", 0.5f);
    // The clips move only the child "part"; this separate child is what blocks the way, up to 3 m
    // above the ground.
    gate.Collision = &object.CreateChild("Wall");
    gate.Collision->Add<BoxCollider>().Size = {kLevelWidth, 6, 0.4f};
    return gate;
}

InteractionLever& LevelTest::AddLever(GameZone& zone, Vector3 position) {
    auto& lever = ObjectAt("Lever", position, 0, &zone.Object()).Add<InteractionLever>();
    lever.InteractionObject = &ObjectAt("Handle", position);
    lever.AnimON = AddClip(*lever.InteractionObject, "pull", 1);
    lever.AnimOFF = AddClip(*lever.InteractionObject, "push", 1);
    // For a lever at z = 10 the entry is at z = 9 with yaw 0, so whoever stands there in that pose
    // faces the lever.
    lever.RootTransform = &ObjectAt("Entry", position - Vector3::Forward()).GetTransform();
    zone.InteractionObjects.push_back(&lever);
    return lever;
}

SceneObject& LevelTest::AddTrigger(Vector3 center, Vector3 size, SceneObject* parent) {
    return AddBox("Trigger", center, size, parent, true);
}

SceneObject& LevelTest::AddBlock(Vector3 center, Vector3 size) {
    return AddBox("Block", center, size, nullptr, false);
}

Ref<const AnimationClip> LevelTest::AddClip(SceneObject& object, const std::string& name, float length) {
    // An object may get several clips, as a gate gets two: the Animation and the child are made on
    // the first call and shared by later ones.
    if (!object.Get<Animation>()) object.Add<Animation>();
    if (!object.FindChild("part")) object.CreateChild("part");
    auto clip = std::make_shared<AnimationClip>();
    clip->Name = name;
    clip->Length = length;
    ObjectTrack& track = clip->Tracks.emplace_back();
    track.Path = "part";
    track.Position.Add(0, {});
    track.Position.Add(length, Vector3::Up());
    object.Get<Animation>()->AddClip(clip);
    return clip;
}

}  // namespace lanternfall
