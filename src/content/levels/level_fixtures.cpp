/*
 * Turns the props and fixtures of a finished level plan into scene objects with colliders,
 * behaviours, sounds and animation clips. Loose props come first, because the named ones fill a
 * table of groups that fixtures look up when they show or hide things; teleports and lifts come
 * last. A thing the player uses is gathered in a Mechanism: a rig with a copy of the prop's clip,
 * then a behaviour under the zone, then extra tracks for a gate or a ride. Those steps lengthen
 * the shared clip and read its length as they go, so their order matters, and the rig is finished
 * only after them.
 */
#include <algorithm>

#include "content/data/assets.h"
#include "content/levels/level_colliders.h"
#include "content/levels/level_parts.h"
#include "content/levels/shards.h"
#include "game/game_zone.h"
#include "game/world/breakables.h"
#include "game/world/interaction_lever.h"
#include "game/world/interaction_triggers.h"
#include "game/world/object_damage.h"
#include "game/world/teleport.h"
#include "overlay/scene_scripts.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/scene/scene_object.h"

namespace lanternfall {
namespace {

using Role = Prop::Role;

// Added to the clip behind the lever's own movement, so the gate starts to sink when the lever is
// down.
constexpr float kGateSeconds = 1.4f;
constexpr float kLiftSpeed = 3.2f;
constexpr float kLongestSound = 4;
// Length of the camera move for a fixture whose cutscene has no keys of its own.
constexpr float kCutsceneSeconds = 3.2f;

/// Something that the player uses or sets off. Its behaviour sits under its zone and is switched off with it,
/// after a use and during fights; what is seen of it therefore hangs on a rig of its own, which stays.
struct Mechanism {
    SceneObject& Rig;
    // A copy made for this rig. The behaviour is given the same clip before gate or ride tracks
    // are added to it, so it must be extended in place and not replaced.
    Ref<AnimationClip> Clip;
    // Null until Register sets it; adding sounds or a gate before that would dereference null.
    InteractionGameObject* Behaviour = nullptr;
};

// The position is a world position even under a parent: the lift's sounds are given the same point
// as the car they hang on.
SceneObject& CreateAt(std::string name, SceneObject* parent, Vector3 at, float yaw = 0) {
    SceneObject& object = SceneObject::Create(std::move(name), parent);
    object.GetTransform().SetPosition(at);
    object.GetTransform().SetRotation(Quaternion::FromYaw(yaw));
    return object;
}

/// The source is an object of its own, for its owner may be switched off while it rings.
void AddSound(std::vector<InteractionSound>& sounds, const std::string& name, SceneObject* parent, Vector3 at,
              float delay, float life) {
    // An empty name stands for a prop without a sound, and then no entry is made.
    if (name.empty()) return;
    auto& audio = CreateAt("Sound", parent, at).Add<AudioSource>();
    const std::vector<Ref<AudioClip>> variants = Assets::Sounds(name);
    // The source's serial number picks the variant, so that neighbouring fixtures with one sound
    // can differ: serial 7 with 3 variants gives index 1. Without variants the clip stays unset,
    // which also avoids a modulo by zero.
    if (!variants.empty()) audio.Clip = variants[audio.Serial() % variants.size()];
    sounds.push_back({.Audio = &audio, .Delay = delay, .Life = life});
}

/// Makes a rig whose clip is the prop's own, for limbs that will hang under `path`.
Mechanism CreateRig(const Prop& prop, const std::string& path) {
    // The clip is copied because its paths and length are about to change, while the prop's own
    // clip serves every other fixture made from that prop.
    Mechanism mechanism{SceneObject::Create("Rig"), std::make_shared<AnimationClip>(*prop.Clip)};
    // Tracks address limbs from the rig downwards: with the path "Door", a track "Leaf" becomes
    // "Door/Leaf".
    for (ObjectTrack& track : mechanism.Clip->Tracks) track.Path = path + "/" + track.Path;
    return mechanism;
}

/// Once the clip is complete.
void FinishRig(const Mechanism& mechanism) {
    auto& animation = mechanism.Rig.Add<Animation>();
    animation.AddClip(mechanism.Clip);
    // Puts the limbs into the clip's first pose, so that the rig looks right before anything has
    // played.
    animation.Sample(mechanism.Clip->Name, 0);
}

class FixtureBuilder {
public:
    explicit FixtureBuilder(const LevelParts& level) : level_(level), plan_(level.Plan) {}

