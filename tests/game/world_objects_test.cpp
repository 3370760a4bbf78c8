/*
 * Puts levers, triggers, gates, breakables, hazards, volumes and decorations into a running level
 * and checks what they have done after set amounts of simulated time. The fixture starts the
 * level, keeps its current zone, and its helpers build props and register them in the zone's
 * lists, which the zone's range, break and restart calls work on. A test then acts through the
 * object, the zone or the player's position, advances time, and reads flags shortly before and
 * shortly after the expected moment. Time adds up within a test, so changing one wait shifts the
 * checks that follow it.
 */
#include "core/agent.h"
#include "game/game.h"
#include "game/game_zone.h"
#include "game/mission.h"
#include "game/world/breakables.h"
#include "game/world/decorations.h"
#include "game/world/interaction_lever.h"
#include "game/world/interaction_triggers.h"
#include "game/world/object_damage.h"
#include "game/world/pad_lock.h"
#include "game/world/trigger_volumes.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/graphics/mesh.h"
#include "platform/graphics/renderers.h"
#include "support/level_test.h"

namespace lanternfall {
namespace {

class WorldObjectTest : public LevelTest {
protected:
    // The zone can be read only after StartLevel, because it belongs to the level that call brings
    // up. The cast is unchecked, so the started level must have a GameZone as its current zone.
    WorldObjectTest() {
        StartLevel();
        zone = static_cast<GameZone*>(Mission::CurrentZone());
    }

    static Ref<AudioClip> SoundOf(float seconds) {
        auto sound = std::make_shared<AudioClip>();
        sound->Length = seconds;
        return sound;
    }
    // Height of the child named "part", which has to exist. The restart checks take 0 as the pose
    // of an object whose clip has not moved it.
    static float Lift(const SceneObject& object) {
        return object.FindChild("part")->GetTransform().LocalPosition().y;
    }

    // The position is an offset from the player, so {0, 0, 2} means two units from him wherever
    // the level puts him. The clip goes on a separate "Model" child, which lets a test check the
    // broken model and the prop's own active flag independently.
    template <class Prop>
    Prop& AddBreakable(Vector3 position) {
        SceneObject& object = zone->Object().CreateChild("Prop");
        object.GetTransform().SetPosition(PlayerAgent().Position() + position);
        auto& prop = object.Add<Prop>();
        prop.BreakableGameObject = &object.CreateChild("Model");
        prop.AnimBreak = AddClip(*prop.BreakableGameObject, "break", 1);
        // The list holds a plain pointer, while the component itself belongs to the scene object
        // under the zone.
        zone->BreakableObjects.push_back(&prop);
        return prop;
    }

    // Only the distance along z varies; the box is 4 wide, 4 high and 1 deep. The type must offer
    // InteractionObject, Anim, ObjectsToShow and Restart, as both trigger classes used here do.
    template <class Trigger>
    Trigger& AddUsableTrigger(float z) {
        auto& trigger = AddTrigger({0, 0, z}, {4, 4, 1}).Add<Trigger>();
        trigger.InteractionObject = &SceneObject::Create("Bell");
        trigger.Anim = AddClip(*trigger.InteractionObject, "ring", 1);
        trigger.ObjectsToShow = {&SceneObject::Create("Shown")};
        // Restart has to follow the filling of ObjectsToShow: it is what puts the listed object
        // into its hidden starting state, and the tests wait for that object to appear.
        trigger.Restart();
        zone->InteractionObjects.push_back(&trigger);
        return trigger;
    }

