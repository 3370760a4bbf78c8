/*
 * Checks the relevancies with which goals compete, one situation at a time. The fixture puts a
 * swordsman where an attack is allowed; a test then changes his moods, distance, world state or
 * neighbours and asks RelevancyOf, which recalculates a goal directly without the manager choosing
 * or planning. His eyes are off, so the distance and target written to the black board stay until
 * the test changes them. The time of the last attack and the difficulty are shared by the whole
 * mission, not kept per enemy.
 */
#include "ai/fight_test.h"
#include "core/mission_black_board.h"
#include "game/game.h"

namespace lanternfall {
namespace {

using enum E_PropKey;
using Goal = E_GOAPGoals;

/// A swordsman 3 m before the player, face to face, armed and ready to attack.
class GoalsTest : public FightTest {
public:
    GoalsTest() {
        Board.DesiredTarget = &PlayerAgent();
        Board.DistanceToTarget = 3;
        for (const E_PropKey key : {E_ALERTED, E_ATTACK_TARGET, E_WEAPON_IN_HANDS, E_LOOKING_AT_TARGET,
                                    E_IN_COMBAT_RANGE, E_AHEAD_OF_ENEMY}) {
            Set(key, true);
        }
        SetSecondsSinceAnAttack(100);
    }

    float RelevancyOf(Goal kind) {
        GOAPGoal* goal = Enemy.GoalManager().GetGoal(kind);
        // GoalRelevancy holds just the last result, so it has to be worked out anew after a
        // change.
        goal->CalculateGoalRelevancy();
        return goal->GoalRelevancy;
    }
    void Set(E_PropKey key, WorldStateProp::Value value) { Enemy.WorldState.SetWSProperty(key, value); }
    static void SetSecondsSinceAnAttack(float seconds) {
        // The black board keeps a moment, not a span. Early in a level this moment lies below
        // zero.
        MissionBlackBoard::Instance->LastAttackTime = Time::SinceLevelLoad() - seconds;
    }
    void Crowd(Vector3 side) { Puppet(E_EnemyType::Peasant, Enemy.Position() + side); }

