/*
 * Checks the pools that lend out living enemies and dead bodies: how many they lend, when a
 * returned one can be lent again, and what a type without a template yields. Some tests build a
 * small pool of their own and call Init before the first Get, while the cut body comes from the
 * mission. Waiting and fading run on simulated time, so the tests step the level between their
 * checks.
 */
#include "combatants/human_caches.h"

#include "combatants/component_chopped_body.h"
#include "combatants/sprite_effects_manager.h"
#include "core/agent.h"
#include "game/mission.h"
#include "platform/graphics/renderers.h"
#include "support/fighters.h"
#include "support/level_test.h"

namespace lanternfall {
namespace {

class HumanCachesTest : public LevelTest {
public:
    HumanCachesTest() { StartLevel(); }

    SceneObject& CutBody() {
        return *Mission::Instance->GetDeadBody(SpawnDummy(E_EnemyType::Peasant, {2, 0, 3}),
                                               E_DeadBodyType::Legs);
    }
};

TEST_F(HumanCachesTest, AReturnedEnemyIsFreeAfterHalfASecondAndIsNeverLentTwice) {
    LiveHumanCache pool{E_EnemyType::PeasantLow, 2};
    pool.Init();
    SceneObject* first = pool.Get();
    EXPECT_EQ(first->Get<Agent>()->EnemyType, E_EnemyType::PeasantLow);
    EXPECT_NE(pool.Get(), nullptr);
    // Both of the two enemies are lent, so a third request gets null instead of a new enemy.
    EXPECT_EQ(pool.Get(), nullptr);
    EXPECT_FALSE(pool.Return(PlayerAgent().Object()));

    EXPECT_TRUE(pool.Return(*first));
    EXPECT_FALSE(first->IsActive());
    RunSeconds(0.4f);
    EXPECT_EQ(pool.Get(), nullptr);
    // The second return neither restarts the wait nor enters him twice. At 0.6 seconds after the
    // first return he is free, though only 0.2 have passed since this one, and once lent he does
    // not come free again.
    pool.Return(*first);
    RunSeconds(0.2f);
    EXPECT_EQ(pool.Get(), first);
    RunSeconds(0.5f);
    EXPECT_EQ(pool.Get(), nullptr);
}

TEST_F(HumanCachesTest, TypesWithoutTemplatesAreReported) {
    LiveHumanCache living{E_EnemyType::notUsed03, 1, EnemyTemplate(E_EnemyType::Peasant)};
    living.Init();
    EXPECT_EQ(CountLogged("HumanCache::Init -  Unknow enemy type"), 1);
    // The peasant's template was passed in, so the pool can lend an enemy even though its type is
    // reported.
    EXPECT_NE(living.Get(), nullptr);

    DeadHumanCache dead{E_EnemyType::BossOrochi, 1};
    dead.Init();
    EXPECT_EQ(CountLogged("DeadHumanCache Enemytype (BossOrochi) is not allowed"), 5);
    EXPECT_EQ(dead.Get(E_DeadBodyType::Legs), nullptr);
    EXPECT_EQ(dead.Get(E_DeadBodyType::None), nullptr);
}

TEST_F(HumanCachesTest, ACutBodyBleedsFadesAndGoesBack) {
    SceneObject& body = CutBody();
    const auto& renderer = *body.GetInChildren<SkinnedMeshRenderer>();
    EXPECT_TRUE(IsNear(body.GetTransform().Position(), {2, 0, 3}));
    RunSeconds(5);
    EXPECT_EQ(SpriteEffectsManager::Instance->BloodSprites().size(), 1u);
    // The body is still opaque after 5 seconds, about half faded at 5.23 and inactive by 5.93.
    EXPECT_EQ(renderer.Material->Tint.a, 1);
    RunSeconds(0.23f);
    EXPECT_NEAR(renderer.Material->Tint.a, 0.5f, 0.15f);
    RunSeconds(0.7f);
    EXPECT_FALSE(body.IsActive());

    // The next cut gets the same object back, and its tint must have been restored, or the new
    // body would start out faded.
    EXPECT_EQ(&CutBody(), &body);
    EXPECT_EQ(renderer.Material->Tint.a, 1);
}

TEST_F(HumanCachesTest, ABodyThatCannotFadeStays) {
    DeadHumanCache pool{E_EnemyType::Bowman, 1};
    pool.Init();
    SceneObject& body = *pool.Get(E_DeadBodyType::Beheaded);
    EXPECT_EQ(body.Name, "Enemies/DeadBowmanH1");
    // The material goes before Activate is sent, so the body starts its time without one. Six
    // seconds is longer than a body that can fade stays active in the test above.
    body.Get<ComponentChoppedBody>()->TransparentMaterial = nullptr;
    body.Send(&ISpawnable::Activate, PlayerAgent().GetTransform());
    RunSeconds(6);
    EXPECT_TRUE(body.IsActive());
    EXPECT_TRUE(SpriteEffectsManager::Instance->BloodSprites().empty());
}

}  // namespace
}  // namespace lanternfall
