/*
 * Posts movement, turning, weapon and interaction actions to fighters, lets simulated time run and
 * checks where they end up, which way they face, what they play and how long it took. The helpers
 * fill in an action's fields before it is posted and return a reference to it, which a test then
 * watches with `TimeToSucceed` or `TimeUntil`. Tests of frame rates repeat one movement at several
 * values of `FrameSeconds`, or through `AtRates`, and compare the results. Fields of the
 * blackboard are often set by hand first, because they steer the states as much as the action
 * does.
 */
#include "core/body_test.h"
#include "game/world/interaction_game_object.h"
#include "game/world/teleport.h"
#include "gui/gui_manager.h"

namespace lanternfall {
namespace {

using enum E_EnemyType;

class Walking : public BodyTest {
public:
    static AgentAction& GoTo(Agent& agent, Vector3 point, E_MotionType motion) {
        return Post<AgentActionGoTo>(agent, [&](auto& goTo) {
            goTo.FinalPosition = point;
            goTo.Motion = motion;
        });
    }
    // The target is the player in each step, so a test shapes the path by placing the fighters.
    // `keepAway` is the distance from him at which an advance ends early.
    AgentAction& Step(Agent& agent, E_MoveType move, float distance, float keepAway = 0) {
        return Post<AgentActioCombatMove>(agent, [&](auto& step) {
            step.Target = &Hero();
            step.MoveType = move;
            step.DistanceToMove = distance;
            step.MinDistanceToTarget = keepAway;
        });
    }
    // Callers give either a direction or a target; with a target the direction stays zero and the
    // roll finds its own way and length.
    AgentAction& Roll(Vector3 direction, Agent* target = nullptr) {
        return Post<AgentActionRoll>(Hero(), [&](auto& roll) {
            roll.Direction = direction;
            roll.ToTarget = target;
        });
    }
};

// Calls the state's `Move` directly, without an action, so that nothing but the collision rules
// decides the outcome. Refused, the diagonal step leaves him at the origin; allowed to slide, he
// keeps the whole 1 along x and is stopped at 0.35 along z.
TEST_F(Walking, AStepIntoAWallNeedsLeaveToSlideAndNoneLeavesTheGround) {
    AddWall(1);
    AnimState& state = *Machine(Hero()).Current();
    EXPECT_FALSE(state.Move({1, 0, 1}, false));
    EXPECT_EQ(Hero().Position(), Vector3::Zero());
    EXPECT_TRUE(state.Move({1, 0, 1}, true));
    EXPECT_TRUE(IsNear(Hero().Position(), {1, 0, 0.35f}, 0.02f));

    // From 2.5 above the ground `Move` refuses the step and `MoveEx` takes it; from 3.5 both
    // refuse. An x of 0.1, not 0.2, also shows that the refused `Move` left nothing behind.
    for (const auto& [height, groundIsNear] : {std::pair{2.5f, true}, {3.5f, false}}) {
        Place(Hero(), {0, height, -5}, 0);
        EXPECT_FALSE(state.Move({0.1f, 0, 0}, true));
        EXPECT_EQ(state.MoveEx({0.1f, 0, 0}), groundIsNear);
        EXPECT_EQ(Hero().Position().x, groundIsNear ? 0.1f : 0);
    }
}

TEST_F(Walking, ThePlayerTurnsBeforeHeRunsAndStopsOnAnIdleAction) {
    Hero().BlackBoard.DesiredDirection = {0, 0, -1};
    const AgentAction& move = Post<AgentActionMove>(Hero());
    // The first negative z marks his first stride, so the angle checked next is what was left of
    // the turn when he set off.
    TimeUntil([&] { return Hero().Position().z < 0; });
    EXPECT_LE(Angle(Hero().Forward(), {0, 0, -1}), 40);
    EXPECT_TRUE(Plays(Hero(), "walk"));
    RunSeconds(1);
    EXPECT_NEAR(Hero().BlackBoard.Speed, 5.5f, 0.01f);
    EXPECT_TRUE(Plays(Hero(), "run"));

    // Drawing while he runs must not end the run: the weapon action succeeds at once, the clip
    // changes to the armed run, and the move stays active.
    Hero().BlackBoard.WeaponState = E_WeaponState::Ready;
    EXPECT_EQ(Post<AgentActionWeaponShow>(Hero()).Status, Status::E_SUCCESS);
    EXPECT_TRUE(Plays(Hero(), "runSword") && move.IsActive());

    // The idle action is done as soon as it is posted. The move that it ends succeeds too, rather
    // than fails, and leaves no speed behind.
    EXPECT_EQ(Post<AgentActionIdle>(Hero()).Status, Status::E_SUCCESS);
    EXPECT_LT(TimeToSucceed(move), kSlack);
    EXPECT_EQ(Hero().BlackBoard.Speed, 0);
}

TEST_F(Walking, ARunGathersSpeedAtTheSamePaceAtEveryRate) {
    std::vector<float> speeds;
    float top = 0;
    for (const float fps : {20.0f, 60.0f, 144.0f}) {
        FrameSeconds = 1 / fps;
        // The runners start 3 apart along x, at 0, 3 and 6, because those of the earlier rates are
        // still in the scene.
        Agent& enemy = Puppet(Peasant, {3.0f * static_cast<float>(speeds.size()), 0, 5}, 0);
        // As his plan posts it, before his machine's step in a frame.
        PostInStep<AgentActionGoTo>(enemy, [&](auto& goTo) {
            goTo.FinalPosition = enemy.Position() + Vector3{0, 0, 20};
            goTo.Motion = E_MotionType::Run;
        });
        // A quarter of a second is a whole number of frames at each rate: 5 at 20, 15 at 60 and 36
        // at 144. The speeds are therefore read at the same moment.
        RunSeconds(0.25f);
        speeds.push_back(enemy.BlackBoard.Speed);
        top = enemy.BlackBoard.MaxRunSpeed;
    }
    // The comparison means something only while the speed still climbs. At the top speed the rates
    // would agree however they got there, so the reading at 60 has to lie between half and 95% of
    // it.
    EXPECT_GT(speeds[1], 0.5f * top);
    EXPECT_LT(speeds[1], 0.95f * top);
    EXPECT_NEAR(speeds[0], speeds[1], 0.02f * speeds[1]);
    EXPECT_NEAR(speeds[2], speeds[1], 0.02f * speeds[1]);
}

// Slow motion gathers speed as 60 frames a second always did, to the last bit: each frame closes SpeedSmooth ×
// its scaled delta of the gap to the top speed. 20 and 144 frames a second run as fast after the same seconds.
TEST_F(Walking, ARunGathersSpeedInSlowMotionAsAt60FramesASecond) {
    HoldTimeScale(0.25f);
    std::vector<Agent*> runners;
    const auto traces = AtRates({60, 20, 144}, [&] {
        Agent& enemy =
            *runners.emplace_back(&Puppet(Peasant, {3.0f * static_cast<float>(runners.size()), 0, 5}, 0));
        PostInStep<AgentActionGoTo>(enemy, [&](auto& goTo) {
            goTo.FinalPosition = enemy.Position() + Vector3{0, 0, 20};
            goTo.Motion = E_MotionType::Run;
        });
        return Record([&] { return enemy.BlackBoard.Speed; }, 1);
    });
    const BlackBoard& board = runners.front()->BlackBoard;
    // A frame of 1/60 s at a scale of 0.25 lasts 1/240 scaled second, so it closes SpeedSmooth /
    // 240 of the gap. The tolerance is 0 here, while the other rates below may stray by 0.01.
    EXPECT_TRUE(ClosesEachFrame(traces.at(60), board.MaxRunSpeed, board.SpeedSmooth * (1.0f / 60 * 0.25f), 0));
    EXPECT_GT(traces.at(60).Values.back(), 0.5f * board.MaxRunSpeed);
    for (const float fps : {20.0f, 144.0f})
        EXPECT_TRUE(Follows(traces.at(fps), traces.at(60), 0.01f)) << fps << " fps";
}

TEST_F(Walking, ARunSlowsDownBeforeItsGoalAndASprintHardly) {
    Agent& enemy = Puppet(Peasant, {-6, 0, 5}, 0);
    for (const auto& [motion, speed] : {std::pair{E_MotionType::Run, 1.9f}, {E_MotionType::Sprint, 7.3f}}) {
        // Mirroring his current x makes the second pass run back the way he came: from -6 to 6,
        // then from about 6 to about -6.
        const Vector3 goal{-enemy.Position().x, 0, 5};
        const AgentAction& goTo = GoTo(enemy, goal, motion);
        // The speed is read in the last 0.3 before the goal, where a run has dropped to about 1.9
        // and a sprint still makes about 7.3.
        TimeUntil([&] { return Distance(enemy.Position(), goal) < 0.3f; });
        EXPECT_NEAR(enemy.BlackBoard.Speed, speed, 0.5f);
        EXPECT_TRUE(Faces(enemy, {goal.x, 0, 0}));
        EXPECT_LT(TimeToSucceed(goTo), kSlack);
    }
}

TEST_F(Walking, AGoToEndsAtTheEdgeOfTheGround) {
    // The box is 4 wide around the origin, so its top lies at a height of 2 and its edge at z = 2.
    // The goal at z = 9 hangs in the air, and he must stop near the edge. The object is switched
    // on once its collider has its size.
    SceneObject& ledge = SceneObject::Create("Ledge");
    ledge.SetActive(false);
    ledge.Add<BoxCollider>().Size = {4, 4, 4};
    ledge.SetActive(true);
    Place(Hero(), {0, 2, 0}, 0);
    TimeToSucceed(GoTo(Hero(), {0, 2, 9}, E_MotionType::Run));
    EXPECT_TRUE(IsNear(Hero().Position(), {0, 2, 2}, 0.5f));
}

// Every frame rate runs the same way. Arrival is seen within a frame, the state is left in the next, and the
// last stride may stop anywhere inside the arrival circle: three frames of the slowest rate.
TEST_F(Walking, ARunArrivesAtTheSameTimeAndPlaceAtEveryRate) {
    constexpr float kRates[] = {13, 20, 60, 144};
    // He starts at the origin facing +z each time, so the goals lie straight ahead, to his right
    // and behind him. The last two include the turn in the time measured.
    for (const auto& [motion, goal] : {std::pair{E_MotionType::Sprint, Vector3{0, 0, 9}},
                                       {E_MotionType::Run, Vector3{3, 0, 0}},
                                       // The feet of a target on a slope lie above or below the spot that
                                       // keeps the weapon's range from him.
                                       {E_MotionType::Run, Vector3{0, 0.8f, -4}}}) {
        std::vector<float> times;
        for (const float rate : kRates) {
            FrameSeconds = 1 / rate;
            Place(Hero(), {}, 0);
            const float time = TimeToSucceed(GoTo(Hero(), goal, motion));
            const Vector3 feet = Hero().Position();
            // The height of the goal must not count: for (0, 0.8, -4) the feet are compared with
            // (0, 0, -4). Measured in space, the 0.8 alone would exceed the 0.3 allowed.
            EXPECT_LT(Distance(feet, goal.Flat()), 0.3f) << rate << " fps";
            EXPECT_GT(Dot(feet, goal.Flat().Normalized()), goal.Flat().Length() - 0.3f) << rate << " fps";
            times.push_back(time);
        }
        // The slowest rate is the yardstick, and three of its frames are 3 / 13, about 0.23 s.
        for (std::size_t i = 1; i < times.size(); ++i)
            EXPECT_NEAR(times[i], times[0], 3 / kRates[0]) << kRates[i];
    }
}

TEST_F(Walking, AGoToThatComesNoNearerFailsAfterASecondAtEveryRate) {
    AddWall(1);
    for (const float rate : {13.0f, 20.0f, 60.0f, 144.0f}) {
        FrameSeconds = 1 / rate;
        Place(Hero(), {}, 0);
        const AgentAction& goTo = GoTo(Hero(), {0, 0, 5}, E_MotionType::Run);
        // The clock starts when he reaches the wall, just short of the 0.35 at which it holds him;
        // the second without progress must not include the way there. The tolerance of 0.12 s is
        // about one and a half frames at 13 frames a second.
        TimeUntil([&] { return Hero().Position().z > 0.34f; });
        EXPECT_NEAR(TimeUntil([&] { return !goTo.IsActive(); }), 1, 0.12f) << rate << " fps";
        EXPECT_TRUE(goTo.IsFailed()) << rate << " fps";
        EXPECT_NEAR(Hero().Position().z, 0.35f, 0.02f) << rate << " fps";
        // The failed action and the end of its state are separate steps, so the machine gets to
        // run once more before it is expected to be idle.
        RunFrames();
        EXPECT_TRUE(Machine(Hero()).IsIdle()) << rate << " fps";
        EXPECT_EQ(Hero().BlackBoard.Speed, 0) << rate << " fps";
    }
}

TEST_F(Walking, ASidestepCirclesTheOpponentAtTheCombatSpeed) {
    Agent& enemy = Puppet(SwordsMan);
    enemy.BlackBoard.MaxCombatMoveSpeed = 2;
    // At a speed of 2 the distance of 4 would take 2 s, so the 0.25 s on top is time spent below
    // full speed.
    EXPECT_NEAR(TimeToSucceed(Step(enemy, E_MoveType::StrafeRight, 4)), 2.25f, kSlack);
    // An arc of 4 on a circle of radius 5 spans 0.8 radians, about 46 degrees, which puts him near
    // x = -3.6. His right is -x because he faces the player along -z.
    EXPECT_LT(enemy.Position().x, -3);
    EXPECT_NEAR(enemy.Position().Length(), 5, 0.3f);
    EXPECT_LT(Angle(enemy.Forward(), -enemy.Position()), 5);
}

// A fighter who steps at his opponent turns to him first. Slow motion turns him as 60 frames a second always
// did, each frame closing RotationSmoothInMove × its scaled delta of the angle; 20 and 144 frames a second have
// as much of it left after the same seconds.
TEST_F(Walking, ASteppingFighterTurnsInSlowMotionAsAt60FramesASecond) {
    HoldTimeScale(0.25f);
    std::vector<Agent*> fighters;
    const auto traces = AtRates({60, 20, 144}, [&] {
        // Each rate gets its own fighter, 4 further along x, and the player is moved opposite him,
        // so the direction to turn to is -z for all of them.
        const float x = 4.0f * static_cast<float>(fighters.size());
        // A heading of 30 degrees leaves 150 to turn, enough for the whole recording.
        Agent& enemy = *fighters.emplace_back(&Puppet(SwordsMan, {x, 0, 5}, 30));
        Place(Hero(), {x, 0, 0}, 0);
        PostInStep<AgentActioCombatMove>(enemy, [&](auto& step) {
            step.Target = &Hero();
            step.MoveType = E_MoveType::Forward;
            step.DistanceToMove = 1;
        });
        // He stands until no more than 40 degrees are left, so the direction to his opponent holds still.
        return Record([&] { return Angle(enemy.Forward(), {0, 0, -1}); }, 0.5f);
    });
    const float rate = fighters.front()->BlackBoard.RotationSmoothInMove;
    EXPECT_TRUE(ClosesEachFrame(traces.at(60), 0, rate * (1.0f / 60 * 0.25f), 1e-3f));
    // More than 45 degrees left at the end proves that he had not yet come down to the 40 at which
    // he walks off, so the trace holds nothing but the turn.
    EXPECT_GT(traces.at(60).Values.back(), 45);
    for (const float fps : {20.0f, 144.0f})
        EXPECT_TRUE(Follows(traces.at(fps), traces.at(60), 0.1f)) << fps << " fps";
}

TEST_F(Walking, AnAdvanceStopsAtItsLeastDistance) {
    Agent& enemy = Puppet(SwordsMan);
    // He starts 5 away and may go 10, but has to stay 3 away, so he walks about 2.
    TimeToSucceed(Step(enemy, E_MoveType::Forward, 10, 3));
    EXPECT_NEAR(enemy.Position().z, 3, 0.1f);
}

TEST_F(Walking, ARollCoversItsDistanceOrEndsAtWeaponRange) {
    const AgentAction& roll = Roll({1, 0, 0});
    EXPECT_EQ(Hero().BlackBoard.MotionType, E_MotionType::Roll);
    EXPECT_NEAR(TimeToSucceed(roll), 0.54f, kSlack);
    EXPECT_TRUE(IsNear(Hero().Position(), {4, 0, 0}, 0.01f));
    // The free roll above covers 4. Towards a target 7 away it covers 5 instead and ends 2 short
    // of him, so the target sets the length and the direction.
    TimeToSucceed(Roll({}, &Puppet(Peasant, {4, 0, 7})));
    EXPECT_TRUE(IsNear(Hero().Position(), {4, 0, 5}, 0.01f));
    EXPECT_TRUE(Faces(Hero(), {0, 0, 1}));
}

class Standing : public BodyTest {
public:
    static AgentAction& Turn(Agent& agent, Vector3 direction, Agent* target = nullptr) {
        return Post<AgentActionRotate>(agent, [&](auto& turn) {
            turn.Direction = direction;
            turn.Target = target;
        });
    }
    static AgentAction& Play(Agent& agent, const char* clip) {
        return Post<AgentActionPlayAnim>(agent, [&](auto& play) { play.AnimName = clip; });
    }
};

TEST_F(Standing, AWeaponActionPlaysAndCompletesFromAnyState) {
    Agent& enemy = Puppet(SwordsMan);
    enemy.BlackBoard.WeaponState = E_WeaponState::Ready;
    // The second pass posts the draw while a named clip is playing. It must take over at once and
    // last just as long as from the idle state.
    for (const bool busy : {false, true}) {
        if (busy) Play(enemy, "spawnRise");
        const AgentAction& draw = Post<AgentActionWeaponShow>(enemy);
        EXPECT_TRUE(Plays(enemy, "showSword"));
        EXPECT_NEAR(TimeToSucceed(draw), 0.8f, kSlack);
        RunSeconds(0.5f);
        EXPECT_TRUE(Plays(enemy, "idleSword"));
    }
}

TEST_F(Standing, AReplacedWeaponActionSucceeds) {
    Agent& enemy = Puppet(SwordsMan);
    const AgentAction& draw = Post<AgentActionWeaponShow>(enemy);
    // Left alone, `Show` makes the action draw, as in the test above. The sheathing ends the draw
    // with success, so nobody waiting for it takes the change for a failure, and then lasts its
    // own full 0.9 s.
    const AgentAction& sheathe = Post<AgentActionWeaponShow>(enemy, [](auto& weapon) { weapon.Show = false; });
    EXPECT_EQ(draw.Status, Status::E_SUCCESS);
    EXPECT_NEAR(TimeToSucceed(sheathe), 0.9f, kSlack);
}

TEST_F(Standing, OneNamedClipPlaysAtATime) {
    Agent& enemy = Puppet(SwordsMan, {0, 0, 5}, 120);
    // An empty name fails at once, and so does a second clip while one is playing; the running
    // clip keeps its full 1.8 s.
    EXPECT_TRUE(Play(enemy, "").IsFailed());
    const AgentAction& clip = Play(enemy, "attackX");
    EXPECT_TRUE(Play(enemy, "spawnRise").IsFailed());
    // The target is set after the clip has begun, and he still turns to it while the clip plays:
    // from 120 degrees to 180, which is -z.
    enemy.BlackBoard.DesiredTarget = &Hero();
    EXPECT_NEAR(TimeToSucceed(clip), 1.8f, kSlack);
    EXPECT_TRUE(Faces(enemy, {0, 0, -1}));
}

TEST_F(Standing, ATurnLastsWholeLoopsOfItsClip) {
    Agent& enemy = Puppet(SwordsMan, {0, 0, 5}, 0);
    enemy.BlackBoard.RotationSmooth = 0.4f;
    // He faces that way already, so the turn has nothing to do and ends at once.
    EXPECT_LT(TimeToSucceed(Turn(enemy, {0, 0, 1})), kSlack);
    const AgentAction& turn = Turn(enemy, {1, 0, 0});
    EXPECT_TRUE(Plays(enemy, "rotationRight"));
    // He faces the goal after 0.6 s, but the action runs on for 0.4 s to finish the loop, 1 s in
    // all. Whoever waits for the action waits longer than the turn itself takes.
    EXPECT_NEAR(TimeUntil([&] { return Faces(enemy, {1, 0, 0}); }), 0.6f, kSlack);
    EXPECT_NEAR(TimeToSucceed(turn), 0.4f, kSlack);
}

TEST_F(Standing, ATurnLeadsARunningTarget) {
    Agent& enemy = Puppet(SwordsMan);
    Hero().BlackBoard.MoveDir = {1, 0, 0};
    Hero().BlackBoard.Speed = 10;
    TimeToSucceed(Turn(enemy, {}, &Hero()));
    // The player stands at the origin and only his blackboard claims a speed of 10 along +x. From
    // (0, 0, 5) the direction (1, 0, -1) meets his line at x = 5, which is half a second ahead of
    // him.
    EXPECT_TRUE(Faces(enemy, {1, 0, -1}));
}

TEST_F(Standing, ATurnWithoutAClipStillEnds) {
    Agent& enemy = Puppet(SwordsMan, {0, 0, 5}, 0);
    // The player's set has no turn clips.
    enemy.AnimSet = Hero().AnimSet;
    EXPECT_LT(TimeToSucceed(Turn(enemy, {1, 0, 0})), 0.2f);
    EXPECT_TRUE(Faces(enemy, {1, 0, 0}));
}

class Travel : public BodyTest {
public:
    /// Its use takes three seconds.
    struct Lift : InteractionGameObject {
        Lift() : InteractionGameObject(E_InteractionObjects::UseLever) {}
        Transform& GetEntryTransform() override { return GetTransform(); }
        // The comma operator counts the use and then returns the duration.
        float DoInteraction(E_InteractionType) override { return ++Uses, 3.0f; }
        int Uses = 0;
    };

