/*
 * Turns a level's parsed file into a scene with its player, camera, mission, sounds, ground, zones
 * and trigger volumes. The plan is read first and checked for props that hide the player; then the
 * builders run in a fixed order. LevelParts carries the camera rig, the overlay and the mission
 * from the steps that make them to the later ones that use them. Scenery gathers models along the
 * way and is built last. The plan is shared with an object of the scene, so it outlives the build.
 */
#include "content/levels/level.h"

#include <algorithm>

#include "combatants/camera_behaviour.h"
#include "combatants/camera_offset_behaviour.h"
#include "content/data/assets.h"
#include "content/levels/level_colliders.h"
#include "content/levels/level_managers.h"
#include "content/levels/level_parts.h"
#include "content/screens/game_overlay.h"
#include "content/screens/scene_basics.h"
#include "core/layers.h"
#include "core/mission_black_board.h"
#include "game/game.h"
#include "game/mission.h"
#include "game/sound_data_manager.h"
#include "game/world/decorations.h"
#include "game/world/trigger_volumes.h"
#include "overlay/scene_scripts.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/graphics/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"

namespace lanternfall {
namespace {

constexpr float kCalmVolume = 0.55f;
constexpr float kActionVolume = 0.6f;
// From an area's outline to the furthest thing of another zone that can be on the screen.
constexpr float kSight = 30;
// A hint appears two seconds after its volume is entered.
constexpr float kHintLead = 4;
// More than this, seen from above, would hide a whole fighter.
constexpr float kMostHidden = 1.5f;

void BuildSoundBank(const Place& place) {
    auto& bank = SceneObject::Create("SoundBank").Add<SoundDataManager>();
    bank.ControlSounds = Assets::Sounds("button");
    bank.KnockDownSound = Assets::Sound("knockdown");
    bank.FatalitySound = Assets::Sound("fatality");
    bank.KatanaOnSound = Assets::Sound("sword_draw");
    bank.KatanaOffSound = Assets::Sound("sword_sheathe");
    bank.ShopBuyHealth = Assets::Sound("buy_health");
    bank.ShopBuySword = Assets::Sound("buy_sword");
    bank.ShopBuyCombo = Assets::Sound("buy_combo");
    // Only the names are stored here: music called "harbour" gives "harbour_calm" and
    // "harbour_action".
    bank.CalmFilename = place.Music + "_calm";
    bank.CalmMusicVolume = kCalmVolume;
    bank.CalmMusicFadeOutTime = bank.CalmMusicFadeInTime = 1.5f;
    bank.ActionFilename = place.Music + "_action";
    bank.ActionMusicVolume = kActionVolume;
}

SceneObject& BuildPlayer(const LevelPlan& plan) {
    const auto recipe = Resources::Load<Template>("Characters/Player");
    if (!recipe)
        throw DataError(plan.Source.Place() + ": expected the template \"Characters/Player\" to exist");
    SceneObject& player = recipe->Instantiate();
    player.Name = "Player";
    // He waits where the mission will put him, so that a resumed game sets off nothing in the first zone.
    const int zone =
        Game::Instance ? std::clamp(Game::Instance->CurrentGameZone, 0, static_cast<int>(plan.Zones.size()) - 1)
                       : 0;
    // The clamp needs at least one zone. With three zones, a current zone of 7 gives index 2;
    // without a Game the index is 0.
    player.GetTransform().SetPosition(plan.Zones[zone].Spawn);
    player.Get<CameraOffsetBehaviour>()->DefaultOffset = kCameraOffset;
    SceneObject& ears = player.CreateChild("Listener");
    ears.GetTransform().SetLocalPosition({0, 1.6f, 0});
    ears.Add<AudioListener>();
    ears.Add<AudioListenerBehaviour>();
    return player;
}

/// Returns the player of the cut scenes.
Animation& BuildCamera(const Place& place, SceneObject& player) {
    SceneObject& rig = SceneObject::Create("CameraRig");
    rig.GetTransform().SetPosition(player.GetTransform().Position() + kCameraOffset);
    // Facing against the offset points the camera straight at the player's position.
    rig.GetTransform().SetForward(-kCameraOffset);
    SceneObject& eye = rig.CreateChild("Main Camera");
    auto& camera = eye.Add<Camera>();
    camera.IsMain = true;
    camera.FieldOfView = kCameraFieldOfView;
    camera.NearPlane = 1.5f;
    camera.FarPlane = 70;
    camera.CullingMask = kAllLayers & ~MaskOf(kSpriteGuiLayer);
    place.ApplySky(camera);
    // The eye has an Animation of its own for the shakes, apart from the rig's, which plays the
    // cut scenes and is the one returned.
    auto& shakes = eye.Add<Animation>();
    for (const std::string_view name : CameraBehaviour::kShakeClips) {
        if (const auto clip = Resources::Load<AnimationClip>("Clips/" + std::string(name)))
            shakes.AddClip(clip);
    }
    SceneObject& air = rig.CreateChild("Weather");
    // The rig stands one whole offset from the player, so taking away 0.9 of it leaves the weather
    // a tenth of the way from him to the camera.
    air.GetTransform().SetPosition(rig.GetTransform().Position() - kCameraOffset * 0.9f);
    air.GetTransform().SetRotation({});
    AddWeather(place, air);
    auto& cutscenes = rig.Add<Animation>();
    rig.Add<CameraBehaviour>().Target = &player;
    return cutscenes;
}

Mission& BuildMission(const LevelPlan& plan) {
    SceneObject& object = SceneObject::Create("Mission");
    AddInterfaceSound(object);
    object.Add<MissionBlackBoard>();
    auto& mission = object.Add<Mission>();
    mission.Music = &object.CreateChild("Music").Add<AudioSource>();
    mission.Music->Spatial = false;
    mission.Music->Loop = true;
    // One object for each zone, in the order of the zones, because LooksOf takes the zone's number
    // as the index.
    for (std::size_t i = 0; i < plan.Zones.size(); ++i)
        mission.ManagedGameObject.push_back(&SceneObject::Create("Looks " + std::to_string(i)));
    return mission;
}

SceneObject& CreateAreaVolume(const std::string& name, const Area& area) {
    // The trigger reaches from 1.5 below the area's centre height to 4 above it: an area at height
    // 2 is covered from 0.5 to 6.
    return CreateUprightBox(name, nullptr, Patch::Around(area.Surface.Outline), area.Centre.y, true);
}

void AddCameraVolume(const Area& area) {
    auto& volume = CreateAreaVolume("CameraVolume", area).Add<TriggerCamera>();
    volume.Time = 1.5f;
    if (!area.CameraOffset) return;
    volume.CameraOffset = &volume.Object().CreateChild("Offset").GetTransform();
    volume.CameraOffset->SetLocalPosition(*area.CameraOffset);
}

void AddMusicVolume(const Area& area, const std::string& piece) {
    auto& volume = CreateAreaVolume("MusicVolume", area).Add<TriggerMusic>();
    // For "none" the volume is still made, but gets no clip.
    if (piece != "none") volume.Music = Resources::Load<AudioClip>("Music/" + piece);
    volume.Volume = kCalmVolume;
    volume.FadeOutTime = volume.FadeInTime = 1.5f;
}

void AddHint(const LevelParts& level, const Area& area, const std::string& text) {
    const Way& way = area.Approach;
    Patch patch = Patch::Around(area.Surface.Outline);
    float floor = area.Centre.y;
    // Without a path that leads here, the volume covers the whole area.
    if (way.From >= 0 && way.By == Way::Kind::Path) {
        // Lies 4 before the arrival, but at least 1.8 past the start: leaving at 1 and arriving at
        // 10 gives 6, while arriving at 5 gives 2.8.
        const Doorway across = way.DoorwayAt(std::max(way.Leaves + 1.8f, way.Arrives - kHintLead));
        patch = {OnMap(across.At), {across.Width, 1}, across.Yaw};
        floor = across.At.y;
    }
    SceneObject& panel = BuildHintPanel(*level.Overlay, text, area.HintKeys);
    CreateUprightBox("HintVolume", nullptr, patch, floor, true).Add<myownscritp>().trigon = &panel;
}

void AddShowVolume(const LevelParts& level, const Area& area) {
    auto& shown = CreateAreaVolume("ShowVolume", area).Add<TriggerShowAssets>().GameObjectsList;
    // A box of 12 by 16 has a diagonal of 20, so its reach is 50, measured between the centres of
    // areas. The zone itself and its neighbours by number count at any distance.
    const float reach = Patch::Around(area.Surface.Outline).Size.Length() + kSight;
    for (const Area& other : level.Plan.Areas) {
        const bool inSight =
            std::abs(other.Zone - area.Zone) <= 1 || Distance(other.Centre, area.Centre) < reach;
        if (inSight) shown.push_back(&level.LooksOf(other.Zone));
    }
}

void BuildVolumes(const LevelParts& level) {
    const std::vector<Area>& areas = level.Plan.Areas;
    // One area with an offset is enough to give every area a camera volume, including those that
    // have none of their own.
    const bool cameraMoves =
        std::any_of(areas.begin(), areas.end(), [](const Area& area) { return area.CameraOffset.has_value(); });
    for (const Area& area : areas) {
        if (cameraMoves) AddCameraVolume(area);
        if (area.Music) AddMusicVolume(area, *area.Music);
        if (area.Hint) AddHint(level, area, *area.Hint);
        AddShowVolume(level, area);
    }
}

void CheckNothingHidesThePlayer(const LevelParts& level) {
    for (const PlacedProp& prop : level.Plan.Land.Props) {
        // Overhead models are exempt. The first other prop above the limit ends the build with an
        // error at its place in the file.
        if (prop.Model->Overhead || level.Scenery.HidingArea(prop) <= kMostHidden) continue;
        prop.Source.Fail("a prop that does not hide the player: lower, or further from the floor north of it");
    }
}

}  // namespace

// Valid only once level.Mission is set, and for the number of a zone in the plan.
SceneObject& LevelParts::LooksOf(int zone) const { return *Mission->ManagedGameObject[zone]; }

MeshBuilder LevelParts::SpanDoorway(const Doorway& doorway, const std::string& span) const {
    const Quaternion turn = Quaternion::FromYaw(doorway.Yaw);
    const auto at = [&](float across) { return doorway.At + turn * Vector3{across, 0, 0}; };
    // A width of 3.4 gives 3 pieces, each stretched to about 1.13, so that the row fills the
    // doorway exactly. A very narrow doorway still gets one.
    const int count = std::max(1, RoundToInt(doorway.Width));
    const float each = doorway.Width / count;
    MeshBuilder row;
    for (int i = 0; i < count; ++i)
        row.Append(Kit(span).Body,
                   Matrix4::Compose(at((i + 0.5f) * each - doorway.Width / 2), turn, {each, 1, 1}));
    // The posts go straight into Scenery, 0.2 beyond each end, while the row is left to the
    // caller. This must therefore run before Scenery is built.
    for (const float side : {-1.0f, 1.0f})
        Scenery.Add(Kit(span + "_post"), Matrix4::Compose(at(side * (doorway.Width / 2 + 0.2f)), turn));
    return row;
}

void BuildLevel(const DataNode& file) {
    const auto plan = std::make_shared<const LevelPlan>(file);
    const Place& place = *plan->Land.Setting;
    Scenery scenery(plan->Land);
    LevelParts level{*plan, scenery};
    // Needs only the plan and the scenery, so a refused level throws before the scene objects
    // below are created.
    CheckNothingHidesThePlayer(level);

    // Behaviours start in this order: the GUI before the player and the zones, the player before the dojo.
    SceneObject::Create("Level").Add<RunningLevel>().Plan = plan;
    AddLastingObjects();
    BuildGui();
    BuildSoundBank(place);
    BuildEffects();
    // The player is built first, as an argument, because the camera is placed from where he
    // stands.
    level.CameraRig = &BuildCamera(place, BuildPlayer(*plan));
    level.Overlay = &BuildGameOverlay();
    level.Mission = &BuildMission(*plan);
    BuildGroundAndWalls(plan->Land.Floors);
    BuildZones(level);
    BuildFixtures(level);
    // Has to follow the overlay and the mission: hints are put on the one, and the looks to show
    // belong to the other.
    BuildVolumes(level);
    scenery.Build(-kCameraOffset);
}

void BuildLevelScene(const DataNode& entry) {
    // An entry named "level0" leads to "levels/level0.json"; one without a name throws and blames
    // the entry.
    BuildLevel(Assets::Read("levels/" + entry["name"].Text() + ".json"));
}

}  // namespace lanternfall