    void Build() {
        // Must run before the fixtures, whose lists of things to show and hide are resolved
        // against the groups made here.
        for (const PlacedProp& prop : plan_.Land.Props) AddProp(prop);
        for (const Fixture& fixture : plan_.Fixtures) AddFixture(fixture);
        for (const Area& area : plan_.Areas) {
            if (area.Approach.By == Way::Kind::Teleport) AddTeleport(area);
            if (area.Approach.By == Way::Kind::Lift) AddLift(area);
        }
    }

private:
    // Goes by the distance to area centres, not by outlines, so a prop outside every area still
    // gets a zone. A tie goes to the earlier area, and the plan needs at least one area.
    int ZoneNear(Vector2 point) const {
        const auto nearer = [&](const Area& a, const Area& b) {
            return Distance(OnMap(a.Centre), point) < Distance(OnMap(b.Centre), point);
        };
        return std::min_element(plan_.Areas.begin(), plan_.Areas.end(), nearer)->Zone;
    }

    GameZone& ZoneOf(const Fixture& fixture) const { return *level_.Zones[plan_.Areas[fixture.Area].Zone]; }

    void AddObstacle(const PlacedProp& prop, SceneObject* parent) const {
        // The plan lists only those footprints that can touch a floor. A prop is matched to its
        // footprint by an exactly equal centre, so neither may be rounded or moved in between.
        const auto isIt = [&](const Patch& obstacle) { return obstacle.Centre == prop.At; };
        if (prop.Model->Solid.x <= 0 || std::none_of(plan_.Obstacles.begin(), plan_.Obstacles.end(), isIt))
            return;
        CreateUprightBox("Obstacle", parent, prop.Footprint(), level_.Scenery.HeightAt(prop.At), false);
    }

    void AddProp(const PlacedProp& prop) {
        // Breakables are built whole from their fixture, obstacle included, because their collider
        // has to hang under the zone.
        if (prop.Model->Kind == Role::Breakable) return;
        if (!prop.Name.empty()) {
            // The first prop of a name creates the group and later ones join it, so one name in a
            // fixture's list switches them all together, obstacles included.
            SceneObject*& group = named_[prop.Name];
            if (!group) group = &SceneObject::Create(prop.Name);
            if (prop.Brief && !group->Get<ownclose>()) group->Add<ownclose>();
            CreateProp(*prop.Model, &level_.Scenery.CreateAnchor(prop, group));
            return AddObstacle(prop, group);
        }
        AddObstacle(prop, nullptr);
        if (!prop.Model->Ornaments.empty())
            CreateOrnaments(*prop.Model, level_.Scenery.CreateAnchor(prop, &level_.LooksOf(ZoneNear(prop.At))));
    }

    void AddFixture(const Fixture& fixture) {
        switch (plan_.PropOf(fixture).Model->Kind) {
            case Role::Breakable: return AddBreakable(fixture);
            case Role::Struck: return AddStruck(fixture);
            case Role::Hazard: return AddHazard(plan_.PropOf(fixture));
            default: return AddUsable(fixture);
        }
    }

    /// The behaviour and the collider come back with their zone, the looks with the mission's managed objects.
    void AddBreakable(const Fixture& fixture) const {
        const PlacedProp& prop = plan_.PropOf(fixture);
        SceneObject& looks = level_.Scenery.CreateAnchor(prop, &level_.LooksOf(plan_.Areas[fixture.Area].Zone));
        SceneObject& object = CreateAt("Breakable", &ZoneOf(fixture).Object(), level_.Scenery.PositionOf(prop));
        AddObstacle(prop, &object);
        auto& breakable = object.Add<BreakableExperience>();
        breakable.Experience = prop.Model->Money;
        breakable.BreakableGameObject = &looks;
        // Has to be set before the sound is added, since the length of this clip is the sound's
        // life.
        breakable.AnimBreak = AddShards(*prop.Model, looks);
        AddSound(breakable.Sounds, prop.Model->Sound, nullptr, breakable.Position(), 0,
                 breakable.AnimBreak->Length);
        ZoneOf(fixture).BreakableObjects.push_back(&breakable);
    }

