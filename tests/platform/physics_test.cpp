/*
 * Moves character bodies and casts rays through boxes, ramps and triggers, and compares the
 * resulting positions, contacts and messages with worked-out values. The fixture lays a ground
 * with its top at y 0 and stands a body at the origin; tests add shapes and mostly drive the body
 * directly through Walk, which needs no frames. Only the closing gate and the trigger messages
 * depend on frames being run.
 */
#include <gmock/gmock.h>

#include "platform/clock.h"
#include "platform/physics/colliders.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"
#include "support/engine_test.h"

namespace lanternfall {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Matters to rays that are given a mask; bodies are stopped and carried by shapes of other layers
// too.
constexpr int kGround = 10;

// Notes an enter as "own+other" and an exit as "own-other". Ears share the list they are given, so
// the order of messages between objects can be checked.
struct Ear : Behaviour {
    explicit Ear(std::vector<std::string>& heard) : Heard(heard) {}
    void OnTriggerEnter(Collider& other) override {
        Heard.push_back(Object().Name + "+" + other.Object().Name);
    }
    void OnTriggerExit(Collider& other) override { Heard.push_back(Object().Name + "-" + other.Object().Name); }

    std::vector<std::string>& Heard;
};

class PhysicsTest : public EngineTest {
protected:
    // A frame lasts one physics step, so tests can count steps in frames. The ground is 1 high
    // around y -0.5, which puts its top at 0, and its edges lie 20 from the origin.
    PhysicsTest() {
        FrameSeconds = Time::kPhysicsStep;
        Place<BoxCollider>("ground", {0, -0.5f, 0}, {40, 1, 40}).Layer = kGround;
        Body = &AddBody("body", {});
    }

    template <class Shape>
    static SceneObject& Place(const char* name, Vector3 center, Vector3 size, float yaw = 0,
                              bool trigger = false) {
        return Template(name,
                        [&](SceneObject& object) {
                            object.GetTransform().SetPosition(center);
                            object.GetTransform().SetRotation(Quaternion::FromYaw(yaw));
                            auto& shape = object.Add<Shape>();
                            shape.Size = size;
                            shape.IsTrigger = trigger;
                        })
            .Instantiate();
    }

    static CharacterBody& AddBody(const char* name, Vector3 position) {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetPosition(position);
        return object.Add<CharacterBody>();
    }

    /// As the fighters do it: a small lift, then the move with gravity.
    Contacts Walk(Vector3 velocity, float delta) {
        // With a delta of 0.1 the body rises 0.1 and is then sent 0.9 down, a net 0.8.
        Body->GetTransform().SetPosition(Position() + Vector3::Up() * delta);
        return Body->Move((velocity + Vector3::Down() * 9) * delta);
    }
    /// As the fighters walk: a move that leaves the ground is taken back.
    void WalkFor(Vector3 velocity, float seconds, int framesPerSecond) {
        for (int frame = RoundToInt(seconds * framesPerSecond); frame > 0; --frame) {
            const Vector3 before = Position();
            // Takes back the sideways part along with the fall, so a body that loses contact at an
            // edge would try the same move again each frame and hang there.
            if (!Walk(velocity, 1.0f / framesPerSecond).Below) Body->GetTransform().SetPosition(before);
        }
    }
    Vector3 Position() const { return Body->GetTransform().Position(); }

