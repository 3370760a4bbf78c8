/*
 * Shoots arrows at the player and past him through the ProjectileManager, and checks their damage
 * and their limited supply. Damage is measured as the Health lost between the shot and a moment
 * after the last arrow has left the air.
 */
#include "combatants/projectile_manager.h"
#include "core/agent.h"
#include "support/level_test.h"

namespace lanternfall {
namespace {

class ArrowsTest : public LevelTest {
public:
    ArrowsTest() { StartLevel(); }

    static const std::vector<ArrowProjectile*>& InAir() { return ProjectileManager::Instance->ArrowsInAir; }
    /// From 5 m before the player and that far to his side, high over his head.
    void Shoot(float aside) {
        const Vector3 from = PlayerAgent().Position() + Vector3{aside, 9, 5};
        ProjectileManager::Instance->SpawnArrow(nullptr, from, -Vector3::Forward(), 20, 5);
    }
    float DamageOfAShot(float aside) {
        const float before = PlayerAgent().BlackBoard.Health;
        Shoot(aside);
        EXPECT_TRUE(RunUntil([] { return InAir().empty(); }, 3.5f));
        // A second more, so that damage dealt late or twice would show in the difference.
        RunSeconds(1);
        return before - PlayerAgent().BlackBoard.Health;
    }
};

TEST_F(ArrowsTest, HitOnceWithinTheirRadiusAtAnyFrameRate) {
    for (const float frame : {1.0f / 60, 0.1f}) {
        FrameSeconds = frame;
        // The radius lies between 0.35 and 0.45 and is measured without height, as the arrow flies
        // 9 m up. Frames of 0.1 s move it in long steps, which must not carry it past the player
        // unnoticed.
        EXPECT_EQ(DamageOfAShot(0.35f), 5) << frame;
        EXPECT_EQ(DamageOfAShot(0.45f), 0) << frame;
    }
}

TEST_F(ArrowsTest, PassARollingOrProtectedPlayer) {
    PlayerAgent().BlackBoard.MotionType = E_MotionType::Roll;
    EXPECT_EQ(DamageOfAShot(0), 0);
    PlayerAgent().BlackBoard.MotionType = E_MotionType::None;
    PlayerAgent().BlackBoard.Invulnerable = true;
    EXPECT_EQ(DamageOfAShot(0), 0);
}

TEST_F(ArrowsTest, WithAllTenAwayNothingIsShotUntilOneIsFreeAgain) {
    // The eleventh call finds no arrow left and adds nothing.
    for (int i = 0; i < 11; ++i) Shoot(3);
    EXPECT_EQ(InAir().size(), 10u);
    ASSERT_TRUE(RunUntil([] { return InAir().size() < 10; }));
    Shoot(3);
    EXPECT_EQ(InAir().size(), 9u);
    // Time enough for the rest to leave the air and for an arrow to be ready, so the next shot is
    // the only one counted.
    RunSeconds(0.5f);
    Shoot(3);
    EXPECT_EQ(InAir().size(), 1u);
}

}  // namespace
}  // namespace lanternfall
