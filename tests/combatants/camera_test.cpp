/*
 * Checks the camera rig that trails the player: its place behind him, trigger volumes that change
 * the offset, slow motion with its zoom, and cut scenes. The tests move the player or call the rig
 * directly, run frames, and compare the rig's position, the time scale and the field of view. Slow
 * motion is measured in game time, which passes more slowly than the frames do, so those tests
 * wait with RunScaledSeconds.
 */
#include "platform/graphics/camera.h"
#include "combatants/camera_behaviour.h"
#include "combatants/camera_offset_behaviour.h"
#include "core/agent.h"
#include "game/game.h"
#include "game/world/trigger_volumes.h"
#include "platform/animation/animation.h"
#include "support/level_test.h"

namespace lanternfall {
namespace {

class FollowCameraTest : public LevelTest {
public:
    static CameraBehaviour& Rig() { return *CameraBehaviour::Instance; }
    Vector3 FromPlayer() const { return Rig().GetTransform().Position() - PlayerAgent().Position(); }
    static void SlowDown() {
        Rig().InterpolateTimeScale(0.25f, 0.1f);
        Rig().InterpolateFov(25, 0.1f);
        Rig().InterpolateScaleFovBackAfter(0.5f);
    }
    void RunScaledSeconds(float seconds) {
        const float end = Time::SinceLevelLoad() + seconds;
        ASSERT_TRUE(RunUntil([end] { return Time::SinceLevelLoad() >= end; }));
    }

