/*
 * Checks the effects manager: blood bursts that come from a pool and go back by themselves, and
 * whirl and roll effects that stay with a character until they are returned. The scene holds one
 * manager whose blood prefab lives for a known second, so the tests can look just before and just
 * after its end.
 */
#include "combatants/combat_effects_manager.h"
#include "platform/graphics/particle_emitter.h"
#include "support/engine_test.h"

namespace lanternfall {
namespace {

/// Every blood effect throws one particle that lives for a second.
class CombatEffectsTest : public EngineTest {
public:
    CombatEffectsTest() {
        LoadScene("effects", [] {
            auto& manager = SceneObject::Create("Effects").Add<CombatEffectsManager>();
            manager.Blood.Prefab = std::make_shared<Template>("Blood", [](SceneObject& root) {
                root.CreateChild("Drops").Add<ParticleEmitter>().Settings =
                    std::make_shared<ParticleSettings>(ParticleSettings{.Burst = 1});
            });
        });
    }

    static CombatEffectsManager& Effects() { return *CombatEffectsManager::Instance; }
    static int CountBlood(bool onlyShown) {
        // The list includes inactive objects, so counting all of them by name gives the size of
        // the pool, and counting the active ones gives what is on screen.
        const std::vector<SceneObject*> all = SceneObject::All();
        return std::count_if(all.begin(), all.end(), [&](const SceneObject* object) {
            return object->Name == "Blood" && (object->IsActive() || !onlyShown);
        });
    }
};

TEST_F(CombatEffectsTest, AOneShotIsShownUntilItsParticlesEndAndThePoolGrowsOnlyWhenDry) {
    EXPECT_EQ(CountBlood(false), 10);
    for (int burst = 0; burst < 2; ++burst) {
        // One more than the ten made in advance: the eleventh finds the pool dry and it grows by
        // two, to 12. The second round fits into those 12 and must not add more.
        for (int i = 0; i < 11; ++i) Effects().PlayBloodEffect({1, 2, 3}, Vector3::Right());
        RunSeconds(0.9f);
        EXPECT_EQ(CountBlood(true), 11);
        // A point 1 m ahead of an effect at (1, 2, 3) turned to the right lies at (2, 2, 3), so
        // this checks place and heading at once.
        EXPECT_TRUE(IsNear(SceneObject::Find("Blood")->GetTransform().TransformPoint({0, 0, 1}), {2, 2, 3}));
        RunSeconds(0.2f);
        EXPECT_EQ(CountBlood(true), 0);
        EXPECT_EQ(CountBlood(false), 12);
    }
}

TEST_F(CombatEffectsTest, WhirlAndRollFollowTheirCharacterUntilHandedBack) {
    Transform& fighter = SceneObject::Create("Fighter").GetTransform();
    fighter.SetForward(Vector3::Right());
    CombatEffectsManager::CacheData* whirl = Effects().PlayWhirlEffect(fighter);
    CombatEffectsManager::CacheData* roll = Effects().PlayRollEffect(fighter);
    fighter.SetPosition({5, 0, 0});
    RunSeconds(2);
    EXPECT_TRUE(IsNear(whirl->Transform->Position(), {5, 1.6f, 0}));
    // The roll faces against the fighter's heading: from (5, 0, 0) a step along -x leads to (4, 0,
    // 0).
    EXPECT_TRUE(IsNear(roll->Transform->Position() + roll->Transform->Forward(), {4, 0, 0}));

    Effects().ReturnRolllEffect(roll);
    EXPECT_EQ(roll->Transform->Parent(), nullptr);
    // Being detached is checked at once, but hiding may take until the next frame.
    RunFrames();
    EXPECT_FALSE(roll->GameObject->IsActive());
    EXPECT_TRUE(whirl->GameObject->IsActive());
}

TEST_F(CombatEffectsTest, ASecondManagerIsReportedAndTakesOver) {
    auto& second = SceneObject::Create("Twin").Add<CombatEffectsManager>();
    EXPECT_EQ(CountLogged("Twin is singleton, somebody is creating another instance !!"), 1);
    EXPECT_EQ(&Effects(), &second);
}

}  // namespace
}  // namespace lanternfall
