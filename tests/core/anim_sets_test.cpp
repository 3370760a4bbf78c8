/*
 * Asks the animation sets which clip or attack record fits a situation and compares the answers
 * with tables. Most tests use sets built on their own, without a level, since the answers depend
 * only on the arguments and on chance. The last one takes the set from the player in a running
 * level, because it looks at the trail objects of his rig.
 */
#include <set>

#include "core/anim_sets/anim_set_player.h"
#include "core/anim_sets/enemy_anim_sets.h"
#include "core/body_test.h"
#include "platform/graphics/renderers.h"

namespace lanternfall {
namespace {

constexpr auto kKatana = E_WeaponType::Katana;
constexpr auto kDrawn = E_WeaponState::Ready;

class AnimSets : public EngineTest {
public:
    AnimSetEnemySwordsMan Swordsman;
    AnimSetEnemyPeasant Peasant;
    AnimSetEnemyDoubleSwordsman TwoSwords;
    AnimSetEnemyArcher Archer;
    AnimSetEnemyMiniBoss MiniBoss;
    AnimSetEnemyBoss01 Boss01;
    AnimSetEnemyBoss03 Boss03;
    AnimSetEnemyBossOrochi Orochi;
    AnimSetPlayer Hero;
};

TEST_F(AnimSets, MoveClipsFollowGaitDirectionAndWeapon) {
    using enum E_MoveType;
    constexpr auto kWalk = E_MotionType::Walk, kRun = E_MotionType::Run;
    constexpr auto kSheathed = E_WeaponState::NotInHands;
    const struct {
        AnimSet& Set;
        E_MotionType Motion;
        E_MoveType Move;
        E_WeaponState Weapon;
        const char* Clip;
    } cases[] = {
        {Swordsman, kRun, Backward, kSheathed, "run"},
        {Swordsman, kRun, Backward, kDrawn, "runSwordBackward"},
        {Swordsman, kRun, StrafeLeft, kDrawn, "idle"},
        {Swordsman, kWalk, StrafeRight, kDrawn, "combatMoveR"},
        {Peasant, kWalk, None, kDrawn, "combatMoveL"},
        {TwoSwords, kRun, Forward, kSheathed, "walk"},
        {TwoSwords, kRun, Forward, kDrawn, "combatRunF"},
        {Archer, kRun, Backward, kDrawn, "combatMoveB"},
        {MiniBoss, kRun, Backward, kSheathed, "walkSword"},
        {Hero, kWalk, Backward, kDrawn, "walkSword"},
    };
    // Compares the text of the clip names, not the pointers.
    for (const auto& c : cases) EXPECT_STREQ(c.Set.GetMoveAnim(c.Motion, c.Move, kKatana, c.Weapon), c.Clip);
}

TEST_F(AnimSets, AttackTypesChooseTheirRecords) {
    using enum E_AttackType;
    const struct {
        AnimSet& Set;
        E_AttackType Type;
        const char* Clip;
    } cases[] = {
        {Swordsman, Counter, "attackCounter"},
        {Swordsman, O, "attackA"},
        {TwoSwords, X, "attackA"},
        {TwoSwords, O, "attackAA"},
        {Boss01, BossBash, "attackBash"},
        {Boss03, O, "attackB"},
        {Orochi, Berserk, "attackO"},
        {Orochi, O, "attackInjury"},
        {Orochi, Counter, nullptr},
        {Hero, X, nullptr},
    };
    for (const auto& c : cases) {
        const AnimAttackData* record = c.Set.GetFirstAttackAnim(kKatana, c.Type);
        // EXPECT_STREQ takes two null pointers as equal, so a missing record is turned into a null
        // name and matches the rows that expect none.
        EXPECT_STREQ(record ? record->AnimName.c_str() : nullptr, c.Clip);
    }
    EXPECT_FLOAT_EQ(Swordsman.GetFirstAttackAnim(kKatana, X)->AttackMoveEndTime, 0.476f);
}

TEST_F(AnimSets, FlinchesAndDeathsVary) {
    std::set<std::string> flinches, deaths;
    // The clips are drawn at random, so one call proves little. With three equally likely clips,
    // 50 draws miss one of them about once in 200 million runs.
    for (int i = 0; i < 50; ++i) {
        flinches.insert(TwoSwords.GetInjuryAnim(kKatana, E_DamageType::Front));
        deaths.insert(MiniBoss.GetDeathAnim(kKatana, E_DamageType::Front));
    }
    // The set drops repeats and sorts by text, which is why a fixed order can be expected from
    // random draws.
    EXPECT_THAT(flinches, ::testing::ElementsAre("injury01", "injury02", "injury03"));
    EXPECT_THAT(deaths, ::testing::ElementsAre("death", "death02"));
    EXPECT_STREQ(TwoSwords.GetInjuryAnim(kKatana, E_DamageType::Back), "injuryBack");
}

TEST_F(AnimSets, ImpossibleQuestionsAreLoggedAndAnswered) {
    EXPECT_STREQ(Orochi.GetInjuryPhaseAnim(3), "injuryEnd");
    // Phase 3 is the last that has a clip. One step beyond it and a negative phase both give null,
    // with one log line each, hence the 2 below.
    EXPECT_EQ(Orochi.GetInjuryPhaseAnim(4), nullptr);
    EXPECT_EQ(Orochi.GetInjuryPhaseAnim(-1), nullptr);
    EXPECT_EQ(CountLogged("no injury phase"), 2);
    // Here the question is logged as well, yet a usable clip still comes back.
    EXPECT_STREQ(Archer.GetIdleActionAnim(kKatana, kDrawn), "idleTount");
    EXPECT_EQ(CountLogged("unssupported !!"), 1);
}

TEST_F(AnimSets, ATrailWithoutARendererIsLoggedAndKept) {
    SceneObject& trail = SceneObject::Create("rig").CreateChild("trail");
    // The trail object has no renderer and so no material. The constructor reports that but keeps
    // the pointer.
    const AnimAttackData record("attackA", &trail, 1, 0.5f, 1, 10, 20, 1, E_CriticalHitType::None, false);
    EXPECT_EQ(record.Trail, &trail);
    EXPECT_EQ(record.ToString(), "AnimAttackData: attackA");
    EXPECT_THAT(Problems(), ::testing::ElementsAre("Trail - no Material"));
}

using PlayerSet = BodyTest;

TEST_F(PlayerSet, EveryBlowHasATrailOfItsOwnThatStartsHiddenOnAnActiveRig) {
    const auto& set = *Hero().Object().Get<AnimSetPlayer>();
    EXPECT_TRUE(set.Trails->IsActive());
    std::set<const SceneObject*> trails;
    for (const AnimAttackData& blow : set.AttackData) {
        // Stops the test here, because the next line looks into the trail.
        ASSERT_NE(blow.Trail, nullptr) << blow.AnimName;
        EXPECT_FALSE(blow.Trail->IsActive());
        trails.insert(blow.Trail);
    }
    // Two blows sharing a trail would leave fewer than 24 different pointers in the set.
    EXPECT_EQ(trails.size(), 24u);
}

}  // namespace
}  // namespace lanternfall