    // One object without a parent carries the limbs, the clip and the behaviour. The prop's clip
    // is used as it is, without a copy, because no track is added to it here.
    void AddStruck(const Fixture& fixture) const {
        const PlacedProp& prop = plan_.PropOf(fixture);
        SceneObject& object = level_.Scenery.CreateAnchor(prop, nullptr);
        CreateLimbs(*prop.Model, object);
        object.Add<Animation>().AddClip(prop.Model->Clip);
        auto& struck = object.Add<HitObject>();
        struck.BreakableGameObject = &object;
        struck.AnimBreak = prop.Model->Clip;
        AddSound(struck.Sounds, prop.Model->Sound, &object, struck.Position(), 0, kLongestSound);
        ZoneOf(fixture).BreakableObjects.push_back(&struck);
    }

    void AddHazard(const PlacedProp& prop) const {
        SceneObject& object = level_.Scenery.CreateAnchor(prop, nullptr);
        object.Add<AudioSource>();
        auto& hazard = object.Add<ObjectDamage>();
        hazard.Damage = prop.Model->Damage;
        // The reach is a size on the map and becomes a box 3 m high: 2 by 1 gives (2, 3, 1).
        hazard.Size = AtHeight(prop.Model->Reach, 3);
        if (!prop.Model->Sound.empty()) hazard.SoundHit = Assets::Sounds(prop.Model->Sound);
    }

    void AddUsable(const Fixture& fixture) {
        const PlacedProp& prop = plan_.PropOf(fixture);
        Mechanism mechanism = CreateRig(*prop.Model, prop.Model->Name);
        CreateLimbs(*prop.Model, level_.Scenery.CreateAnchor(prop, &mechanism.Rig));
        AddBehaviour(mechanism, fixture);
        InteractionGameObject& usable = *mechanism.Behaviour;
        AddSound(usable.Sounds, prop.Model->Sound, &mechanism.Rig, level_.Scenery.PositionOf(prop), 0.2f,
                 kLongestSound);
        // What the fixture will reveal starts out switched off.
        for (SceneObject* shown : usable.ObjectsToShow = Named(fixture.Shows)) shown->SetActive(false);
        // Replaces the whole list, so it must come before AddGate, which appends the gate's
        // blocker to it.
        usable.ObjectsToHide = Named(fixture.Hides);
        if (fixture.Opens >= 0) AddGate(mechanism, plan_.Areas[fixture.Opens].Approach.LeverGate());
        if (fixture.Cutscene) level_.CameraRig->AddClip(usable.CameraAnimation = MakeCutscene(fixture));
        FinishRig(mechanism);
    }

    void AddBehaviour(Mechanism& mechanism, const Fixture& fixture) const {
        const PlacedProp& prop = plan_.PropOf(fixture);
        const Vector2 stand = plan_.EntryOf(fixture);
        const float floor = plan_.Areas[fixture.Area].Centre.y;
        // Where the user stands and which way he faces: at the entry point, turned towards the
        // prop. It hangs on the rig and so stays when the zone is switched off.
        Transform& entry =
            CreateAt("Entry", &mechanism.Rig, AtHeight(stand, floor), YawOf(prop.At - stand)).GetTransform();
        GameZone& zone = ZoneOf(fixture);
        if (prop.Model->Kind == Role::Lever) return AddLever(mechanism, zone, AtHeight(prop.At, floor), entry);
        if (prop.Model->Kind == Role::Touch) {
            // The box lies around the place to stand, not around the prop, whereas a trip box
            // below covers the prop's scaled reach and turns with it.
            auto& touch = CreateUprightBox("Touch", &zone.Object(), {stand, {1, 1}}, floor, true)
                              .Add<InteractionTrigger>();
            touch.RootTransform = &entry;
            touch.Anim = mechanism.Clip;
            return Register(mechanism, zone, touch);
        }
        const Patch reach{prop.At, prop.Model->Reach * prop.Scale, prop.Yaw};
        auto& trip = CreateUprightBox("Trip", &zone.Object(), reach, floor, true).Add<InteractionTriggerAnim>();
        trip.Anim = mechanism.Clip;
        Register(mechanism, zone, trip);
    }