    // Enemy must be declared before Board, which refers into it. Both are ready before the
    // constructor's body uses them.
    Agent& Enemy = Puppet(E_EnemyType::SwordsMan);
    BlackBoard& Board = Enemy.BlackBoard;
};

TEST_F(GoalsTest, TheAttackNeedsAMoodItsTurnAndAFreeLine) {
    Board.RageModificator = 0;
    Board.Rage = 20;
    // A Rage of 20 is too little to count as a mood for attacking.
    EXPECT_EQ(RelevancyOf(Goal::E_KILL_TARGET), 0);
    Board.Berserk = 30;
    EXPECT_FLOAT_EQ(RelevancyOf(Goal::E_KILL_TARGET), 0.3f * 0.8f);

    // The pause between attacks depends on the difficulty: 1.9 s is too short and 2.9 s is enough
    // at first, but on Easy 2.9 s is refused and 3.1 s passes.
    SetSecondsSinceAnAttack(1.9f);
    EXPECT_EQ(RelevancyOf(Goal::E_KILL_TARGET), 0);
    SetSecondsSinceAnAttack(2.9f);
    EXPECT_GT(RelevancyOf(Goal::E_KILL_TARGET), 0);
    Game::Instance->GameDifficulty = E_GameDifficulty::Easy;
    EXPECT_EQ(RelevancyOf(Goal::E_KILL_TARGET), 0);

    SetSecondsSinceAnAttack(3.1f);
    // A comrade directly in front blocks the line to the target, until the weapon reaches the
    // whole 3 m.
    Crowd(Enemy.Forward());
    EXPECT_EQ(RelevancyOf(Goal::E_KILL_TARGET), 0);
    Board.WeaponRange = 3;
    EXPECT_GT(RelevancyOf(Goal::E_KILL_TARGET), 0);
}

TEST_F(GoalsTest, NoAttackIsWantedOnceTheTargetIsGoneThoughTheEyesHaveNotNoticed) {
    Board.Berserk = 30;
    ASSERT_GT(RelevancyOf(Goal::E_KILL_TARGET), 0);
    // The world state still says that there is a target to attack; the black board alone knows
    // better.
    Board.DesiredTarget = nullptr;
    EXPECT_EQ(RelevancyOf(Goal::E_KILL_TARGET), 0);
}

TEST_F(GoalsTest, FearBacksOffOnlyAsFarAsThereIsGround) {
    constexpr float kEdge = 100;
    Board.GOAP_CombatMoveBackwardRelevancy = 1;
    Board.Fear = 24;
    EXPECT_EQ(RelevancyOf(Goal::E_COMBAT_MOVE_BACKWARD), 0);
    Board.Fear = 100;
    Board.DistanceToTarget = 1.5f;
    EXPECT_EQ(RelevancyOf(Goal::E_COMBAT_MOVE_BACKWARD), 1);

    Set(E_AHEAD_OF_ENEMY, false);
    // He faces the player, so backing off leads toward the edge at z 100. With 3 m of ground left
    // the relevancy falls from 1 to 0.3, and with 1 m left it is 0.
    Enemy.GetTransform().SetPosition({0, 0, kEdge - 3});
    EXPECT_FLOAT_EQ(RelevancyOf(Goal::E_COMBAT_MOVE_BACKWARD), 0.3f);
    Enemy.GetTransform().SetPosition({0, 0, kEdge - 1});
    EXPECT_EQ(RelevancyOf(Goal::E_COMBAT_MOVE_BACKWARD), 0);
}

TEST_F(GoalsTest, AComradeAtOneSideMakesHimStepToTheOther) {
    EXPECT_EQ(RelevancyOf(Goal::E_COMBAT_MOVE_LEFT), 0);
    Crowd(Enemy.Right());
    EXPECT_EQ(RelevancyOf(Goal::E_COMBAT_MOVE_LEFT), 0.6f);
    EXPECT_EQ(RelevancyOf(Goal::E_COMBAT_MOVE_RIGHT), 0);
    Board.DesiredTarget = nullptr;
    EXPECT_EQ(RelevancyOf(Goal::E_COMBAT_MOVE_LEFT), 0);
}

TEST_F(GoalsTest, TurningAdvancingAndBlockingGrowWithTheirCause) {
    Board.Dodge = 50;
    EXPECT_FLOAT_EQ(RelevancyOf(Goal::E_DO_BLOCK), 0.35f);
    Board.DistanceToTarget = 3.6f;
    EXPECT_EQ(RelevancyOf(Goal::E_DO_BLOCK), 0);

    Set(E_IN_COMBAT_RANGE, false);
    Board.DistanceToTarget = 6;
    EXPECT_FLOAT_EQ(RelevancyOf(Goal::E_COMBAT_MOVE_FORWARD), 0.4f);

    Set(E_LOOKING_AT_TARGET, false);
    Enemy.GetTransform().SetRotation(Quaternion::FromYaw(150));
    // Yaw 180 is face to face, so 150 is 30 degrees off and gives 0.3. At 90 degrees off it is
    // 0.7, so the growth does not stay in step with the angle.
    EXPECT_NEAR(RelevancyOf(Goal::E_LOOK_AT_TARGET), 0.3f, 1e-3f);
    Enemy.GetTransform().SetRotation(Quaternion::FromYaw(90));
    EXPECT_EQ(RelevancyOf(Goal::E_LOOK_AT_TARGET), 0.7f);
    // While he still has a place to reach, turning to the target is not wanted.
    Set(E_AT_TARGET_POS, false);
    EXPECT_EQ(RelevancyOf(Goal::E_LOOK_AT_TARGET), 0);
}

TEST_F(GoalsTest, CalmIsARareChanceThatIsDrawnOncePerDelay) {
    Set(E_ALERTED, false);
    Board.IdleTimer = 2;
    int wins = 0;
    for (int draw = 0; draw < 2000; ++draw) wins += RelevancyOf(Goal::E_CALM) > 0;
    // A chance of 5 in 100 gives 100 wins in 2000 draws with a standard deviation near 10, so 35
    // leaves ample room for luck.
    EXPECT_NEAR(wins, 100, 35);
    // A draw disables the goal for a while. RelevancyOf does not look at that, which is why the
    // loop can draw 2000 times in a row.
    EXPECT_TRUE(Enemy.GoalManager().GetGoal(Goal::E_CALM)->IsDisabled());
}

TEST_F(GoalsTest, OnlyDeathGetsThroughToAFighterWhoIgnoresHits) {
    Board.ReactOnHits = false;
    for (const E_EventTypes event : {E_EventTypes::Hit, E_EventTypes::Knockdown, E_EventTypes::Died}) {
        Set(E_EVENT, event);
        EXPECT_EQ(RelevancyOf(Goal::E_REACT_TO_DAMAGE), event == E_EventTypes::Died ? 1 : 0);
    }
}

}  // namespace
}  // namespace lanternfall