    /// To (6, 0, 6), facing +x, after a delay of half a second and a fade of one.
    AgentActionTeleport& BeginTrip() {
        auto& volume = SceneObject::Create("Volume").Add<Teleport>();
        volume.Destination = &SceneObject::Create("Destination").GetTransform();
        volume.Destination->SetPosition({6, 0, 6});
        volume.Destination->SetForward({1, 0, 0});
        volume.TeleportDelay = 0.5f;
        RunSeconds(3);
        return Post<AgentActionTeleport>(Hero(), [&](auto& trip) {
            trip.Teleport = &volume;
            trip.FadeGui = true;
        });
    }
    void ExpectArrivalBehindAFade() {
        // The delay and the fade take 0.5 + 1 = 1.5 s, so the jump may not come before that. He
        // waits at x = 0 and lands at x = 6, so the first positive x is the jump itself.
        EXPECT_NEAR(TimeUntil([&] { return Hero().Position().x > 0; }), 1.6f, kSlack);
        EXPECT_TRUE(IsNear(Hero().Position(), {6, 0, 6}));
        EXPECT_TRUE(Faces(Hero(), {1, 0, 0}));
        // The screen must be almost fully covered when he jumps, and clear again a second later.
        EXPECT_GT(GuiManager::Instance->currentAlpha, 0.9f);
        EXPECT_NEAR(TimeUntil([] { return GuiManager::Instance->currentAlpha == 0; }), 1, kSlack);
    }
};

TEST_F(Travel, ATeleportJumpsBehindAFade) {
    const AgentAction& trip = BeginTrip();
    ExpectArrivalBehindAFade();
    EXPECT_EQ(trip.Status, Status::E_SUCCESS);
}

TEST_F(Travel, AnInterruptedTeleportStillArrivesAndFadesIn) {
    AgentActionTeleport& trip = BeginTrip();
    Post<AgentActionInjury>(Hero());
    // Emptying the action stands for its reuse by somebody else. The trip must go on from what was
    // taken from it at the start, or he would neither arrive nor see the screen clear.
    trip.Reset();
    trip.Teleport = nullptr;
    ExpectArrivalBehindAFade();
}

TEST_F(Travel, TheUserRidesOnTheEntryWhileTheObjectMoves) {
    auto& lift = SceneObject::Create("Lift").Add<Lift>();
    lift.GetTransform().SetPosition({0.8f, 0, 0});
    lift.GetTransform().SetForward({-1, 0, 0});
    const auto use = [&](auto& action) { action.InterObj = &lift; };
    const AgentAction& first = Post<AgentActionUseLever>(Hero(), use);
    // A second use is refused while the first is under way. The count of 1 at the end shows that
    // the refusal did not touch the object.
    EXPECT_TRUE(Post<AgentActionUseLever>(Hero(), use).IsFailed());
    TimeUntil([&] { return Plays(Hero(), "useLever"); });
    // The object rises by 2 while he uses it. He must be carried along, stay at the new height
    // afterwards and be detached from the entry again.
    lift.GetTransform().SetPosition({0.8f, 2, 0});
    EXPECT_NEAR(TimeToSucceed(first), 3, kSlack);
    EXPECT_EQ(Hero().GetTransform().Parent(), nullptr);
    EXPECT_TRUE(IsNear(Hero().Position(), {0.8f, 2, 0}));
    EXPECT_TRUE(Faces(Hero(), {-1, 0, 0}));
    EXPECT_EQ(lift.Uses, 1);
}

TEST_F(Travel, WithoutItsObjectAnActionFails) {
    EXPECT_TRUE(Post<AgentActionTeleport>(Hero()).IsFailed());
    EXPECT_TRUE(Post<AgentActionUseLever>(Hero()).IsFailed());
    // Failing is not enough: a machine left in the state of an action without its object would
    // never be idle again.
    RunFrames();
    EXPECT_TRUE(Machine(Hero()).IsIdle());
}

}  // namespace
}  // namespace lanternfall