    static void AddLever(Mechanism& mechanism, GameZone& zone, Vector3 at, Transform& entry) {
        auto& lever = CreateAt("Lever", &zone.Object(), at).Add<InteractionLever>();
        lever.RootTransform = &entry;
        // Both states share one clip, so tracks that are added later for a gate or a ride belong
        // to both.
        lever.AnimON = lever.AnimOFF = mechanism.Clip;
        Register(mechanism, zone, lever);
    }

    static void Register(Mechanism& mechanism, GameZone& zone, InteractionGameObject& usable) {
        usable.InteractionObject = &mechanism.Rig;
        zone.InteractionObjects.push_back(mechanism.Behaviour = &usable);
    }

    std::vector<SceneObject*> Named(const std::vector<std::string>& names) const {
        std::vector<SceneObject*> objects;
        // Throws on a name that no placed prop carries.
        for (const std::string& name : names) objects.push_back(named_.at(name));
        return objects;
    }

    /// The gate sinks into the ground once the lever has come down, and blocks until it is gone.
    void AddGate(const Mechanism& mechanism, const Doorway& doorway) const {
        CreateMeshObject("Gate", level_.SpanDoorway(doorway, "gate").Build(), &mechanism.Rig);
        AnimationClip& clip = *mechanism.Clip;
        clip.Tracks.push_back({.Path = "Gate"});
        // The keys are offsets from the closed gate. With a lever clip of 1 s and a gate 3 m high,
        // it rests at 0 until 1 s and reaches -3.2 at 2.4 s; the extra 0.2 takes its top below the
        // ground.
        clip.Tracks.back().Position.Add(clip.Length, {});
        // The delay is the clip's length before the gate's time is added, so the sound starts as
        // the gate begins to move.
        AddSound(mechanism.Behaviour->Sounds, "gate_open", &mechanism.Rig, mechanism.Behaviour->Position(),
                 clip.Length, kLongestSound);
        clip.Length += kGateSeconds;
        clip.Tracks.back().Position.Add(clip.Length, {0, -level_.Kit("gate").Height() - 0.2f, 0}, Ease::InOut);
        // The blocker reaches 0.2 m past the doorway on either side, which leaves no gap at the
        // posts. It has no parent, so it does not go when the zone is switched off.
        const Patch across{OnMap(doorway.At), {doorway.Width + 0.4f, 0.3f}, doorway.Yaw};
        mechanism.Behaviour->ObjectsToHide.push_back(
            &CreateUprightBox("GateBlocker", nullptr, across, doorway.At.y, false));
    }

    Ref<AnimationClip> MakeCutscene(const Fixture& fixture) const {
        auto clip = std::make_shared<AnimationClip>();
        // The prop's index keeps the names apart on the one camera rig that collects these clips:
        // prop 12 gives "cutscene12".
        clip->Name = "cutscene" + std::to_string(fixture.Prop);
        ObjectTrack& track = clip->Tracks.emplace_back();
        const auto addKey = [&](float time, Vector3 target, Vector3 offset) {
            // The clip ends at the key added last, so keys must come in rising time. The camera
            // looks back along its offset and thus straight at the target.
            track.Position.Add(clip->Length = time, target + offset, Ease::InOut);
            track.Rotation.Add(time, Quaternion::LookRotation(-offset), Ease::InOut);
        };
        // No keys means a slow move towards the gate, from 0.8 to 0.6 of the usual camera offset.
        // Only a fixture that opens an area can use this, since its gate is the target.
        if (fixture.Cutscene->empty()) {
            const Vector3 gate = plan_.Areas[fixture.Opens].Approach.LeverGate().At;
            addKey(0, gate, kCameraOffset * 0.8f);
            addKey(kCutsceneSeconds, gate, kCameraOffset * 0.6f);
            return clip;
        }
        for (const Fixture::CameraKey& key : *fixture.Cutscene)
            addKey(key.Time, AtHeight(key.Look, level_.Scenery.HeightAt(key.Look)), key.From);
        return clip;
    }

