/*
 * Checks how a struck body guards, parries, flinches, falls and dies, by the distance it moves,
 * the way it ends up facing, the clip it plays and the time it takes. Tests place a puppet, post a
 * blow through the fixture's helpers and keep the returned action, whose status shows success or
 * refusal. The hero stands at the origin, so an enemy at z = 2 faces him along -z. Waiting
 * advances the simulation, so expected times that follow each other add up.
 */
#include "combatants/sprite_effects_manager.h"
#include "core/body_test.h"
#include "core/states/death.h"
#include "game/mission.h"

namespace lanternfall {
namespace {

using enum E_EnemyType;

class Reactions : public BodyTest {
public:
    /// Posts the reaction to a blow of the player's.
    template <class Action>
    Action& Struck(Agent& victim, Vector3 impuls = {}) {
        return Post<Action>(victim, [&](Action& action) {
            action.Attacker = &Hero();
            action.Impuls = impuls;
            // Compiled in only for actions that have a Time member, so one helper serves those
            // with a duration and those without.
            if constexpr (requires { action.Time; }) action.Time = 2;
        });
    }
    AgentAction& Guard(Agent& agent, float seconds) {
        return Post<AgentActionBlock>(agent, [&](auto& block) {
            block.Attacker = &Hero();
            block.Time = seconds;
        });
    }
    static AgentAction& Parry(Agent& agent, bool breaks = false) {
        return Post<AgentActionDamageBlocked>(agent, [&](auto& blow) { blow.BreakBlock = breaks; });
    }
};

TEST_F(Reactions, AGuardFacesItsAttackerAndIsHeldForItsTime) {
    Agent& enemy = Puppet(SwordsMan, {0, 0, 2}, 130);
    const AgentAction& guard = Guard(enemy, 2);
    // A second guard is refused while the first is held, and the refusal is logged; the 9 s it
    // asked for must not lengthen the 2 s below.
    EXPECT_TRUE(Guard(enemy, 9).IsFailed());
    EXPECT_THAT(Problems(), ::testing::ElementsAre("obsolete AgentActionBlock arrived"));
    Logged.clear();
    EXPECT_NEAR(TimeUntil([&] { return !enemy.IsBlocking(); }), 2, kSlack);
    EXPECT_TRUE(Faces(enemy, {0, 0, -1}));
    EXPECT_NEAR(TimeToSucceed(guard), 0.27f, kSlack);
}

TEST_F(Reactions, ParriesPushTheGuardBackAndAllSucceed) {
    Agent& enemy = Puppet(SwordsMan, {0, 0, 2});
    const AgentAction& guard = Guard(enemy, 3);
    const AgentAction& first = Parry(enemy);
    RunSeconds(0.15f);
    const AgentAction& second = Parry(enemy);
    EXPECT_EQ(first.Status, Status::E_SUCCESS);
    EXPECT_NEAR(TimeToSucceed(second), 0.27f, kSlack);
    // Both pushes together move the guard 1.5 m, from z = 2 to 3.5, and he is holding his block
    // again afterwards.
    EXPECT_TRUE(IsNear(enemy.Position(), {0, 0, 3.5f}, 0.01f));
    EXPECT_TRUE(guard.IsActive() && enemy.IsBlocking() && Plays(enemy, "blockLoop"));
}

TEST_F(Reactions, ABrokenGuardReelsBackAndEnds) {
    Agent& enemy = Puppet(SwordsMan, {0, 0, 2});
    const AgentAction& guard = Guard(enemy, 3);
    const AgentAction& blow = Parry(enemy, true);
    EXPECT_FALSE(enemy.IsBlocking());
    EXPECT_NEAR(TimeToSucceed(guard), 0.9f, kSlack);
    EXPECT_EQ(blow.Status, Status::E_SUCCESS);
    EXPECT_TRUE(IsNear(enemy.Position(), {0, 0, 4}, 0.01f));
}

TEST_F(Reactions, AFlinchShovesEverybodyAndTurnsOnlyEnemies) {
    Agent& enemy = Puppet(Peasant, {0, 0, 2}, 0);
    Post<AgentActionInjury>(Hero(), [&](auto& injury) {
        injury.Attacker = &enemy;
        injury.Impuls = {};
    });
    // Placed after his own blow, the hero looks along +x, square to the line to his attacker at z
    // = 2, so a turn towards him would show at the end. His zero push should leave him at the
    // origin.
    Place(Hero(), {}, 90);
    EXPECT_NEAR(TimeToSucceed(Struck<AgentActionInjury>(enemy, {0, 0, 1})), 0.6f, kSlack);
    // From 10 m/s to rest over half of the clip's 0.6 s.
    EXPECT_TRUE(IsNear(enemy.Position(), {0, 0, 3.42f}, 0.01f));
    EXPECT_TRUE(Faces(enemy, {0, 0, -1}));
    EXPECT_TRUE(Faces(Hero(), {1, 0, 0}));
    EXPECT_TRUE(IsNear(Hero().Position(), {}));
}

// At 60 frames a second each frame moves at the speed of its end: 10 m/s falling to rest over 18 frames
// covers 8.5 frames' worth, 1.4167 m. Every rate goes as far.
TEST_F(Reactions, AFlinchShovesAsFarAtEveryRateAsAt60) {
    for (const auto& [rate, tolerance] :
         {std::pair{60.0f, 1e-3f}, {13.0f, 0.03f}, {20.0f, 0.03f}, {30.0f, 0.03f}, {144.0f, 0.03f}}) {
        FrameSeconds = 1 / rate;
        Agent& enemy = Puppet(Peasant, {0, 0, 2}, 0);
        TimeToSucceed(Struck<AgentActionInjury>(enemy, {0, 0, 1}));
        EXPECT_NEAR(enemy.Position().z, 2 + 10 * 8.5f / 60, tolerance) << rate << " fps";
        Mission::Instance->ReturnHuman(enemy.Object());
    }
}

// Slow motion shoves as 60 frames a second always did, to the last bit: each frame moves at the speed of its
// end, which falls from 10 m/s to rest over 0.3 s. At 20 and 144 frames a second the body is as far along
// after the same seconds.
TEST_F(Reactions, AFlinchShovesInSlowMotionAsAt60FramesASecond) {
    HoldTimeScale(0.25f);
    const auto traces = AtRates({60, 20, 144}, [&] {
        Agent& enemy = Puppet(Peasant, {0, 0, 2}, 0);
        PostInStep<AgentActionInjury>(enemy, [&](auto& injury) {
            injury.Attacker = &Hero();
            injury.Impuls = {0, 0, 1};
        });
        Trace trace = Record([&] { return enemy.Position().z; }, 1.5f);
        Mission::Instance->ReturnHuman(enemy.Object());
        return trace;
    });
    // The first step comes with the frame in which the blow lands; 90 frames are the shove's 72 and a rest.
    constexpr float kFrame = 1.0f / 60 * 0.25f;
    Trace perFrame{{0}, {2}};
    // Time is summed frame by frame, not multiplied out, because the tolerance of 0 below leaves
    // no room for different rounding. The first step ends at 1/240 s with 9.861 m/s and adds
    // 0.0411 m to z = 2. The list ends with 91 samples, the start and 90 frames.
    for (float time = kFrame; perFrame.Times.size() <= 90; time += kFrame) {
        perFrame.Times.push_back(time);
        perFrame.Values.push_back(perFrame.Values.back() + Lerp(10.0f, 0.0f, time / 0.3f) * kFrame);
    }
    EXPECT_TRUE(Follows(traces.at(60), perFrame, 0));
    for (const float fps : {20.0f, 144.0f})
        EXPECT_TRUE(Follows(traces.at(fps), traces.at(60), 1e-3f)) << fps << " fps";
}

// A blow that lands during a flinch shoves afresh, on the beat of one that lands on a man at rest: at 20 or 144
// frames a second its shove is neither put off to the next frame nor begun early.
TEST_F(Reactions, ABlowDuringAFlinchShovesOnTheBeatOfAFirstBlow) {
    for (const float fps : {20.0f, 144.0f}) {
        FrameSeconds = 1 / fps;
        Agent& rested = Puppet(Peasant, {0, 0, 2}, 0);
        Agent& flinching = Puppet(Peasant, {4, 0, 2}, 0);
        // The first push goes along z and the later one along x, so x shows the second shove alone
        // although the first is not over.
        Struck<AgentActionInjury>(flinching, {0, 0, 1});
        RunSeconds(0.25f);
        Struck<AgentActionInjury>(rested, {1, 0, 0});
        Struck<AgentActionInjury>(flinching, {1, 0, 0});
        // Less their 4 m spacing, the two must agree at every sample; the distance checked below
        // keeps two men who both stood still from passing.
        const Trace lead = Record([&] { return flinching.Position().x - 4 - rested.Position().x; }, 0.4f);
        EXPECT_THAT(lead.Values, ::testing::Each(::testing::FloatNear(0, 1e-4f))) << fps << " fps";
        EXPECT_NEAR(rested.Position().x, 10 * 8.5f / 60, 0.03f) << fps << " fps";
        Mission::Instance->ReturnHuman(rested.Object());
        Mission::Instance->ReturnHuman(flinching.Object());
    }
}

TEST_F(Reactions, OrochiFlinchesThreeTimesInARowAndNoMore) {
    Agent& orochi = Puppet(BossOrochi);
    for (int round = 0; round < 2; ++round) {
        for (const char* clip : {"injury1", "injury2", "injury3"}) {
            Struck<AgentActionInjury>(orochi, {0, 0, 1});
            RunSeconds(0.2f);
            EXPECT_TRUE(Plays(orochi, clip)) << clip;
        }
        // A fourth blow 0.2 s into the third flinch is refused and does not prolong it: he is idle
        // 0.4 s later.
        EXPECT_TRUE(Struck<AgentActionInjury>(orochi).IsFailed());
        EXPECT_NEAR(TimeUntil([&] { return Machine(orochi).IsIdle(); }), 0.4f, kSlack);
    }
    EXPECT_TRUE(IsNear(orochi.Position(), {0, 0, 5}));
}

TEST_F(Reactions, AKnockedDownManBlocksNobodyWhileHeLies) {
    Agent& enemy = Puppet(Peasant, {0, 0, 2}, 90);
    // The fall takes 0.9 s, the 2 s on the ground equal the Time set by Struck, and getting up
    // takes another 0.9 s, 3.8 s in all. The body stops colliding only while he lies.
    const AgentAction& knockdown = Struck<AgentActionKnockdown>(enemy, {0, 0, 1.5f});
    EXPECT_TRUE(Struck<AgentActionKnockdown>(enemy).IsFailed());
    EXPECT_NEAR(TimeUntil([&] { return !enemy.Body->DetectCollisions; }), 0.9f, kSlack);
    EXPECT_TRUE(IsNear(enemy.Position(), {0, 0, 3.5f}, 0.01f));
    EXPECT_TRUE(Faces(enemy, {0, 0, -1}));
    EXPECT_NEAR(TimeUntil([&] { return enemy.Body->DetectCollisions; }), 2, kSlack);
    EXPECT_NEAR(TimeToSucceed(knockdown), 0.9f, kSlack);
    EXPECT_FALSE(enemy.IsKnockedDown());
}

TEST_F(Reactions, AManRousedFromTheGroundIsSolidAgain) {
    Agent& enemy = Puppet(Peasant);
    Struck<AgentActionKnockdown>(enemy);
    // 1.5 s lies between the end of the fall at 0.9 s and the rise at 2.9 s, so collisions are off
    // when the blow lands.
    RunSeconds(1.5f);
    Struck<AgentActionInjury>(enemy);
    EXPECT_TRUE(enemy.Body->DetectCollisions);
}

TEST_F(Reactions, AManKilledAtAnyMomentOfAKnockdownStaysDown) {
    const std::function<void(Agent&)> moments[] = {
        [&](Agent&) { RunSeconds(1.5f); },
        [&](Agent& agent) { TimeUntil([&] { return Machine(agent).Current()->IsFinished(); }); }};
    for (const auto& waitForMoment : moments) {
        // The offset within the array gives 0 and 1, so the bodies lie at x = 0 and 3. The loop
        // variable must stay a reference, since the address of a copy would have nothing to do
        // with the array.
        Agent& enemy = Puppet(Peasant, {3.0f * (&waitForMoment - moments), 0, 5});
        Struck<AgentActionKnockdown>(enemy);
        waitForMoment(enemy);
        EXPECT_EQ(Struck<AgentActionDeath>(enemy).Status, Status::E_SUCCESS);
        // 6 s exceed the 3.8 s of a whole knockdown, so a man who was still due to get up would
        // have done so.
        RunSeconds(6);
        EXPECT_EQ(enemy.BlackBoard.MotionType, E_MotionType::Death);
        EXPECT_TRUE(Plays(enemy, "knockdownDeath"));
    }
}

TEST_F(Reactions, TheDeadFaceTheirKillerStaggerAndBleed) {
    Agent& enemy = Puppet(Peasant, {0, 0, 2}, 90);
    // The sideways push of 5 has no effect when there is a killer: the body staggers 1 m straight
    // back from him, to z = 3.
    const AgentAction& death = Struck<AgentActionDeath>(enemy, {5, 0, 0});
    EXPECT_TRUE(Struck<AgentActionDeath>(enemy).IsFailed());
    const auto& blood = SpriteEffectsManager::Instance->BloodSprites();
    RunSeconds(0.9f);
    EXPECT_TRUE(IsNear(enemy.Position(), {0, 0, 3}, 0.01f));
    EXPECT_TRUE(Faces(enemy, {0, 0, -1}));
    EXPECT_TRUE(blood.empty());
    TimeUntil([&] { return blood.size() == 1; }, 60);
    EXPECT_TRUE(death.IsActive() && IsIn<AnimStateDeath>(enemy));
    EXPECT_FALSE(enemy.Body->DetectCollisions);
}

TEST_F(Reactions, AHazardsVictimSlidesAlongItsPushWithoutTurning) {
    Agent& enemy = Puppet(Peasant);
    // No Attacker is set, so the push alone decides: 2 m along x from the puppet's default place
    // at z = 5, still facing -z as placed.
    Post<AgentActionDeath>(enemy, [](auto& death) { death.Impuls = {2, 0, 0}; });
    RunSeconds(1);
    EXPECT_TRUE(IsNear(enemy.Position(), {2, 0, 5}, 0.01f));
    EXPECT_TRUE(Faces(enemy, {0, 0, -1}));
}

}  // namespace
}  // namespace lanternfall
