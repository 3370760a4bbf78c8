/*
 * Checks what an enemy and the player note about each other: distance, facing, alertness and
 * target. The tests set positions, yaw or Health directly, let 0.1 s pass so that the sensors can
 * run, and then read the WorldState flags and the BlackBoard.
 */
#include "ai/fight_test.h"
#include "game/mission.h"

namespace lanternfall {
namespace {

using enum E_PropKey;
using SensorsTest = FightTest;

TEST_F(SensorsTest, AnEnemyNoticesWhatIsNearAndNotBehindHim) {
    // A yaw of 180 looks straight at the player, and OffNose turns the enemy away from that. At 5
    // m he still notices at 100 degrees but not at 130, and 6.5 m is beyond the EyeRange of 6 even
    // dead ahead.
    const struct {
        float Distance, OffNose;
        bool Noticed;
    } cases[] = {{5, 100, true}, {5, 130, false}, {6.5f, 0, false}};
    for (const auto& c : cases) {
        Agent& enemy = SpawnDummy(E_EnemyType::Peasant, {0, 0, c.Distance}, 180 + c.OffNose);
        enemy.Object().Get<SensorEyes>()->EyeRange = 6;
        RunSeconds(0.1f);
        // The distance is kept up to date even when he notices nothing, so the third case reads
        // 6.5.
        EXPECT_NEAR(enemy.BlackBoard.DistanceToTarget, c.Distance, 0.01f);
        EXPECT_EQ(enemy.WorldState.IsTrue(E_ALERTED), c.Noticed);
        EXPECT_EQ(enemy.WorldState.IsTrue(E_ATTACK_TARGET), c.Noticed);
        EXPECT_EQ(enemy.BlackBoard.DesiredTarget, c.Noticed ? &PlayerAgent() : nullptr);
        Mission::Instance->ReturnHuman(enemy.Object());
    }
}

TEST_F(SensorsTest, AnEnemyKnowsWhichSideOfThePlayerHeIsOnUntilThatOneDies) {
    const WorldState& state = SpawnDummy(E_EnemyType::Peasant, {0, 0, 3}).WorldState;
    for (const float yaw : {0.0f, 90.0f, 180.0f}) {
        PlacePlayer({}, yaw);
        RunSeconds(0.1f);
        // At yaw 0 the player faces the enemy at z = 3, at 180 he turns his back. At 90 both flags
        // must be off, so neither is just the opposite of the other.
        EXPECT_EQ(state.IsTrue(E_AHEAD_OF_ENEMY), yaw == 0);
        EXPECT_EQ(state.IsTrue(E_BEHIND_ENEMY), yaw == 180);
    }
    EXPECT_TRUE(state.IsTrue(E_LOOKING_AT_TARGET) && state.IsTrue(E_IN_COMBAT_RANGE));
    EXPECT_FALSE(state.IsTrue(E_IN_WEAPONS_RANGE));

    PlayerAgent().BlackBoard.Health = 0;
    RunSeconds(0.1f);
    EXPECT_TRUE(state.IsFalse(E_ALERTED) && state.IsFalse(E_ATTACK_TARGET));
}

TEST_F(SensorsTest, OffScreenAnEnemySensesNothingAndThePlayerStaysAlert) {
    Agent& enemy = SpawnDummy(E_EnemyType::Peasant, {0, 0, 7});
    const auto alertedWithEnemyAt = [&](float z) {
        enemy.GetTransform().SetPosition({0, 0, z});
        RunSeconds(0.1f);
        return PlayerAgent().WorldState.IsTrue(E_ALERTED);
    };
    // Has to come first: once the player is alert, distance alone does not calm him, as the calls
    // with -50 and -80 show.
    EXPECT_FALSE(alertedWithEnemyAt(7));
    EXPECT_TRUE(alertedWithEnemyAt(5));
    EXPECT_TRUE(alertedWithEnemyAt(-50));
    // The step from -50 to -80 would change this value if the enemy still sensed anything.
    const float lastSensed = enemy.BlackBoard.DistanceToTarget;
    EXPECT_TRUE(alertedWithEnemyAt(-80));
    EXPECT_EQ(enemy.BlackBoard.DistanceToTarget, lastSensed);

    enemy.BlackBoard.Health = 0;
    EXPECT_FALSE(alertedWithEnemyAt(-80));
}

}  // namespace
}  // namespace lanternfall
