#include <gtest/gtest.h>

#include "combatants/component_player.h"
#include "core/agent.h"
#include "sim/bot/duelist.h"
#include "support/level_test.h"

namespace lanternfall {
namespace {

class DuelistTest : public LevelTest {
public:
    DuelistTest() { StartLevel(); }

    /// Lets the bot fight for that long, or until the condition holds; true in the second case.
    bool FightUntil(Agent& enemy, const std::function<bool()>& condition, float limit) {
        Walker walker;
        Duelist duelist(*Player::Instance, walker, 1);
        Agent* const enemies[] = {&enemy};
        return RunUntil(
            [&] {
                hands_.Begin(GetEngine().GetInput(), FrameSeconds);
                duelist.Fight(hands_, enemies);
                hands_.End();
                return condition();
            },
            limit);
    }

private:
    Hands hands_;
};

// Within striking distance, but across a wall too thick for a blow to reach over.
TEST_F(DuelistTest, WalksAroundAWallToAnEnemyNearByBehindIt) {
    AddBlock({0, 1, 1.7f}, {4, 4, 1.8f});
    Agent& enemy = SpawnDummy(E_EnemyType::SwordsMan, {0, 0, 3.2f});
    const float health = enemy.BlackBoard.Health;
    EXPECT_TRUE(FightUntil(
        enemy, [&] { return enemy.BlackBoard.Health < health; }, 15));
    EXPECT_GT(std::abs(PlayerAgent().Position().x), 1);
}

}  // namespace
}  // namespace lanternfall
