/*
 * Plays clips on a single joint and reads its x position, then moves a plain object by a track and
 * by tweens. Each clip keeps to its own range of x, so one number tells which clip is showing and
 * how far along it is: 15 means strike at half its length, and 2 an even mix of idle and walk.
 * Simulated time runs on between the reads in a test, so each expectation builds on the ones
 * before it.
 */
#include "platform/animation/animation.h"

#include "platform/animation/tween.h"
#include "platform/graphics/renderers.h"
#include "support/engine_test.h"

namespace lanternfall {
namespace {

/// One joint, which each clip takes along x from one value to another.
class AnimationTest : public EngineTest {
protected:
    AnimationTest() {
        // Short frames keep the sampled time within 0.01 seconds of the requested one, which the
        // tolerances depend on.
        FrameSeconds = 0.01f;
        const auto skeleton = std::make_shared<Skeleton>();
        skeleton->Joints.push_back({"hips"});
        Skin.SetSkeleton(skeleton);
        AddClip("idle", 1, 1, WrapMode::Loop);
        AddClip("walk", 3, 3, WrapMode::Loop);
        AddClip("strike", 10, 20, WrapMode::Default);
        AddClip("fall", 30, 40, WrapMode::ClampForever);
    }

    // Lasts one second and moves evenly between two poses, so x = from + (to - from) * time.
    void AddClip(const char* name, float from, float to, WrapMode wrap) {
        const auto clip = std::make_shared<AnimationClip>();
        clip->Name = name;
        clip->Length = 1;
        clip->Wrap = wrap;
        clip->AddPose(0, std::vector<JointPose>{{.Position = {from, 0, 0}}});
        clip->AddPose(1, std::vector<JointPose>{{.Position = {to, 0, 0}}});
        Player.AddClip(clip);
    }
    float After(float seconds) {
        RunSeconds(seconds);
        return Skin.Pose[0].Position.x;
    }

    // Declared first because the skin and the player below are created from it, and members are
    // initialized in this order.
    SceneObject& Figure = SceneObject::Create("figure");
    SkinnedMeshRenderer& Skin = Figure.CreateChild("skin").Add<SkinnedMeshRenderer>();
    Animation& Player = Figure.Add<Animation>();
};

TEST_F(AnimationTest, ACrossFadeHandsOneLayerFromClipToClip) {
    Player.Play();
    // Play without a name starts idle, the clip added first. It still shows after 2.5 seconds
    // although it is one second long, because it loops.
    EXPECT_FLOAT_EQ(After(2.5f), 1);
    Player.CrossFade("walk", 0.2f);
    // Halfway through the fade both clips weigh 0.5, and 0.5 * 1 + 0.5 * 3 = 2.
    EXPECT_NEAR(After(0.1f), 2, 0.01f);
    EXPECT_NEAR(After(0.15f), 3, 0.01f);
    EXPECT_FALSE(Player.IsPlaying("idle"));
}

TEST_F(AnimationTest, AHigherLayerCoversTheLowerWhileItPlaysAndSpeedLeavesTheLength) {
    Player.SetLayer("strike", 1);
    Player.SetSpeed("strike", 2);
    Player.Play("strike");
    Player.Play("idle");
    // At double speed 0.25 seconds reach the middle of strike, 10 + 10 * 0.5 = 15. Idle was
    // started later but lies on the lower layer, and shows only once strike ends after half a
    // second.
    EXPECT_NEAR(After(0.25f), 15, 0.01f);
    EXPECT_EQ(Player.Length("strike"), 1);
    EXPECT_NEAR(After(0.5f), 1, 0.01f);
    EXPECT_FALSE(Player.IsPlaying("strike"));
}

TEST_F(AnimationTest, OnlyARestartRewindsAClipThatPlays) {
    Player.Play("strike");
    After(0.5f);
    Player.CrossFade("strike", 0.1f);
    // Fading to the clip already playing lets it run on: 0.5 + 0.1 seconds give 16. Fading from
    // the start rewinds it, so 0.2 seconds later it stands at 12.
    EXPECT_NEAR(After(0.1f), 16, 0.01f);
    Player.CrossFadeFromStart("strike", 0.1f);
    EXPECT_NEAR(After(0.2f), 12, 0.01f);
    EXPECT_NEAR(Player.ClipTime("strike"), 0.2f, 1e-4f);
}

TEST_F(AnimationTest, AClipsOwnWrapModeWinsAndAQueuedClipWaitsItsTurn) {
    Player.DefaultWrap = WrapMode::Loop;
    Player.Play("fall");
    // The clip's own clamp overrides the looping default and holds the last pose. Strike has no
    // mode of its own and loops, so 1.5 seconds bring it to 15.
    EXPECT_FLOAT_EQ(After(1.5f), 40);
    Player.Play("strike");
    EXPECT_NEAR(After(1.5f), 15, 0.01f);
    Player.DefaultWrap = WrapMode::Once;
    Player.Queue("walk");
    // Strike goes on from the middle of its cycle to 0.9, which is 19. It ends 0.1 seconds later,
    // and only then does walk take over.
    EXPECT_NEAR(After(0.4f), 19, 0.01f);
    EXPECT_NEAR(After(0.2f), 3, 0.01f);
}

TEST_F(AnimationTest, UnknownEmptyAndNullNamesPlayNothing) {
    Player.Play("idle");
    for (const char* name : {"dance", "", static_cast<const char*>(nullptr)}) {
        Player.CrossFade(name, 0.1f);
        EXPECT_EQ(Player.Length(name), 0);
    }
    EXPECT_FLOAT_EQ(After(0.5f), 1);
    // Every logged problem must name the unknown clip, so the empty and null names pass silently,
    // and idle plays on undisturbed.
    EXPECT_EQ(CountLogged("dance"), static_cast<int>(Problems().size()));
    EXPECT_GT(CountLogged("dance"), 0);
}

TEST_F(AnimationTest, APlainObjectKeepsTheLastPoseAndIsLetGo) {
    Transform& gate = Figure.CreateChild("gate").GetTransform();
    const auto raise = std::make_shared<AnimationClip>();
    raise->Name = "raise";
    raise->Length = 0.5f;
    raise->Tracks.push_back({.Path = "gate"});
    raise->Tracks[0].Position.Add(0, {0, 1, 0});
    raise->Tracks[0].Position.Add(0.5f, {0, 3, 0}, Ease::InOut);
    Player.AddClip(raise);
    Player.Play("raise");
    RunSeconds(0.52f);
    EXPECT_TRUE(IsNear(gate.Position(), {0, 3, 0}));
    Player.Sample("raise", 0);
    // The clip has ended, so nothing may write the gate back to 3 after the sample has put it at
    // 1.
    RunSeconds(0.2f);
    EXPECT_TRUE(IsNear(gate.Position(), {0, 1, 0}));
}

TEST_F(AnimationTest, ANewTweenTakesOverFromWhereTheLastOneIs) {
    Tween::MoveAlongBezier(Figure, {10, 0, 0}, 1);
    RunSeconds(0.5f);
    Tween::MoveAlongBezier(Figure, {5, 4, 0}, 1);
    RunSeconds(0.5f);
    // The second tween starts from x = 5, where the first had got to, and is halfway up to y = 4.
    // Were the first still running, x would move on towards 10.
    EXPECT_TRUE(IsNear(Figure.GetTransform().Position(), {5, 2, 0}));
    RunSeconds(1);
    EXPECT_TRUE(IsNear(Figure.GetTransform().Position(), {5, 4, 0}));
}

}  // namespace
}  // namespace lanternfall