    CharacterBody* Body;
    std::vector<std::string> Heard;
};

TEST_F(PhysicsTest, ABodyAtRestHasContactBelowEvenForAMoveOfZeroButNotPastTheEdge) {
    const Contacts resting = Body->Move({});
    EXPECT_TRUE(resting.Below);
    EXPECT_FALSE(resting.Sides);
    EXPECT_EQ(Position(), Vector3{});
    // The step of 0.5 ends at x 20.4, beyond the ground's edge at 20.
    Body->GetTransform().SetPosition({19.9f, 0, 0});
    EXPECT_FALSE(Walk({5, 0, 0}, 0.1f).Any());
}

TEST_F(PhysicsTest, AFastMoveSlidesAlongAThinWallAndNeverPassesIt) {
    // Each step covers 1.96 in z, far more than the wall's 0.01, so a check of end positions alone
    // would miss it. The sideways 0.4 a frame must survive in full: ten frames make x 4.
    Place<BoxCollider>("wall", {0, 1, 3}, {38, 2, 0.01f});
    for (int frame = 0; frame < 10; ++frame) Walk({4, 0, 19.6f}, 0.1f);
    EXPECT_TRUE(IsNear(Position(), {4, 0, 3 - 0.005f - Body->Radius}, 0.01f));
    EXPECT_TRUE(Walk({0, 0, 1}, 0.02f).Sides);
    EXPECT_FALSE(Walk({1, 0, 0}, 0.02f).Sides);
}

TEST_F(PhysicsTest, ANarrowingCornerDoesNotSqueezeABodyThrough) {
    // The gap narrows towards positive z. A body of radius 0.4 fits until about z 7.8, while the
    // hundred steps push for 200 in all, so the limit of 8.5 allows little give.
    Place<BoxCollider>("left", {-1, 1, 5}, {0.2f, 2, 12}, 10);
    Place<BoxCollider>("right", {1, 1, 5}, {0.2f, 2, 12}, -10);
    for (int frame = 0; frame < 100; ++frame) Walk({0, 0, 20}, 0.1f);
    EXPECT_LT(Position().z, 8.5f);
    EXPECT_NEAR(Position().x, 0, 0.2f);
}

TEST_F(PhysicsTest, BodiesBlockEachOtherUnlessOneHasItsCollisionsOff) {
    CharacterBody& other = AddBody("other", {0, 0, 1.5f});
    EXPECT_TRUE(Walk({0, 0, 20}, 0.1f).Sides);
    EXPECT_TRUE(IsNear(Position(), {0, 0, 0.7f}));

    // Switched off and with its shape sunk, the other body no longer blocks, yet its own Move must
    // still stop at the ground.
    other.DetectCollisions = false;
    other.Center = {0, -20, 0};
    EXPECT_FALSE(Walk({0, 0, 20}, 0.1f).Sides);
    EXPECT_TRUE(other.Move({1, -0.2f, 0}).Below);
    EXPECT_TRUE(IsNear(other.GetTransform().Position(), {1, 0, 1.5f}));
}

TEST_F(PhysicsTest, ARampKeepsContactUpAndDownAndIsAWallFromItsSide) {
    // Turned by 90 degrees, the ramp runs 6 along x, from 2 to 8, and meets the terrace at height
    // 2. Forty steps of 0.3 make 12, which ends on the terrace and then back at the start.
    Place<RampCollider>("ramp", {5, 1, 0}, {4, 2, 6}, 90).Layer = kGround;
    Place<BoxCollider>("terrace", {13, 1, 0}, {10, 2, 10}).Layer = kGround;
    for (const float speed : {15.0f, -15.0f}) {
        for (int frame = 0; frame < 40; ++frame) {
            const Contacts contacts = Walk({speed, 0, 0}, 0.02f);
            ASSERT_TRUE(contacts.Below && !contacts.Sides) << Position().x;
            const auto under = Physics::Raycast(Position(), {0, -2, 0}, 5, MaskOf(kGround));
            ASSERT_TRUE(under && under->Distance < 0.02f) << Position().x;
        }
        EXPECT_NEAR(Position().y, speed > 0 ? 2 : 0, 1e-4f);
    }
    Body->GetTransform().SetPosition({7, 0, -3});
    EXPECT_TRUE(Walk({0, 0, 20}, 0.1f).Sides);
}

TEST_F(PhysicsTest, ABodyWalksOffALedgeAndBackOntoItAlikeAtEveryRate) {
    const float ledges[] = {0.1f, 0.3f, 0.45f};
    for (int lane = 0; lane < 3; ++lane)
        Place<BoxCollider>("terrace", {lane * 5.0f, ledges[lane] / 2, 5}, {4, ledges[lane], 10});
    for (int lane = 0; lane < 3; ++lane) {
        // The lift is at most 0.05, at 20 frames per second, so climbing even the lowest ledge is
        // the work of Move. At 144 a frame sinks a net 0.056, less than any ledge's height.
        for (const int framesPerSecond : {20, 60, 144}) {
            SCOPED_TRACE(::testing::Message() << ledges[lane] << " m at " << framesPerSecond << " fps");
            Body->GetTransform().SetPosition({lane * 5.0f, ledges[lane], 5});
            WalkFor({0, 0, -3.5f}, 2, framesPerSecond);
            EXPECT_TRUE(IsNear(Position(), {lane * 5.0f, 0, -2}, 0.02f));
            WalkFor({0, 0, 3.5f}, 2, framesPerSecond);
            EXPECT_TRUE(IsNear(Position(), {lane * 5.0f, ledges[lane], 5}, 0.02f));
        }
    }
}

TEST_F(PhysicsTest, AGateThatClosesOnABodyPushesItOut) {
    // Spans z -0.4 to 0.2 around the body, so the shortest way out is through the face at 0.2.
    Place<BoxCollider>("gate", {0, 1, -0.1f}, {6, 2, 0.6f});
    RunFrames();
    EXPECT_TRUE(IsNear(Position(), {0, 0, 0.2f + Body->Radius}));
}

TEST_F(PhysicsTest, ARayFindsTheNearestSolidOfItsLayersWithinItsLength) {
    SceneObject& roof = Place<BoxCollider>("roof", {0, 2, 0}, {2, 1, 2}, 30);
    Place<BoxCollider>("trigger", {0, 4, 0}, {2, 1, 2}, 0, true);
    EXPECT_EQ(&Physics::Raycast({0, 6, 0}, Vector3::Down())->Collider->Object(), &roof);
    EXPECT_FLOAT_EQ(Physics::Raycast({0, 6, 0}, Vector3::Down(), 10, MaskOf(kGround))->Distance, 6);
    EXPECT_FALSE(Physics::Raycast({0, 6, 0}, Vector3::Down(), 5, MaskOf(kGround)));
    // The direction need not have length 1: falling 10 at this slope carries the ray 5 along x.
    EXPECT_TRUE(IsNear(Physics::Raycast({-10, 10, -10}, {1, -2, 0})->Point, {-5, 0, -10}));
    EXPECT_FALSE(Physics::Raycast({0, 0, 10000}, Vector3::Down()));
}

TEST_F(PhysicsTest, BothObjectsHearOfAContactHoweverItCameAbout) {
    Body->Object().Add<Ear>(Heard);
    SceneObject& zone = Place<BoxCollider>("zone", {10, 1, 0}, {4, 4, 4}, 45, true);
    zone.Add<Ear>(Heard);
    SceneObject& ring = SceneObject::Create("ring");
    ring.GetTransform().SetPosition({10, 0, 0.8f});
    ring.Add<SphereTrigger>();
    RunFrames();
    EXPECT_THAT(Heard, IsEmpty());

    Body->GetTransform().SetPosition({10, 0, 0});
    RunFrames(3);
    EXPECT_THAT(std::exchange(Heard, {}), ElementsAre("zone+body", "body+zone", "body+ring"));
    // Off and on again between frames counts as a new enter without an exit, while the ring, still
    // touched, stays silent.
    zone.SetActive(false);
    zone.SetActive(true);
    RunFrames(3);
    EXPECT_THAT(std::exchange(Heard, {}), ElementsAre("zone+body", "body+zone"));
    // A trigger that is switched off sends no exit, so only the zone's pair is heard below.
    ring.SetActive(false);
    Body->GetTransform().SetPosition({});
    RunFrames();
    EXPECT_THAT(Heard, ElementsAre("zone-body", "body-zone"));
}

}  // namespace
}  // namespace lanternfall