    void AddTeleport(const Area& area) const {
        const Way& way = area.Approach;
        const Area& from = plan_.Areas[way.From];
        const Prop& pad = level_.Kit("teleport");
        const Vector3 start = AtHeight(way.Line[0], from.Centre.y);
        const Vector3 end = AtHeight(way.Line[1], area.Centre.y);
        for (const Vector3 at : {start, end}) level_.Scenery.Add(pad, Matrix4::Compose(at, {}));
        // Both ends show a pad, but only the start gets a trigger, so the trip goes one way.
        SceneObject& object = CreateUprightBox("Teleport", nullptr, {way.Line[0], {1.1f, 1.1f}}, start.y, true);
        CreateOrnaments(pad, object);
        auto& teleport = object.Add<Teleport>();
        teleport.Destination = &CreateAt("Destination", nullptr, end).GetTransform();
        teleport.FadeOUtTime = 0.5f;
        teleport.FadeInTime = 0.8f;
        teleport.Sound = Assets::Sound("teleport");
    }

    /// The lever stands on the car, and its user rides along on the lever's entry.
    void AddLift(const Area& area) const {
        const Way& way = area.Approach;
        const std::vector<Vector3>& track = way.Surface.Spine;
        const Prop& handle = level_.Kit("lever");
        const Prop& deck = level_.Kit("lift");
        Mechanism mechanism = CreateRig(handle, "Car/" + handle.Name);
        SceneObject& car = CreateAt("Car", &mechanism.Rig, track[0], YawOf(way.Line[1] - way.Line[0]));
        CreateProp(deck, &car);
        // Shifting the handle by its negated entry brings the place to stand onto the car's
        // origin, where the "Entry" child sits: an entry of (0, -1) puts the handle at (0, 1).
        CreateProp(handle, &car).GetTransform().SetLocalPosition(AtHeight(-handle.Entry, 0));
        // The lever belongs to the zone that the ride leaves, for it must be active while the
        // player is still there.
        AddLever(mechanism, *level_.Zones[plan_.Areas[way.From].Zone], track[0],
                 car.CreateChild("Entry").GetTransform());

        // Taken before AddRide lengthens the clip. If the handle takes 1 s and the whole clip 9 s,
        // the deck's sound starts at 1 s and lives for 8 s.
        const float pulled = mechanism.Clip->Length;
        AddRide(*mechanism.Clip, track);
        AddSound(mechanism.Behaviour->Sounds, handle.Sound, &car, track[0], 0.2f, kLongestSound);
        AddSound(mechanism.Behaviour->Sounds, deck.Sound, &car, track[0], pulled,
                 mechanism.Clip->Length - pulled);
        FinishRig(mechanism);
    }

    void AddRide(AnimationClip& clip, const std::vector<Vector3>& track) const {
        clip.Tracks.push_back({.Path = "Car"});
        Curve<Vector3>& ride = clip.Tracks.back().Position;
        // This key holds the start of the track at the moment the handle is down, so the car does
        // not set off earlier.
        ride.Add(clip.Length, track[0]);
        for (std::size_t i = 1; i < track.size(); ++i) {
            const Ease ease = i == 1 ? Ease::In : i + 1 == track.size() ? Ease::Out : Ease::Linear;
            const float length = Distance(track[i - 1], track[i]);
            // A stretch of 6.4 m takes 2 s at even speed and 3.4 s at either end. With a single
            // stretch the first case wins, and it eases in only.
            clip.Length += length / kLiftSpeed * (ease == Ease::Linear ? 1 : 1.7f);
            ride.Add(clip.Length, track[i], ease);
            // Rounding up keeps each piece of track within 2 m: 5 m gives 3 pieces of about 1.67
            // m.
            const int pieces = CeilToInt(length / 2);
            const Vector3 piece = (track[i] - track[i - 1]) / static_cast<float>(pieces);
            for (int k = 0; k < pieces; ++k) {
                level_.Scenery.AddSpan(level_.Kit("lift_track"), track[i - 1] + piece * k,
                                       track[i - 1] + piece * (k + 1.0f));
            }
        }
    }

    const LevelParts& level_;
    const LevelPlan& plan_;
    // Filled by AddProp and read by Named; it only points to the groups.
    std::map<std::string, SceneObject*> named_;
};

}  // namespace

// The plan must have been laid out already, since solid props get their colliders by way of its
// list of obstacles.
void BuildFixtures(const LevelParts& level) { FixtureBuilder(level).Build(); }

}  // namespace lanternfall