    // Comes to (0, 7.2, -3.6), for a heading of yaw 0. At yaw 90 the same offset is (-3.6, 7.2,
    // 0).
    static constexpr Vector3 kBehind = Vector3{0, 8, -4} * 0.9f;
};

TEST_F(FollowCameraTest, SnapsBehindASpawnAndThenTrailsThePlayer) {
    StartLevel();
    Transform& spawn = SceneObject::Create("Spawn").GetTransform();
    spawn.SetRotation(Quaternion::FromYaw(90));
    PlayerAgent().Object().Get<CameraOffsetBehaviour>()->Activate(spawn);
    const Vector3 turned = Vector3{-4, 8, 0} * 0.9f;
    EXPECT_TRUE(IsNear(FromPlayer(), turned));

    PlacePlayer({0, 0, 6});
    RunFrames();
    // The first frame closes 4 times the frame's length of the way: at 1/60 s that is 6 x 4 / 60 =
    // 0.4 m.
    EXPECT_NEAR(Rig().GetTransform().Position().z, 6 * 4 * FrameSeconds, 1e-3f);
    RunSeconds(4);
    EXPECT_TRUE(IsNear(FromPlayer(), turned, 0.01f));
    // The rig looks at a point 0.7 m in front of the player along the spawn's heading, not at the
    // player himself.
    EXPECT_TRUE(IsNear(Rig().GetTransform().Forward(), (Vector3{0.7f, 0, 0} - turned).Normalized(), 0.01f));
}

// Slow motion eases the rig as 60 frames a second always did, to the last bit: each frame closes 4 × its scaled
// delta of the way behind the player. 20 and 144 frames a second are as far along after the same seconds.
TEST_F(FollowCameraTest, TrailsThePlayerInSlowMotionAsAt60FramesASecond) {
    StartLevel();
    HoldTimeScale(0.25f);
    const auto traces = AtRates({60, 20, 144}, [&] {
        PlacePlayer({});
        // Puts the rig in place behind the origin without trailing, so that each rate starts from
        // the same point with the same 6 m to make up.
        Rig().Reset();
        PlacePlayer({0, 0, 6});
        return Record([] { return Rig().GetTransform().Position().z; }, 1);
    });
    // The goal is 6 - 3.6 = 2.4, and at a scale of 0.25 each frame closes 4 x 0.25 / 60, a
    // sixtieth of what is left.
    EXPECT_TRUE(ClosesEachFrame(traces.at(60), 6 + kBehind.z, 4 * (1.0f / 60 * 0.25f), 0));
    for (const float fps : {20.0f, 144.0f})
        EXPECT_TRUE(Follows(traces.at(fps), traces.at(60), 1e-3f)) << fps << " fps";
}

TEST_F(FollowCameraTest, VolumesMoveTheOffsetAndBringItBack) {
    StartLevel([] {
        SceneObject& high = AddTrigger({10, 0, 0}, {2, 4, 2});
        Transform& offset = high.CreateChild("Offset").GetTransform();
        offset.SetLocalPosition({0, 20, -10});
        auto& jump = high.Add<TriggerCamera>();
        jump.CameraOffset = &offset;
        jump.Time = 0;
        // Without a CameraOffset this volume leads back to the usual offset, here over one second.
        AddTrigger({20, 0, 0}, {2, 4, 2}).Add<TriggerCamera>().Time = 1;
    });
    const auto offsetAfter = [&](float seconds) {
        RunSeconds(seconds);
        return PlayerAgent().Object().Get<CameraOffsetBehaviour>()->GetCameraPosition() -
               PlayerAgent().Position();
    };
    PlacePlayer({10, 0, 0});
    EXPECT_TRUE(IsNear(offsetAfter(0.05f), {0, 18, -9}));
    PlacePlayer({20, 0, 0});
    // Halfway between 18 and 7.2 is 12.6; the wide margin leaves room for easing.
    EXPECT_NEAR(offsetAfter(0.5f).y, 12, 4);
    EXPECT_TRUE(IsNear(offsetAfter(0.6f), kBehind));
}

TEST_F(FollowCameraTest, ASecondSlowMotionPutsOffTheRestoreAndThePlayerIsSafeUntilThen) {
    StartLevel();
    SlowDown();
    RunScaledSeconds(0.3f);
    SlowDown();
    // The first restore was due at 0.5 s, but the second call at 0.3 s moves it to 0.8 s, so at
    // 0.75 s everything is still slow. The next 0.1 s leads to 0.85 s, where the restore has begun
    // but is not finished.
    RunScaledSeconds(0.45f);
    EXPECT_EQ(Time::Scale(), 0.25f);
    EXPECT_EQ(Camera::Main()->FieldOfView, 25);
    EXPECT_TRUE(PlayerAgent().IsInvulnerable());

    RunScaledSeconds(0.1f);
    EXPECT_FALSE(PlayerAgent().IsInvulnerable());
    EXPECT_LT(Time::Scale(), 0.5f);
    RunScaledSeconds(0.4f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Camera::Main()->FieldOfView, 60);
}

TEST_F(FollowCameraTest, LeavesAPauseAloneAndRecoversFromARestoreThatBeganInIt) {
    StartLevel();
    SlowDown();
    RunScaledSeconds(0.3f);
    Game::Instance->GameState = E_GameState::Shop;
    Time::SetScale(0);
    // A restore started during the pause must not lift the scale from 0, yet it has to get the
    // game back to 1 once the state is Game again.
    Rig().InterpolateScaleFovBack();
    RunFrames(5);
    EXPECT_EQ(Time::Scale(), 0);

    Game::Instance->GameState = E_GameState::Game;
    EXPECT_TRUE(RunUntil([] { return Time::Scale() == 1; }, 3));
}

TEST_F(FollowCameraTest, OnlyACutSceneSuspendsFollowing) {
    StartLevel();
    AddClip(Rig().Object(), "tour", 2);
    const auto follows = [&] {
        const float before = Rig().GetTransform().Position().x;
        PlacePlayer(PlayerAgent().Position() + Vector3::Right());
        RunFrames();
        return Rig().GetTransform().Position().x > before;
    };
    // A clip that does not exist must neither suspend following nor be reported as a problem.
    Rig().PlayCameraAnim("missing", true, true);
    Rig().PlayCameraAnim("tour", false, true);
    RunSeconds(0.5f);
    EXPECT_TRUE(Rig().Object().Get<Animation>()->IsPlaying("tour"));
    EXPECT_TRUE(follows());

    Rig().PlayCameraAnim("tour", true, true);
    // Following returns shortly after the 2 s clip has ended: not yet at 2.1 s, but 0.2 s later.
    RunSeconds(2.1f);
    EXPECT_FALSE(follows());
    RunSeconds(0.2f);
    EXPECT_TRUE(follows());
    EXPECT_TRUE(Problems().empty());
}

}  // namespace
}  // namespace lanternfall