    GameZone* zone = nullptr;
};

TEST_F(WorldObjectTest, ALeverShowsAtItsStartHidesAtItsEndAndItsSoundOutlivesIt) {
    InteractionLever& lever = AddLever(*zone, {0, 0, 1.5f});
    SceneObject& shown = SceneObject::Create("Shown");
    SceneObject& hidden = SceneObject::Create("Hidden");
    auto& audio = lever.Object().CreateChild("Sound").Add<AudioSource>();
    audio.Clip = SoundOf(10);
    // The null entry here and the empty record in Sounds stand for slots left unfilled, which a
    // use has to pass over.
    lever.ObjectsToShow = {nullptr, &shown};
    lever.ObjectsToHide = {&hidden};
    // The audio source starts as a child of the lever, and the lever is already inactive at 2.4 s.
    // Naming the zone as Parent is what lets the sound play on until its life is over.
    lever.Sounds = {{}, {.Audio = &audio, .Delay = 0.5f, .Life = 2, .Parent = &zone->GetTransform()}};
    lever.Restart();
    ASSERT_FALSE(shown.IsActive());

    EXPECT_EQ(lever.DoInteraction(E_InteractionType::On), 1);
    RunSeconds(0.4f);
    EXPECT_TRUE(shown.IsActive() && hidden.IsActive());
    EXPECT_FALSE(audio.IsPlaying());
    // The lever stands 1.5 from the queried point, inside the range of 2, so only its being in use
    // can make this false. The same query finds it again after the restart.
    EXPECT_FALSE(zone->IsInteractionObjectInRange({}, 2));
    RunSeconds(2);
    EXPECT_EQ(lever.State, InteractionLever::E_State::E_ON);
    EXPECT_FALSE(hidden.IsActive() || lever.Object().IsActive());
    EXPECT_TRUE(audio.IsPlaying());
    // The clip is 10 s long, so silence at 2.6 s comes from Life and not from the clip running
    // out.
    RunSeconds(0.2f);
    EXPECT_FALSE(audio.IsPlaying());

    lever.Restart();
    EXPECT_TRUE(hidden.IsActive() && lever.Object().IsActive());
    EXPECT_EQ(Lift(*lever.InteractionObject), 0);
    EXPECT_EQ(zone->GetNearestInteractionObject({}, 2), &lever);
}

// The restart comes at 0.5 s, with both actions still under way. The two seconds after it give a
// routine that was not stopped enough time to switch the lever or the crate off again.
TEST_F(WorldObjectTest, ARestartCallsOffAUseOrABreakUnderWay) {
    InteractionLever& lever = AddLever(*zone, {0, 0, 5});
    auto& crate = AddBreakable<BreakableExperience>({});
    lever.DoInteraction(E_InteractionType::On);
    crate.Break();
    RunSeconds(0.5f);
    zone->Restart();
    RunSeconds(2);
    EXPECT_EQ(lever.State, InteractionLever::E_State::E_OFF);
    EXPECT_TRUE(lever.Object().IsActive());
    EXPECT_TRUE(crate.IsActive() && crate.Object().IsActive());
    EXPECT_EQ(Lift(*crate.BreakableGameObject), 0);
}

using WorldObjectSetUpTest = LevelTest;

// Uses the plain level fixture, since WorldObjectTest has already started its level in the
// constructor and leaves no callback in which to build props and change their wrap mode.
TEST_F(WorldObjectSetUpTest, AUseAndABreakPlayOnceOnAnAnimationSetToLoop) {
    InteractionLever* lever = nullptr;
    HitObject* gong = nullptr;
    StartLevel([&] {
        lever = &AddLever(AddZone(-2, 20), {0, 0, 5});
        gong = &SceneObject::Create("Gong").Add<HitObject>();
        // The gong animates its own object, whereas the lever animates a separate
        // InteractionObject, so both arrangements are covered.
        gong->BreakableGameObject = &gong->Object();
        gong->AnimBreak = AddClip(gong->Object(), "swing", 1);
        for (const SceneObject* prop : {lever->InteractionObject, gong->BreakableGameObject})
            prop->Get<Animation>()->DefaultWrap = WrapMode::Loop;
    });
    // Keeps the lever switched on after use, so an animation found stopped has really ended and
    // was not merely switched off with its object.
    lever->DisableAfterUse = false;
    lever->DoInteraction(E_InteractionType::On);
    gong->Break();
    RunSeconds(1.5f);
    EXPECT_FALSE(lever->InteractionObject->Get<Animation>()->IsPlaying());
    EXPECT_FALSE(gong->Object().Get<Animation>()->IsPlaying());
}

// Both levers are 1 away from the queried point, so the tie goes to the one added last. The
// trigger stands on the point itself at distance 0 and would win if the search took in other
// kinds.
TEST_F(WorldObjectTest, TheLaterOfTwoEquallyNearLeversIsOfferedAndNoOtherKind) {
    AddLever(*zone, {1, 0, 10});
    const InteractionLever& later = AddLever(*zone, {-1, 0, 10});
    AddUsableTrigger<InteractionTriggerAnim>(10);
    EXPECT_EQ(zone->GetNearestInteractionObject({0, 0, 10}, 2), &later);
    zone->EnableAllActiveInteraction(false);
    EXPECT_FALSE(zone->IsInteractionObjectInRange({0, 0, 10}, 2));
}

// The player heads for x = 0, so finding him near x = 1.5 shows that the trigger brought him to
// RootTransform. The last walk shows that he can be moved again after the use.
TEST_F(WorldObjectTest, AWalkInTriggerIsUsedOnceAndAFightDoesNotBringItBack) {
    auto& trigger = AddUsableTrigger<InteractionTrigger>(3);
    trigger.RootTransform = &SceneObject::Create("Entry").GetTransform();
    trigger.RootTransform->SetPosition({1.5f, 0, 3});
    ASSERT_TRUE(WalkTo({0, 0, 10}, 5, [&] { return trigger.ObjectsToShow[0]->IsActive(); }));
    ASSERT_TRUE(RunUntil([&] { return !trigger.Object().IsActive(); }));
    EXPECT_TRUE(IsNear(PlayerAgent().Position(), {1.5f, 0, 3}, 0.3f));
    // Switching interactions off and on again, as around a fight, must leave a used trigger
    // inactive.
    zone->EnableAllActiveInteraction(false);
    zone->EnableAllActiveInteraction(true);
    EXPECT_FALSE(trigger.Object().IsActive());
    EXPECT_TRUE(WalkTo({0, 0, 8}));
}

// The peasant stands at x = 1.5, inside a box reaching from -2 to 2, and still must not set the
// trigger off.
TEST_F(WorldObjectTest, AnAnimatedTriggerFiresForThePlayerAloneAndAgainAfterARestart) {
    auto& trigger = AddUsableTrigger<InteractionTriggerAnim>(3);
    const SceneObject& shown = *trigger.ObjectsToShow[0];
    SpawnDummy(E_EnemyType::Peasant, {1.5f, 0, 3});
    for (int life = 0; life < 2; ++life) {
        RunSeconds(0.2f);
        EXPECT_FALSE(shown.IsActive());
        PlacePlayer({0, 0, 3});
        RunSeconds(1.2f);
        EXPECT_TRUE(shown.IsActive());
        EXPECT_FALSE(trigger.Object().IsActive());
        // The player has to leave the box before the restart, or the next round would find him
        // inside it and its first check would fail.
        PlacePlayer({});
        trigger.Restart();
    }
}

// Unlocking starts the clock. The collision goes between 0.7 and 0.9 s, while the gate object
// stays until between 2.2 and 2.4 s because SoundOff lasts 2 s.
TEST_F(WorldObjectTest, AGateStopsBlockingWithItsClipAndGoesWithItsSound) {
    PadLock& gate = AddGate(5);
    gate.SoundOff = SoundOf(2);
    gate.Reset();
    gate.Object().SetActiveRecursively(true);
    EXPECT_FALSE(gate.Object().IsActive() || gate.Collision->IsActive()) << "an open gate hides itself again";
    gate.Lock();
    gate.Unlock();
    RunSeconds(0.7f);
    EXPECT_TRUE(gate.Collision->IsActive());
    RunSeconds(0.2f);
    EXPECT_FALSE(gate.Collision->IsActive());
    RunSeconds(1.3f);
    EXPECT_TRUE(gate.Object().IsActive());
    RunSeconds(0.2f);
    EXPECT_FALSE(gate.Object().IsActive());
}

// The second Lock comes at 0.5 s, before the collision would be dropped. The further two seconds
// would expose an opening routine that was left running.
TEST_F(WorldObjectTest, AGateLockedWhileItOpensStaysShut) {
    PadLock& gate = AddGate(5);
    gate.Lock();
    gate.Unlock();
    RunSeconds(0.5f);
    gate.Lock();
    RunSeconds(2);
    EXPECT_TRUE(gate.Collision->IsActive());
}

// The barrel at distance 2 is just within reach and the gong at 2.1 is just outside it. The
// peasant stands closer to the barrel than that and still breaks nothing, and the player's second
// stroke adds neither money nor a second barrel.
TEST_F(WorldObjectTest, ThePlayersSwordBreaksWhatItReachesAndIsPaidOnce) {
    auto& barrel = AddBreakable<BreakableExperience>({0, 0, 2});
    barrel.Experience = 25;
    barrel.Emitters = {{.Delay = 1, .Life = 2}};
    const auto& gong = AddBreakable<HitObject>({1, 0, 0});
    const auto& beyond = AddBreakable<HitObject>({0, 0, 2.1f});
    zone->BreakBreakableObjects(SpawnDummy(E_EnemyType::Peasant, {1, 0, 1}));
    EXPECT_TRUE(barrel.IsActive());
    zone->BreakBreakableObjects(PlayerAgent());
    zone->BreakBreakableObjects(PlayerAgent());
    EXPECT_EQ(Game::Instance->Money(), 25);
    EXPECT_EQ(Game::Instance->NumberOfBarrels, 1);
    EXPECT_FALSE(gong.IsActive());
    EXPECT_TRUE(beyond.IsActive());
    // The emitter needs 1 s of delay and 2 s of life, so the barrel's object is still there at 3 s
    // and gone at 3.2 s. A broken HitObject stays in the scene.
    RunSeconds(3);
    EXPECT_TRUE(barrel.Object().IsActive());
    RunSeconds(0.2f);
    EXPECT_FALSE(barrel.Object().IsActive());
    EXPECT_TRUE(gong.Object().IsActive());
}

// Unturned, the box covers x from 1 to 7 and misses the player at the origin. Turned by 90
// degrees, its 30 units lie along x, from -11 to 19, and take him in.
TEST_F(WorldObjectTest, AHazardHurtsInsideItsTurnedBoxOnceASecond) {
    auto& hazard = SceneObject::Create("Fire").Add<ObjectDamage>();
    hazard.GetTransform().SetPosition({4, 0, 0});
    hazard.Size = {6, 2, 30};
    RunSeconds(0.5f);
    EXPECT_EQ(Game::Instance->NumberOfInjuries, 0);
    hazard.GetTransform().SetRotation(Quaternion::FromYaw(90));
    // Health reads 40 at 0.9 s and 30 at 1.1 s after the turn, so a hit costs 10 and the second
    // one follows about a second after the first.
    RunSeconds(0.9f);
    EXPECT_EQ(PlayerAgent().BlackBoard.Health, 40);
    RunSeconds(0.2f);
    EXPECT_EQ(PlayerAgent().BlackBoard.Health, 30);
}

TEST_F(WorldObjectTest, VolumesChangeTheMusicAndTheShownScenery) {
    SceneObject& behind = SceneObject::Create("Behind");
    SceneObject& ahead = SceneObject::Create("Ahead");
    ahead.SetActive(false);
    // The volume switches this managed list: objects named by the trigger go on, the others go
    // off, and the null entry has to be skipped.
    Mission::Instance->ManagedGameObject = {&behind, nullptr, &ahead};
    SceneObject& volume = AddTrigger({0, 0, 5}, {4, 4, 1});
    volume.Add<TriggerShowAssets>().GameObjectsList = {&ahead};
    // The assignment yields the stored clip, so tune refers to the same object and the last check
    // compares identity.
    const Ref<AudioClip> tune = volume.Add<TriggerMusic>().Music = SoundOf(60);
    PlacePlayer({0, 0, 5});
    RunSeconds(1);
    EXPECT_FALSE(behind.IsActive());
    EXPECT_TRUE(ahead.IsActive());
    EXPECT_EQ(Mission::Instance->Music->Clip, tune);
}

// The mesh and its bounds give the object something that can be seen or not. It is out of sight
// for 0.7 s and in sight for 0.5 s, so at 90 degrees a second it turns by 45; had it turned
// throughout, it would stand at 108.
TEST_F(WorldObjectTest, DecorationsMoveOnlyWhileTheyAreSeen) {
    SceneObject& object = SceneObject::Create("Wheel");
    Transform& transform = object.GetTransform();
    auto mesh = std::make_shared<Mesh>();
    mesh->Bounds = Bounds{{}, Vector3::One()};
    object.Add<MeshRenderer>().Mesh = mesh;
    object.Add<RotateObject>().RotationSpeedY = 90;
    object.Add<ScaleAnimationOnObject>();
    transform.SetPosition({500, 0, 0});
    RunSeconds(0.7f);
    EXPECT_TRUE(IsNear(transform.LocalScale(), Vector3::One()));
    transform.SetPosition({});
    RunSeconds(0.5f);
    EXPECT_TRUE(IsNear(transform.LocalScale(), {3, 3, 3}, 0.05f));
    EXPECT_NEAR(transform.Rotation().Yaw(), 45, 2);
}

}  // namespace
}  // namespace lanternfall
