/*
 * Plays out short fights between the player and a single enemy, and checks how that enemy answers
 * hits, knockdowns, broken guards and killing blows. A fixture helper or a plain spawn sets the
 * scene, the test then strikes the enemy or presses a control, and simulated time runs on until a
 * condition holds or a span has passed. The outcome is read from the agents' CommandLog,
 * BlackBoard and WorldState. Rage, Berserk and Dodge are set by hand to bring about the behaviour
 * a test needs.
 */
#include "ai/fight_test.h"
#include "platform/physics/colliders.h"

namespace lanternfall {
namespace {

using ::testing::ElementsAre;
using enum E_EnemyType;

class ReactionsTest : public FightTest {
public:
    Agent& KnockedDownPeasant() {
        Agent& enemy = Opponent(Peasant);
        enemy.ReceiveKnockDown(&PlayerAgent(), {});
        // Long enough for the fall, yet short enough that he is still down. The check below marks
        // the test failed if that timing ever shifts, but as an EXPECT it does not stop it.
        RunSeconds(1.2f);
        EXPECT_EQ(enemy.BlackBoard.MotionType, E_MotionType::Knockdown);
        return enemy;
    }

    Agent& BlockingSwordsman() {
        Agent& enemy = Opponent(SwordsMan);
        enemy.BlackBoard.Dodge = 100;
        // EXPECT because an ASSERT cannot be used in a function that returns a value; the enemy is
        // handed back even if he never blocked.
        EXPECT_TRUE(RunUntil([&] { return enemy.IsBlocking(); }));
        return enemy;
    }
};

TEST_F(ReactionsTest, ABlowBreaksOffAnAttackInTheSameFrameAndEachFurtherOneFlinchesAgain) {
    Agent& enemy = Opponent(Peasant);
    const CommandLog& log = CommandLog::Of(enemy);
    enemy.BlackBoard.Rage = 100;
    ASSERT_TRUE(Await(log, Command::E_ATTACK));
    Strike(enemy);
    RunFrames();
    EXPECT_EQ(GoalOf(enemy), E_GOAPGoals::E_REACT_TO_DAMAGE);
    RunSeconds(0.2f);
    // Lands 0.2 s after the first blow, so two E_INJURY entries mean that the second one set off a
    // flinch of its own.
    Strike(enemy);
    ASSERT_TRUE(AwaitIdle(enemy));
    EXPECT_EQ(log.Count(Command::E_INJURY), 2);
    EXPECT_FALSE(PlayerIsHurt());
}

TEST_F(ReactionsTest, AKillingBlowDuringAFlinchEndsInDeathAndTheNextLifeFightsAgain) {
    Agent& enemy = Opponent(Peasant);
    const CommandLog& log = CommandLog::Of(enemy);
    Strike(enemy);
    RunSeconds(0.1f);
    Strike(enemy, 1000);
    ASSERT_TRUE(RunUntil([&] { return !enemy.Object().IsActive(); }));
    // The exact list also rules out a second E_INJURY: the killing blow has to go straight to
    // E_DEATH.
    EXPECT_THAT(log.Commands, ElementsAre(Command::E_INJURY, Command::E_DEATH));

    RunSeconds(0.6f);
    // The same address shows that the dead agent is used again for the new spawn, so the attack
    // awaited below also proves that his death left nothing behind that holds him back.
    ASSERT_EQ(&Spawn(Peasant, {0, 0, 3}), &enemy);
    enemy.BlackBoard.Rage = 100;
    EXPECT_TRUE(RunUntil([&] { return PlayerIsHurt(); }));
}

TEST_F(ReactionsTest, AGuardTakesABlowUnlessItIsBroken) {
    Agent& enemy = BlockingSwordsman();
    const float health = enemy.BlackBoard.Health;
    const CommandLog& log = CommandLog::Of(enemy);
    Press(Control::AttackX);
    ASSERT_TRUE(Await(log, Command::E_DAMAGE_BLOCKED, 2));
    EXPECT_EQ(enemy.BlackBoard.MotionType, E_MotionType::BlockingAttack);
    EXPECT_EQ(enemy.BlackBoard.Health, health);

    // A Berserk of 100 makes a blocking swordsman counter, as a later test shows; 0 keeps him in
    // his guard for the heavy blow.
    enemy.BlackBoard.Berserk = 0;
    AnimAttackData heavy;
    heavy.BreakBlock = true;
    enemy.ReceiveBlockedHit(&PlayerAgent(), E_WeaponType::Katana, 1, &heavy);
    RunSeconds(0.1f);
    // One entry comes from the pressed attack and one from the heavy blow, so a broken guard is
    // logged as blocked too. IsBlocking is what tells the two outcomes apart here.
    EXPECT_EQ(log.Count(Command::E_DAMAGE_BLOCKED), 2);
    EXPECT_FALSE(enemy.IsBlocking());
    EXPECT_TRUE(RunUntil([&] { return enemy.WorldState.IsFalse(E_PropKey::E_IN_BLOCK); }, 1.5f));
}

TEST_F(ReactionsTest, AGuardDropsWhenThePlayerLeaves) {
    Agent& enemy = BlockingSwordsman();
    PlacePlayer({0, 0, -2.6f});
    RunSeconds(0.1f);
    EXPECT_TRUE(enemy.WorldState.IsFalse(E_PropKey::E_IN_BLOCK));
}

TEST_F(ReactionsTest, ABerserkSwordsmanCountersOutOfHisBlock) {
    Agent& enemy = BlockingSwordsman();
    const CommandLog& log = CommandLog::Of(enemy);
    enemy.BlackBoard.Berserk = 100;
    ASSERT_TRUE(Await(log, Command::E_ATTACK, 1));
    EXPECT_THAT(log.Blows, ElementsAre(E_AttackType::Counter));
    EXPECT_TRUE(enemy.IsInvulnerable());
    // The invulnerability lasts for a while and ends by itself; by then the counter must have hurt
    // the player and used up the Berserk.
    ASSERT_TRUE(RunUntil([&] { return !enemy.IsInvulnerable(); }));
    EXPECT_TRUE(PlayerIsHurt());
    EXPECT_EQ(enemy.BlackBoard.Berserk, 0);
}

TEST_F(ReactionsTest, ThePlayersAttackFinishesAnEnemyOnTheGround) {
    Agent& enemy = KnockedDownPeasant();
    // The finishing blow is the player's, so its kind is read from his log, while the death is
    // awaited in the enemy's.
    const CommandLog& blows = CommandLog::Of(PlayerAgent());
    Press(Control::AttackX);
    ASSERT_TRUE(Await(CommandLog::Of(enemy), Command::E_DEATH, 5));
    EXPECT_THAT(blows.Blows, ElementsAre(E_AttackType::Fatality));
    EXPECT_FALSE(enemy.IsAlive());
    EXPECT_TRUE(RunUntil([&] { return !enemy.Object().IsActive(); }));
}

TEST_F(ReactionsTest, AFallenEnemyWhoSurvivesAHitGetsUpAndFightsOn) {
    Agent& enemy = KnockedDownPeasant();
    const CommandLog& log = CommandLog::Of(enemy);
    // With this off, a hit on the fallen enemy does not kill him, which leaves him to get up
    // again.
    enemy.BlackBoard.KnockDownDamageDeadly = false;
    Strike(enemy);
    RunSeconds(0.1f);
    enemy.ReceiveImpuls(&PlayerAgent(), Vector3::Forward());
    ASSERT_TRUE(AwaitIdle(enemy));
    EXPECT_EQ(log.Count(Command::E_DEATH), 0);
    EXPECT_TRUE(enemy.Body->DetectCollisions);

    enemy.BlackBoard.Rage = 100;
    EXPECT_TRUE(RunUntil([&] { return PlayerIsHurt(); }));
}

TEST_F(ReactionsTest, OrochiAnswersTheThirdHitInARowWithOneBlow) {
    Agent& boss = Opponent(BossOrochi, {0, 0, 2.5f});
    CommandLog& log = CommandLog::Of(boss);
    const auto hit = [&](int times) {
        // Each series starts with an empty log, so the counts below belong to the last series
        // alone.
        log.Commands.clear();
        for (int i = 0; i < times; ++i) {
            Strike(boss);
            RunSeconds(0.1f);
        }
    };
    hit(2);
    ASSERT_TRUE(AwaitIdle(boss));
    EXPECT_THAT(log.Commands, ElementsAre(Command::E_INJURY, Command::E_INJURY));

    // Strikes one to three each log an E_INJURY, the third brings the answer, and the fourth adds
    // none. Had the two hits before the idle pause still counted, the answer would have come after
    // the first strike of this series.
    hit(4);
    ASSERT_TRUE(Await(log, Command::E_ATTACK));
    EXPECT_TRUE(boss.IsInvulnerable());
    ASSERT_TRUE(AwaitIdle(boss));
    EXPECT_EQ(log.Count(Command::E_INJURY), 3);
    EXPECT_EQ(log.Count(Command::E_ATTACK), 1);
    EXPECT_FALSE(boss.IsInvulnerable());
    EXPECT_TRUE(PlayerIsHurt());
}

}  // namespace
}  // namespace lanternfall
