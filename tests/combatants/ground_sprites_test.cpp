/*
 * Drives the ground effects through a started level and checks how blood marks drain, when a
 * splatter turns into a mark, and how shadows are reused. The fixture sets each frame to one
 * physics step, so a count of frames gives the same stretch of game time on each run. Marks and
 * shadows live in one shared manager, so what an earlier step of a test leaves there still counts
 * in a later one.
 */
#include "combatants/sprite_effects_manager.h"
#include "gui/sprites/sprite.h"
#include "platform/clock.h"
#include "support/level_test.h"

namespace lanternfall {
namespace {

class GroundSpritesTest : public LevelTest {
public:
    GroundSpritesTest() {
        StartLevel();
        FrameSeconds = Time::kPhysicsStep;
    }

    static SpriteEffectsManager& Ground() { return *SpriteEffectsManager::Instance; }
    static void Bleed(const Transform& under, int splashes) {
        for (int i = 0; i < splashes; ++i) Ground().CreateBlood(under);
    }
};

TEST_F(GroundSpritesTest, TheOldestBloodDrainsAStepAtATimeAndTheSceneStopsGrowing) {
    const Transform& spot = SceneObject::Create("Spot").GetTransform();
    Bleed(spot, 40);
    const Sprite* survivor = Ground().BloodSprites()[10];
    RunFrames(4);
    EXPECT_EQ(Ground().BloodSprites().size(), 36u);
    // Four frames took four marks. Ten more at that pace would leave 26, so the 30 shows that
    // draining stops there. The survivor was at index 10, behind the ten that went.
    RunFrames(10);
    EXPECT_EQ(Ground().BloodSprites().size(), 30u);
    EXPECT_EQ(Ground().BloodSprites().front(), survivor);

    // Forty marks have already lain here at once. Each round adds 10 to at most 30 and then drains
    // them, so reused objects are enough.
    const std::size_t objects = SceneObject::All().size();
    for (int round = 0; round < 20; ++round) {
        Bleed(spot, 10);
        RunFrames(12);
        if (round == 10) Ground().ReleaseBloodSprites();
    }
    EXPECT_EQ(SceneObject::All().size(), objects);
}

TEST_F(GroundSpritesTest, ASplatterCountsOnceItHasSpread) {
    const Transform& spot = SceneObject::Create("Spot").GetTransform();
    Ground().CreateBloodSlatter(spot, 1.3f, 1.3f);
    Ground().CreateBloodSlatter(spot, 0.4f, 0.5f);
    RunSeconds(0.9f);
    ASSERT_EQ(Ground().BloodSprites().size(), 1u);
    // The splatter made second is the first to count, so the list follows the end of spreading,
    // not creation.
    EXPECT_EQ(Ground().BloodSprites()[0]->width(), 0.2f);
    RunSeconds(0.2f);
    ASSERT_EQ(Ground().BloodSprites().size(), 2u);
    EXPECT_EQ(Ground().BloodSprites()[1]->width(), 1.3f);
}

TEST_F(GroundSpritesTest, AReleasedShadowServesTheNextCharacterAtHisSize) {
    Ground().ReleaseShadows();
    SceneObject& peasant = SceneObject::Create("Peasant");
    SceneObject& boss = SceneObject::Create("Boss");
    Ground().CreateShadow(peasant, 1, 1);
    Ground().CreateShadow(peasant, 1, 1);
    Ground().ReleaseShadow(peasant);
    Ground().CreateShadow(boss, 4, 4);

    const std::vector<Sprite*>& shadows = Ground().ShadowSprites();
    ASSERT_EQ(shadows.size(), 2u);
    EXPECT_EQ(shadows[0]->client(), &boss);
    // A size of 4 reaches 2 to each side of the middle; the peasant's shadow of size 1 would reach
    // only 0.5.
    EXPECT_TRUE(IsNear(shadows[0]->v1, {-2, 0.2f, 2}));
    EXPECT_FALSE(shadows[0]->hidden());
    EXPECT_TRUE(shadows[1]->hidden());

    Ground().ReleaseShadows();
    Bleed(boss.GetTransform(), 64);
    for (const Sprite* blood : Ground().BloodSprites()) EXPECT_TRUE(!blood->hidden() && blood->v1.y == 0);
}

}  // namespace
}  // namespace lanternfall
