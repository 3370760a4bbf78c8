/*
 * Plays out fights frame by frame and checks how enemies attack, from the first notice of the
 * player to the last blow. Most tests take an Opponent, whose moods stand still, raise Rage or
 * Berserk to set off one attack, run until a command or a change of goal shows up, and then read
 * the command log, the black board or the player's health. The parameterised test and the crowd
 * test use Spawn instead and let the enemies find their own way into the fight.
 */
#include <set>

#include "ai/fight_test.h"
#include "core/mission_black_board.h"
#include "game/mission.h"

namespace lanternfall {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using enum E_EnemyType;
using EnemyAttacksTest = FightTest;

class EveryEnemyTest : public FightTest, public ::testing::WithParamInterface<E_EnemyType> {};

TEST_P(EveryEnemyTest, NoticesArmsClosesInAndWounds) {
    // He starts about 8.2 m away and not facing the player, so he has to turn and close in before
    // he can wound.
    Agent& enemy = Spawn(GetParam(), {2, 0, 8}, 120);
    enemy.BlackBoard.BerserkModificator = 0;
    const CommandLog& log = CommandLog::Of(enemy);
    ASSERT_TRUE(RunUntil([&] { return PlayerIsHurt(); }, 30));

    const bool isBoss = GetParam() == MiniBoss01 || GetParam() == BossOrochi;
    // The two bosses never draw a weapon. The others must do it exactly once, not again with a
    // later plan.
    EXPECT_EQ(log.Count(Command::E_WEAPON_SHOW), isBoss ? 0 : 1);
    EXPECT_EQ(PlayerAgent().BlackBoard.Attacker, &enemy);
    EXPECT_EQ(PlayerAgent().BlackBoard.AttackerWeapon == E_WeaponType::Bow, GetParam() == Bowman);
    EXPECT_EQ(Distance(enemy.Position(), PlayerAgent().Position()) > 5, GetParam() == Bowman);
    EXPECT_THAT(Problems(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Types, EveryEnemyTest,
                         ::testing::Values(SwordsMan, Peasant, TwoSwordsMan, Bowman, MiniBoss01, BossOrochi));

TEST_F(EnemyAttacksTest, TwoSwordsAlternateForTwoOrThreeBlows) {
    Agent& enemy = Opponent(TwoSwordsMan);
    CommandLog& log = CommandLog::Of(enemy);
    PlayerAgent().BlackBoard.Invulnerable = true;
    // The set keeps each different series once and sorts X, O before X, O, X, because a prefix
    // comes first. Twelve rounds have to bring up both lengths.
    std::set<std::vector<E_AttackType>> series;
    for (int round = 0; round < 12; ++round) {
        log.Blows.clear();
        enemy.BlackBoard.Rage = 100;
        // Waiting for the goal to end is not enough: before the attack starts the goal is a
        // different one too, so a logged blow is required as well.
        ASSERT_TRUE(
            RunUntil([&] { return !log.Blows.empty() && GoalOf(enemy) != E_GOAPGoals::E_KILL_TARGET; }));
        series.insert(log.Blows);
    }
    using enum E_AttackType;
    EXPECT_THAT(series, ElementsAre(ElementsAre(X, O), ElementsAre(X, O, X)));
}

TEST_F(EnemyAttacksTest, ASeriesEndsWhenOneOfItsBlowsFails) {
    Agent& enemy = Opponent(TwoSwordsMan);
    const CommandLog& log = CommandLog::Of(enemy);
    enemy.BlackBoard.Rage = 100;
    ASSERT_TRUE(Await(log, Command::E_ATTACK));
    // Fails the blow while it is under way. The goal has to go within 0.1 s instead of carrying on
    // with the rest of the series.
    enemy.BlackBoard.ActionGetAttackAction()->SetFailed();
    RunSeconds(0.1f);
    EXPECT_NE(GoalOf(enemy), E_GOAPGoals::E_KILL_TARGET);
}

TEST_F(EnemyAttacksTest, WhirlAndRollCannotBeHurtWhileTheyLast) {
    for (const auto& [type, command] :
         {std::pair{TwoSwordsMan, Command::E_ATTACK_WHIRL}, {MiniBoss01, Command::E_ATTACK_ROLL}}) {
        PlacePlayer({});
        // The previous round leaves the player wounded, and PlayerIsHurt compares with this full
        // value.
        PlayerAgent().BlackBoard.Health = kSturdy;
        Agent& enemy = Opponent(type, {0, 0, 2.4f});
        enemy.BlackBoard.Berserk = 100;
        ASSERT_TRUE(Await(CommandLog::Of(enemy), command));
        EXPECT_TRUE(enemy.IsInvulnerable());
        ASSERT_TRUE(RunUntil([&] { return GoalOf(enemy) != E_GOAPGoals::E_KILL_TARGET; }, 20));
        EXPECT_FALSE(enemy.IsInvulnerable());
        EXPECT_EQ(enemy.BlackBoard.Berserk, 0);
        EXPECT_TRUE(PlayerIsHurt());
        // Takes the first enemy out so that the second type fights alone.
        Mission::Instance->ReturnHuman(enemy.Object());
    }
}

TEST_F(EnemyAttacksTest, OrochiShrugsOffHitsThroughEveryTauntUntilHisGreatBlowHasLanded) {
    Agent& boss = Opponent(BossOrochi, {0, 0, 3});
    CommandLog& log = CommandLog::Of(boss);
    // The second special shows that the first one left the boss able to start again.
    for (int special = 0; special < 2; ++special) {
        log.Commands.clear();
        boss.BlackBoard.Berserk = 100;
        ASSERT_TRUE(Await(log, Command::E_PLAY_IDLE_ANIM));
        // Lets the taunt get under way, so that the strike below falls in the middle of it.
        RunSeconds(0.2f);
        EXPECT_FALSE(boss.BlackBoard.ReactOnHits) << "special " << special;
        Strike(boss);
        RunSeconds(0.1f);
        EXPECT_EQ(log.Count(Command::E_INJURY), 0);
        ASSERT_TRUE(RunUntil([&] { return boss.BlackBoard.ReactOnHits; }));
        // Hits count again only after the great blow, so exactly one attack is in the log by this
        // time.
        EXPECT_EQ(log.Count(Command::E_ATTACK), 1);
        ASSERT_TRUE(AwaitIdle(boss));
        EXPECT_EQ(boss.BlackBoard.Berserk, 0);
    }
}

TEST_F(EnemyAttacksTest, OrochiFeelsHitsAgainAfterASpecialThatWasCutShort) {
    Agent& boss = Opponent(BossOrochi, {0, 0, 3});
    boss.BlackBoard.Berserk = 100;
    ASSERT_TRUE(Await(CommandLog::Of(boss), Command::E_PLAY_IDLE_ANIM));
    // He leaves during the taunt, before the blow after which ReactOnHits would come back in the
    // normal course.
    Mission::Instance->ReturnHuman(boss.Object());
    EXPECT_TRUE(boss.BlackBoard.ReactOnHits);
}

TEST_F(EnemyAttacksTest, AnAttackerHeldBackByAWallGivesUpWithoutABlow) {
    // The block lies across the line between the player at the origin and the enemy at z 3.8.
    AddBlock({0, 1, 2.6f}, {30, 4, 0.5f});
    Agent& enemy = Opponent(SwordsMan, {0, 0, 3.8f});
    const CommandLog& log = CommandLog::Of(enemy);
    enemy.BlackBoard.Rage = 100;
    ASSERT_TRUE(RunUntil([&] { return GoalOf(enemy) == E_GOAPGoals::E_KILL_TARGET; }));
    // He has to drop the goal within 2 s, after a single walk, instead of pushing against the wall
    // or trying again.
    EXPECT_TRUE(RunUntil([&] { return GoalOf(enemy) != E_GOAPGoals::E_KILL_TARGET; }, 2));
    EXPECT_EQ(log.Count(Command::E_GOTO), 1);
    EXPECT_EQ(log.Count(Command::E_ATTACK), 0);
    EXPECT_THAT(Problems(), IsEmpty());
}

TEST_F(EnemyAttacksTest, ACrowdTakesTurnsAndKeepsFightingWithoutHoardingCommands) {
    for (const E_EnemyType type : {SwordsMan, Peasant, TwoSwordsMan, Bowman}) {
        for (const float x : {-4.0f, 4.0f}) Spawn(type, {x, 0, 2.0f + static_cast<int>(type)});
    }
    int attacks = 0;
    float lastAttack = 0;
    // 7200 frames make two minutes at 60 frames per second.
    for (int frame = 0; frame < 60 * 120; ++frame) {
        RunFrames();
        const float time = MissionBlackBoard::Instance->LastAttackTime;
        if (time == lastAttack) continue;
        // Attacks of the whole crowd lie at least 2 s apart. The small allowance covers float
        // rounding.
        EXPECT_GE(time - lastAttack, 2 - 1e-3f);
        lastAttack = time;
        ++attacks;
    }
    // Turns of 2 s would allow about 60 attacks in 120 s, so more than 40 means the crowd rarely
    // stalls.
    EXPECT_GT(attacks, 40);
    // Eight enemies and the player need few commands at a time. The count would climb over two
    // minutes if finished ones were not handed back.
    EXPECT_LT(AgentActionFactory::HandedOutCount(), 20);
    EXPECT_THAT(Problems(), IsEmpty());
}

}  // namespace
}  // namespace lanternfall
