/*
 * Plays attacks through the animation states and measures when they strike, move, end or fail. A
 * test posts an attack action to an agent that does not plan, lets the level run, and reads the
 * action's flags, the clip on show and the healths. Each wait starts where the one before ended,
 * so times in a test add up. The groups cover sword blows, the bow, and the rolling and whirling
 * attacks.
 */
#include "combatants/projectile_manager.h"
#include "core/anim_sets/anim_set_player.h"
#include "core/body_test.h"
#include "core/mathfx.h"
#include "platform/graphics/material.h"

namespace lanternfall {
namespace {

using enum E_EnemyType;

class Melee : public BodyTest {
public:
    // Finds the player's own record by clip name and returns a pointer into his live data, so
    // changes made by the state are visible through it. It gives null for an unknown clip.
    AnimAttackData* Record(std::string_view clip) {
        for (AnimAttackData& record : Hero().Object().Get<AnimSetPlayer>()->AttackData) {
            if (record.AnimName == clip) return &record;
        }
        return nullptr;
    }

    /// Whether the start of the player's blow asks for slow motion, which only a critical one does.
    bool IsCritical(Agent& target, AnimAttackData* record) {
        Place(Hero(), {}, 0);
        // An earlier critical blow leaves him invulnerable, which would make the next answer true
        // whatever happened.
        Hero().BlackBoard.Invulnerable = false;
        Attack(Hero(), &target, record);
        // Runs the state machine once by hand instead of a whole frame. No time passes, so the
        // victim is not struck and can be asked about again.
        Machine(Hero()).UpdateAnimStates();
        return Hero().IsInvulnerable();
    }
};

TEST_F(Melee, ABlowLandsOnceAtItsHitTimeAndEndsWithItsClip) {
    Agent& peasant = Puppet(Peasant, {0, 0, 1.9f});
    const AgentActionAttack& blow = Attack(peasant, &Hero());
    // The waits add up: the hit at 0.68 s, the end of the attack phase at 0.8 s, and success at
    // 0.9 s.
    EXPECT_NEAR(TimeUntil([&] { return blow.Hit; }), 0.68f, kSlack);
    EXPECT_FALSE(blow.AttackPhaseDone);
    EXPECT_NEAR(TimeUntil([&] { return blow.AttackPhaseDone; }), 0.12f, kSlack);
    EXPECT_NEAR(TimeToSucceed(blow), 0.1f, kSlack);
    EXPECT_EQ(Hero().BlackBoard.Health, 45);
    // The blow carried him 0.8 forward, from 1.9 to 1.1.
    EXPECT_TRUE(IsNear(peasant.Position(), {0, 0, 1.1f}, 0.01f));
    EXPECT_TRUE(Plays(peasant, "idle"));
}

TEST_F(Melee, TheAttackerTurnsFirstAndThenClosesInToWeaponRange) {
    Agent& enemy = Puppet(BossOrochi, {8, 0, 0});
    Attack(Hero(), &enemy, Record("attackX"));
    RunSeconds(0.07f);
    // He starts facing +z with the target on +x. After 0.07 s he is still turning and has not left
    // his place.
    EXPECT_TRUE(IsNear(Hero().Position(), {}));
    EXPECT_NEAR(TimeUntil([&] { return Plays(Hero(), "attackX"); }), 0.32f, kSlack);
    // The target stands at 8, so he halts 2 short of it, and the clip starts only then.
    EXPECT_TRUE(IsNear(Hero().Position(), {6, 0, 0}, 0.01f));
    EXPECT_TRUE(Faces(Hero(), {1, 0, 0}));
}

TEST_F(Melee, ANewBlowTakesOverAndEndsTheOldOne) {
    const AgentActionAttack& first = Attack(Hero(), nullptr, Record("attackX"));
    RunFrames(3);
    const AgentActionAttack& second = Attack(Hero(), nullptr, Record("attackXX"));
    // No frame has run since the second attack was posted, so the first was ended by the posting
    // itself.
    EXPECT_EQ(first.Status, Status::E_SUCCESS);
    EXPECT_TRUE(first.AttackPhaseDone);
    TimeToSucceed(second);
    // By now the first blow's hit time is long past. It must not have struck after being replaced.
    EXPECT_FALSE(first.Hit);
    EXPECT_TRUE(second.Hit);
}

TEST_F(Melee, ABlowFromBehindIsCriticalUnlessTheVictimOrTheBlowRulesItOut) {
    Agent& enemy = Puppet(SwordsMan, {0, 0, 1.5f}, 0);
    BlackBoard& board = enemy.BlackBoard;
    EXPECT_TRUE(IsCritical(enemy, Record("attackX")));
    EXPECT_FALSE(IsCritical(enemy, Record("attackOOO")));
    // The motion is set on the board only, to vary one condition while the victim still has his
    // back turned.
    for (const auto motion : {E_MotionType::Block, E_MotionType::Knockdown}) {
        board.MotionType = motion;
        EXPECT_FALSE(IsCritical(enemy, Record("attackX")));
    }
    board.MotionType = E_MotionType::None;
    // One flag has to be off and the other on for a critical hit, so each is flipped to its wrong
    // value and then back, to test it alone.
    for (bool* flag : {&board.Invulnerable, &board.CriticalAllowed}) {
        *flag = !*flag;
        EXPECT_FALSE(IsCritical(enemy, Record("attackX")));
        *flag = !*flag;
    }
}

TEST_F(Melee, ABlowFromTheFrontIsCriticalByChance) {
    Agent& enemy = Puppet(SwordsMan, {0, 0, 1.5f}, 180);
    enemy.BlackBoard.CriticalHitModifier = 2;
    int criticals = 0;
    for (int i = 0; i < 1000; ++i) criticals += IsCritical(enemy, Record("attackXXXX"));
    // About 18 in 100 are expected. For 1000 tries the standard deviation is about 12, so a margin
    // of 40 is a little over three of them.
    EXPECT_NEAR(criticals, 180, 40);
}

TEST_F(Melee, AFinisherPlaysInSlowMotionAndKills) {
    Agent& enemy = Spawn(SwordsMan, {0, 0, 1.8f}, 180);
    Attack(Hero(), &enemy, Record("attackXXO"));
    // The finisher needs a victim on the ground, so the first blow only has to knock him down.
    TimeUntil([&] { return Plays(enemy, "knockdownLoop"); });
    Attack(Hero(), &enemy, nullptr, E_AttackType::Fatality);
    TimeUntil([&] { return !enemy.IsAlive(); });
    // Read in the frame in which he is found dead, while the slow motion still holds. The next
    // wait sees it end, and the attacker's invulnerability must be gone with it.
    EXPECT_LT(Time::Scale(), 0.5f);
    TimeUntil([] { return Time::Scale() == 1; });
    EXPECT_FALSE(Hero().IsInvulnerable());
}

TEST_F(Melee, TheTrailShowsAtTheHitAndFadesWithItsDust) {
    Place(Hero(), {}, 90);
    const AnimAttackData& record = *Record("attackO");
    const AgentActionAttack& blow = Attack(Hero(), nullptr, Record("attackO"));
    TimeUntil([&] { return blow.Hit; });
    EXPECT_TRUE(record.Trail->IsActive());
    // The trail is laid at the attacker's feet, raised by 0.15, and turned his way. The yaw of 90
    // makes a heading left at the default show up.
    EXPECT_TRUE(IsNear(record.Parent->Position(), Hero().Position() + Vector3{0, 0.15f, 0}));
    EXPECT_TRUE(IsNear(record.Parent->Forward(), {1, 0, 0}));
    RunFrames(2);
    EXPECT_TRUE(record.Dust->IsActive());
    EXPECT_NEAR(TimeUntil([&] { return !record.Dust->IsActive(); }), 0.33f, kSlack);
    // When the dust goes out the trail is about half faded, and it is hidden a quarter of a second
    // later.
    EXPECT_NEAR(record.Material->Tint.a, 0.5f, 0.1f);
    EXPECT_NEAR(TimeUntil([&] { return !record.Trail->IsActive(); }), 0.25f, kSlack);
}

TEST_F(Melee, AMissingRecordIsLoggedAndFailsTheAction) {
    Agent& orochi = Puppet(BossOrochi);
    EXPECT_TRUE(Attack(orochi, &Hero(), nullptr, E_AttackType::Counter).IsFailed());
    RunFrames();
    EXPECT_TRUE(Machine(orochi).IsIdle());
    EXPECT_THAT(Problems(), ::testing::ElementsAre("AnimAttackData == null"));
    // The base class ends each test by demanding an empty log, so the message expected here has to
    // be removed.
    Logged.clear();
}

using Bow = BodyTest;

TEST_F(Bow, TheBowmanTracksHisTargetAndLoosesOneArrowForTheLastShotBegun) {
    Agent& bowman = Puppet(Bowman, {0, 0, 8}, 0);
    Attack(bowman, &Hero());
    // About 100 degrees a second: the linear blend lags while the gap is wide.
    EXPECT_NEAR(TimeUntil([&] { return Faces(bowman, {0, 0, -1}); }), 2, 0.2f);
    // Together with the turn this is about 2.7 s, just before the first shot would loose its arrow
    // at 2.95 s. The second shot starts the count again.
    RunSeconds(0.7f);
    const AgentAction& shot = Attack(bowman, &Hero());
    EXPECT_NEAR(TimeUntil([] { return !ProjectileManager::Instance->ArrowsInAir.empty(); }), 2.95f, kSlack);
    EXPECT_NEAR(TimeToSucceed(shot), 0.45f, kSlack);
    RunSeconds(1);
    // One arrow takes 10 from 50. A second, left over from the first shot, would leave 30.
    EXPECT_EQ(Hero().BlackBoard.Health, 40);
}

TEST_F(Bow, LeavingTheShotEndsSlowMotionButNotAPause) {
    Agent& bowman = Puppet(Bowman);
    // A scale of 0.25 is slow motion and returns to 1 when the injury breaks off the shot. A scale
    // of 0 is a pause and must stay.
    for (const auto& [before, after] : {std::pair{0.25f, 1}, {0, 0}}) {
        Attack(bowman, &Hero());
        Time::SetScale(before);
        Post<AgentActionInjury>(bowman);
        EXPECT_EQ(Time::Scale(), after);
    }
}

class Specials : public BodyTest {
public:
    AgentAction& Charge(Agent& boss, Agent* target) {
        return Post<AgentActionAttackRoll>(boss, [&](auto& roll) {
            roll.Data = boss.AnimSet->GetRollAttackAnim();
            roll.Target = target;
        });
    }
    AgentAction& Whirl(Agent& fighter) {
        return Post<AgentActionAttackWhirl>(
            fighter, [&](auto& whirl) { whirl.Data = fighter.AnimSet->GetWhirlAttackAnim(); });
    }
    /// An effect hangs on the body while it shows.
    static bool WearsEffect(const Agent& agent) {
        // Effects are told from the model by name: an active child that is not called "root"
        // counts as an effect.
        const auto& children = agent.GetTransform().Children();
        return std::any_of(children.begin(), children.end(), [](const Transform* child) {
            return child->Object().IsActive() && child->Object().Name != "root";
        });
    }
};

TEST_F(Specials, TheChargeAimsRollsIntoThePlayerAndStandsUp) {
    Agent& boss = Puppet(MiniBoss01, {0, 0, 10}, 120);
    boss.RollSounds = {MakeSound()};
    Hero().BlackBoard.Health = 500;
    const AgentAction& charge = Charge(boss, &Hero());
    // A second charge is refused while the first is running, and the first goes on undisturbed.
    EXPECT_TRUE(Charge(boss, &Hero()).IsFailed());
    EXPECT_NEAR(TimeUntil([&] { return Plays(boss, "attackRollLoop"); }), 0.95f, kSlack);
    EXPECT_TRUE(WearsEffect(boss));
    // He rolls at 15 a second from 10 away until he is 1.1 from the player, which takes 8.9 / 15,
    // or about 0.59 s.
    EXPECT_NEAR(TimeUntil([&] { return Plays(boss, "attackRollEnd"); }), (10 - 1.1f) / 15, kSlack);
    EXPECT_THAT(500 - Hero().BlackBoard.Health, ::testing::AnyOf(30, 60));
    EXPECT_NEAR(TimeToSucceed(charge), 0.95f, kSlack);
    EXPECT_FALSE(WearsEffect(boss));
}

TEST_F(Specials, AChargeThatMissesEndsAtTheWall) {
    AddWall(12);
    Agent& boss = Puppet(MiniBoss01, {0, 0, 5}, 0);
    TimeToSucceed(Charge(boss, nullptr));
    // The wall is centred on 12 and half a metre thick, so its near face is at 11.75. His centre
    // stops about 0.75 before that.
    EXPECT_NEAR(boss.Position().z, 11, 0.3f);
    EXPECT_EQ(Hero().BlackBoard.Health, 50);
}

TEST_F(Specials, TheWhirlCutsEveryThreeQuartersOfASecond) {
    Agent& fighter = Puppet(TwoSwordsMan, {0, 0, 1.5f}, 90);
    const AgentAction& whirl = Whirl(fighter);
    EXPECT_NEAR(TimeUntil([&] { return Hero().BlackBoard.Health < 50; }), 0.75f, kSlack);
    EXPECT_NEAR(TimeUntil([&] { return WearsEffect(fighter); }), 0.25f, kSlack);
    EXPECT_NEAR(TimeUntil([&] { return !WearsEffect(fighter); }), 1, kSlack);
    EXPECT_NEAR(TimeToSucceed(whirl), 0.7f, kSlack);
    // Cuts fall at 0.75, 1.5 and 2.25 s. A fourth would be due at 3 s, but the whirl ends at about
    // 2.7 s.
    EXPECT_EQ(Hero().BlackBoard.Health, 50 - 3 * 7);
    EXPECT_LT(fighter.Position().z, 1.4f);
}

// Slow motion speeds the whirl up as 60 frames a second always did, to the last bit: each frame closes
// Hermite(SpeedSmooth × its scaled delta) of the gap to 2 m/s. 20 and 144 frames a second whirl as fast after
// the same seconds.
TEST_F(Specials, TheWhirlGathersSpeedInSlowMotionAsAt60FramesASecond) {
    HoldTimeScale(0.25f);
    std::vector<Agent*> fighters;
    const auto traces = AtRates({60, 20, 144}, [&] {
        // The fighters of the three runs stay in the level together, so each gets a lane 6 apart:
        // x is 0, 6 and 12.
        const float x = 6.0f * static_cast<float>(fighters.size());
        Agent& fighter = *fighters.emplace_back(&Puppet(TwoSwordsMan, {x, 0, 8}));
        PostInStep<AgentActionAttackWhirl>(
            fighter, [&](auto& whirl) { whirl.Data = fighter.AnimSet->GetWhirlAttackAnim(); });
        return Record([&] { return fighter.BlackBoard.Speed; }, 6);
    });
    const float perFrame = fighters.front()->BlackBoard.SpeedSmooth * (1.0f / 60 * 0.25f);
    EXPECT_TRUE(ClosesEachFrame(traces.at(60), 2, Mathfx::Hermite(0.0f, 1.0f, perFrame), 0));
    // Shows that speed was really gathered, since traces that stay at zero would also follow one
    // another.
    EXPECT_GT(traces.at(60).Values.back(), 0.3f);
    for (const float fps : {20.0f, 144.0f})
        EXPECT_TRUE(Follows(traces.at(fps), traces.at(60), 0.01f)) << fps << " fps";
}

TEST_F(Specials, WithoutARecordTheyFail) {
    const auto noRecord = [](auto& action) { action.Data = nullptr; };
    EXPECT_TRUE(Post<AgentActionAttackRoll>(Puppet(MiniBoss01), noRecord).IsFailed());
    EXPECT_TRUE(Post<AgentActionAttackWhirl>(Puppet(TwoSwordsMan, {4, 0, 4}), noRecord).IsFailed());
    // Lets time pass after the refusals. Unlike a plain attack without a record, these must log
    // nothing, which the end of the test checks.
    RunSeconds(2);
}

}  // namespace
}  // namespace lanternfall
