/*
 * Checks how rage and fear change in enemies, by handing actions or update steps straight to their
 * components. No game time has to pass, so each expected number comes from a single call.
 */
#include "combatants/enemy_components.h"

#include "core/agent.h"
#include "core/agent_actions.h"
#include "support/level_test.h"

namespace lanternfall {
namespace {

class EnemyMoodsTest : public LevelTest {
public:
    EnemyMoodsTest() { StartLevel(); }

    /// Rage and fear after the enemy's component has heard the action, both starting from 50.
    static Vector2 MoodsAfter(Agent& enemy, AgentAction&& action) {
        BlackBoard& board = enemy.BlackBoard;
        board.Rage = board.Fear = 50;
        // 70 on top of 50 goes past the limit, so the peasant's rage shows the cap at 100.
        board.RageInjuryModificator = 70;
        board.FearInjuryModificator = 10;
        board.FearAttackModificator = -5;
        enemy.Object().Get<ComponentEnemy>()->HandleAction(&action);
        return {board.Rage, board.Fear};
    }
    static AgentActioCombatMove Retreat() {
        AgentActioCombatMove move;
        move.MoveType = E_MoveType::Backward;
        return move;
    }
};

TEST_F(EnemyMoodsTest, PeasantAndBowmanAnswerByTheirOwnRules) {
    Agent& peasant = SpawnDummy(E_EnemyType::Peasant, {0, 0, 3});
    Agent& bowman = SpawnDummy(E_EnemyType::Bowman, {3, 0, 0});
    EXPECT_EQ(MoodsAfter(peasant, AgentActionInjury()), (Vector2{100, 60}));
    // An injury adds 10 to the fear of both but leaves the bowman's rage alone. An attack sets
    // rage to 0 and takes fear to 50 - 5 = 45 for both, and stepping back clears the peasant's
    // fear only.
    EXPECT_EQ(MoodsAfter(bowman, AgentActionInjury()), (Vector2{50, 60}));
    EXPECT_EQ(MoodsAfter(peasant, AgentActionAttack()), (Vector2{0, 45}));
    EXPECT_EQ(MoodsAfter(bowman, AgentActionAttack()), (Vector2{0, 45}));
    EXPECT_EQ(MoodsAfter(peasant, Retreat()), (Vector2{50, 0}));
    EXPECT_EQ(MoodsAfter(bowman, Retreat()), (Vector2{50, 50}));
}

TEST_F(EnemyMoodsTest, ABowmanGainsWholeModifiersEachStepAndFearsOnlyANearTarget) {
    Agent& bowman = SpawnDummy(E_EnemyType::Bowman, {0, 0, 3.5f});
    BlackBoard& board = bowman.BlackBoard;
    board.RageModificator = 2;
    board.FearModificator = 3;
    const auto step = [&] {
        // Called directly, so one call is exactly one step. The whole modifiers are added without
        // regard to the step's length.
        bowman.Object().Get<ComponentEnemyArcher>()->PhysicsUpdate();
        return Vector2{board.Rage, board.Fear};
    };
    // Without a target neither mood grows.
    EXPECT_EQ(step(), (Vector2{0, 0}));
    board.DesiredTarget = &PlayerAgent();
    EXPECT_EQ(step(), (Vector2{2, 0}));
    // Brings the target from 3.5 m to 3 m, which is near enough for fear to grow beside rage.
    PlacePlayer({0, 0, 0.5f});
    EXPECT_EQ(step(), (Vector2{4, 3}));
}

}  // namespace
}  // namespace lanternfall
