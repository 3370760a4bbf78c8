/*
 * Checks planning in two stages: which steps BuildPlan chains for a given goal, and which goal
 * ManageGoals picks. PlanOf goes straight to the first stage and so ignores relevancy. The enemies
 * are puppets, so the world state, distance and moods that a test writes decide the result alone.
 * Plans that fail are also recognised by their log lines, whose text has to match exactly.
 */
#include "ai/fight_test.h"

namespace lanternfall {
namespace {

using enum E_PropKey;
using enum E_GOAPAction;
using Goal = E_GOAPGoals;
using Steps = std::vector<E_GOAPAction>;

class PlannerTest : public FightTest {
public:
    static Steps PlanOf(Agent& agent, Goal goal) {
        Steps steps;
        // A failed plan and a plan without steps both come back empty, so tests that care about
        // the difference look at the log.
        if (const GOAPPlan* plan = agent.GoalManager().BuildPlan(agent.GoalManager().GetGoal(goal))) {
            for (const GOAPAction* step : plan->Steps()) steps.push_back(step->Type);
        }
        return steps;
    }
};

TEST_F(PlannerTest, ChainsTheCheapestStepsThatTheSituationAllows) {
    using enum E_EnemyType;
    // Neither state is complete: armed lacks the combat range and near lacks the look at the
    // target, so a plan has to supply what its goal needs of these.
    const WorldState armed{{E_WEAPON_IN_HANDS, true}, {E_LOOKING_AT_TARGET, true}};
    const WorldState near{{E_WEAPON_IN_HANDS, true}, {E_IN_COMBAT_RANGE, true}};
    // Neighbouring rows mark the limits. At Berserk 75 the man with two swords walks up and
    // strikes, at 76 he whirls without walking first. At 5.9 m the advance is a walk, at 6 m a
    // run.
    const struct {
        E_EnemyType Type;
        Goal Wants;
        WorldState State;
        float Distance, Berserk;
        Steps Expected;
    } cases[] = {
        {SwordsMan, Goal::E_KILL_TARGET, {}, 4, 0, {lookatTarget, weaponShow, gotoMeleeRange, attackMeleeOnce}},
        {SwordsMan, Goal::E_KILL_TARGET, armed, 4, 100, {gotoMeleeRange, attackMeleeOnce}},
        {Bowman, Goal::E_KILL_TARGET, armed, 4, 0, {gotoMeleeRange, attackBow}},
        {TwoSwordsMan, Goal::E_KILL_TARGET, armed, 4, 75, {gotoMeleeRange, attackMeleeTwoSwords}},
        {TwoSwordsMan, Goal::E_KILL_TARGET, armed, 4, 76, {attackWhirl}},
        {MiniBoss01, Goal::E_KILL_TARGET, armed, 4, 76, {attackRoll}},
        {BossOrochi, Goal::E_KILL_TARGET, armed, 4, 76, {attackBoss}},
        {Peasant, Goal::E_COMBAT_MOVE_FORWARD, {}, 5.9f, 0, {weaponShow, combatMoveForward}},
        {Peasant, Goal::E_COMBAT_MOVE_FORWARD, armed, 6, 0, {combatRunForward}},
        {PeasantLow, Goal::E_COMBAT_MOVE_BACKWARD, near, 3.5f, 0, {combatMoveBackward}},
        {PeasantLow, Goal::E_CALM, armed, 4, 0, {weaponHide}},
        {SwordsManLow, Goal::E_REACT_TO_DAMAGE, {{E_EVENT, E_EventTypes::Knockdown}}, 4, 0, {knockdown}},
        {BossOrochi, Goal::E_REACT_TO_DAMAGE, {{E_EVENT, E_EventTypes::Hit}}, 4, 0, {injuryOrochi}},
    };
    for (const auto& c : cases) {
        Agent& enemy = Puppet(c.Type);
        enemy.WorldState.SetWSProperty(E_ATTACK_TARGET, true);
        // Laid over the spawn state, so keys that a row leaves out keep their starting values.
        enemy.WorldState.Apply(c.State);
        enemy.BlackBoard.DesiredTarget = &PlayerAgent();
        enemy.BlackBoard.DistanceToTarget = c.Distance;
        enemy.BlackBoard.Berserk = c.Berserk;
        EXPECT_EQ(PlanOf(enemy, c.Wants), c.Expected) << "case " << &c - cases;
        // The enemy stays in the level while later rows run, so his world state goes back to that
        // of a fresh spawn.
        SeedSpawnState(enemy.WorldState);
    }
}

TEST_F(PlannerTest, ThePlayerSheathesHisSwordAndWalksToALever) {
    PlayerAgent().WorldState.Apply(
        {{E_USE_WORLD_OBJECT, true}, {E_AT_TARGET_POS, false}, {E_WEAPON_IN_HANDS, true}});
    // Walking and sheathing do not depend on each other, so the test leaves their order open.
    EXPECT_THAT(PlanOf(PlayerAgent(), Goal::E_ORDER_USE),
                ::testing::UnorderedElementsAre(gotoPos, weaponHide, useLever));
}

TEST_F(PlannerTest, ReportsAGoalThatNeedsNoStepOrThatNoStepsReach) {
    Agent& enemy = Puppet(E_EnemyType::SwordsMan);
    EXPECT_EQ(PlanOf(enemy, Goal::E_CALM), Steps{}) << "holds already";
    enemy.WorldState.SetWSProperty(E_ATTACK_TARGET, true);
    EXPECT_EQ(PlanOf(enemy, Goal::E_KILL_TARGET), Steps{}) << "nobody to turn to";
    // Removing the key is not the same as setting it to false: no step can start from a value that
    // is missing.
    enemy.WorldState.ResetWSProperty(E_WEAPON_IN_HANDS);
    EXPECT_EQ(PlanOf(enemy, Goal::E_ALERT), Steps{}) << "a key that was never set";
    // One line for each of the three plans above.
    EXPECT_EQ(CountLogged(" - FAILED , no node "), 3);

    enemy.WorldState.SetWSProperty(E_USE_WORLD_OBJECT, true);
    // The goal wins with 0.9 but its plan fails, so no goal may be left as the current one.
    enemy.GoalManager().ManageGoals();
    EXPECT_EQ(enemy.CurrentGOAPGoal(), nullptr);
    EXPECT_EQ(CountLogged(" GOAPGoalUseWorldObject Releavancy: 0.9 Deactive  Enabled  - BUILD PLAN FAILED !!!"),
              1);
}

TEST_F(PlannerTest, EveryKindIsMadeOnceAndUnknownOnesNotAtAll) {
    GOAPManager manager(&PlayerAgent());
    // The range runs one past the real kinds at both ends, so -1 and E_COUNT test the refusal of
    // unknown values.
    for (int i = -1; i <= static_cast<int>(Goal::E_COUNT); ++i) {
        const auto kind = static_cast<Goal>(i);
        const bool hasClass = kind != Goal::E_INVALID && kind != Goal::E_BOSS_ATTACK && kind != Goal::E_COUNT;
        EXPECT_EQ(manager.AddGoal(kind) != nullptr, hasClass) << i;
        // A kind that was just added is refused the second time, and one without a class is
        // refused again.
        EXPECT_EQ(manager.AddGoal(kind), nullptr) << i;
    }
    EXPECT_EQ(GOAPActionFactory::Create(invalid, &PlayerAgent()), nullptr);
    EXPECT_EQ(CountLogged("GOAPActionFactory -  unknow state invalid"), 1);
}

TEST_F(PlannerTest, OnlyAHigherRelevancyOrACriticalGoalReplacesTheCurrentOne) {
    Agent& enemy = Puppet(E_EnemyType::SwordsMan, {0, 0, 9});
    BlackBoard& board = enemy.BlackBoard;
    const auto choose = [&] {
        enemy.GoalManager().ManageGoals();
        return GoalOf(enemy);
    };
    board.DesiredTarget = &PlayerAgent();
    board.DistanceToTarget = 9;
    enemy.WorldState.Apply({{E_ALERTED, true}, {E_WEAPON_IN_HANDS, true}});
    // Asks for a clip, which gives the goal E_PLAY_ANIM something to compete with.
    enemy.PlayAnim("tount");

    board.GOAP_PlayAnimRelevancy = board.GOAP_CombatMoveForwardRelevancy;
    EXPECT_EQ(choose(), Goal::E_COMBAT_MOVE_FORWARD) << "a tie goes to the earlier goal";
    // The current goal also survives a second round of the same tie.
    EXPECT_EQ(choose(), Goal::E_COMBAT_MOVE_FORWARD);
    board.GOAP_PlayAnimRelevancy += 0.01f;
    EXPECT_EQ(choose(), Goal::E_PLAY_ANIM);

    GOAPGoal* forward = enemy.GoalManager().GetGoal(Goal::E_COMBAT_MOVE_FORWARD);
    EXPECT_FLOAT_EQ(forward->NextEvaluationTime, Time::SinceLevelLoad() + board.GOAP_CombatMoveForwardDelay);
    // The replaced goal has to sit out a delay. Clearing it lets the goal compete at once, so that
    // the next check shows the clip holding out and not merely the delay.
    forward->NextEvaluationTime = 0;
    board.GOAP_CombatMoveForwardRelevancy = 1;
    EXPECT_EQ(choose(), Goal::E_PLAY_ANIM) << "the clip cannot be interrupted";
    // The hit brings up a critical goal, which may break in where a higher relevancy could not.
    Strike(enemy);
    EXPECT_EQ(choose(), Goal::E_REACT_TO_DAMAGE);
    EXPECT_TRUE(enemy.WorldState.IsFalse(E_PLAY_ANIM)) << "the dropped step tidied up";
}

}  // namespace
}  // namespace lanternfall
