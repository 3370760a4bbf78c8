/*
 * Follows an agent through spawning, fading in, dying and being used again, and then checks what
 * each kind of hit does to health, memory, score and the mission's counters. The first group of
 * tests drives spawned enemies by letting time run and reading the material, the world state and
 * the sound. The second calls the damage methods directly on the agents and reads the results at
 * once or a few frames later. Both stand on a level whose player does not plan, so what he does
 * comes from the test.
 */
#include <set>

#include "ai/goap_goal.h"
#include "combatants/component_chopped_body.h"
#include "core/anim_attack_data.h"
#include "core/body_test.h"
#include "core/states/death.h"
#include "core/states/hit_reactions.h"
#include "game/game.h"
#include "game/mission.h"
#include "platform/graphics/renderers.h"

namespace lanternfall {
namespace {

using enum E_PropKey;
using enum E_EnemyType;

class Life : public BodyTest {
public:
    // Brings an agent to life again the way a spawn point does: a fresh object supplies place and
    // heading, and the message reaches the agent through its object. The heading is +x, which
    // differs from a puppet's yaw of 180, so a test can tell that it was taken over.
    static void Respawn(Agent& agent, Vector3 position) {
        Transform& spawn = SceneObject::Create("Spawn").GetTransform();
        spawn.SetPosition(position);
        spawn.SetForward({1, 0, 0});
        agent.Object().Send(&ISpawnable::Activate, spawn);
    }
    // Reads the material now on the renderer. During a fade this differs from the agent's
    // DiffuseMaterial, so comparing the two tells whether a fade is over.
    static Ref<Material> Worn(const Agent& agent) {
        return agent.Object().GetInChildren<MeshRenderer>()->Material;
    }
};

TEST_F(Life, BeginsOnTheGroundWhenThatIsInReach) {
    Agent& enemy = Puppet(Peasant);
    // The ground is at 0. From 3.9 above or 0.5 below he is put on it, but from 4.1 he stays where
    // he was spawned, so the downward reach ends between 3.9 and 4.1.
    for (const auto& [height, landing] : {std::pair{3.9f, 0.0f}, {-0.5f, 0}, {4.1f, 4.1f}}) {
        Respawn(enemy, {3, height, 3});
        EXPECT_TRUE(IsNear(enemy.Position(), {3, landing, 3}));
        EXPECT_TRUE(Faces(enemy, {1, 0, 0}));
    }
    // The exclusive or of this loop is deliberate: a key that is unset fails the test, and so does
    // BossIsNear if it is set.
    for (int key = 0; key < static_cast<int>(E_COUNT); ++key) {
        EXPECT_EQ(enemy.WorldState.IsWSPropertySet(E_PropKey(key)), E_PropKey(key) != BossIsNear) << key;
    }
}

TEST_F(Life, FadesInOverAQuarterOfASecond) {
    Agent& enemy = Spawn(Peasant, {0, 0, 5}, 0);
    EXPECT_EQ(Worn(enemy)->Tint.a, 0);
    RunSeconds(0.125f);
    EXPECT_NEAR(Worn(enemy)->Tint.a, 0.5f, 0.1f);
    // Halfway at 0.125 s, the fade needs another 0.125 s. Its end is seen by the shared material
    // coming back, not by the alpha reaching 1.
    EXPECT_NEAR(TimeUntil([&] { return Worn(enemy) == enemy.DiffuseMaterial; }), 0.125f, kSlack);
}

TEST_F(Life, TheDeadFadeIntoTheirPoolSoonAfterABlowAndLateAfterAnArrow) {
    Agent& cut = Spawn(Peasant, {0, 0, 5}, 0);
    Agent& shot = Spawn(Peasant, {3, 0, 5}, 0);
    RunSeconds(0.5f);
    cut.ReceiveDamage(&Hero(), E_WeaponType::Katana, 1000, nullptr);
    shot.ReceiveRangeDamage(&Hero(), 1000, {});
    EXPECT_NEAR(TimeUntil([&] { return Worn(cut)->Tint.a == 0; }), 3.25f, kSlack);
    EXPECT_TRUE(IsIn<AnimStateDeath>(shot));
    // Both were hit in the same frame, and this wait starts when the first has faded, so the
    // arrow's victim is gone after about 3.25 + 12 = 15.25 s. The limit of 20 is needed because
    // the default of 10 would give up first.
    EXPECT_NEAR(TimeUntil([&] { return Worn(shot)->Tint.a == 0; }, 20), 12, kSlack);
    RunSeconds(1);
    EXPECT_FALSE(cut.Object().IsActive() || shot.Object().IsActive());
}

TEST_F(Life, ANewOneIsNotEndedByTheFadeOfTheLast) {
    Agent& enemy = Spawn(Peasant, {0, 0, 5}, 0);
    enemy.ReceiveDamage(&Hero(), E_WeaponType::Katana, 1000, nullptr);
    RunSeconds(2);
    // The old body would have vanished about 3.25 s after the blow. Respawning after 2 s and
    // running 3 more passes that moment, so a fade left over from the first life would show up
    // here.
    Respawn(enemy, {0, 0, 8});
    RunSeconds(3);
    EXPECT_TRUE(enemy.IsAlive());
    EXPECT_TRUE(enemy.Body->DetectCollisions);
    EXPECT_EQ(Worn(enemy), enemy.DiffuseMaterial);
}

TEST_F(Life, AResetInMidPlanLeavesNothingOfThatPlanInTheWorldState) {
    Agent& enemy = Spawn(SwordsMan, {0, 0, 5}, 180);
    TimeUntil([&] { return Plays(enemy, "showSword"); });
    // Without a goal under way the reset would have nothing to clear and the checks below would
    // prove nothing, so the test stops here.
    ASSERT_NE(enemy.CurrentGOAPGoal(), nullptr);
    enemy.Reset();
    EXPECT_EQ(enemy.CurrentGOAPGoal(), nullptr);
    EXPECT_EQ(enemy.WorldState.GetNumWorldStateDifferences(WorldState()), 0);
}

TEST_F(Life, AHaltedEnemyPlansNothingButStillReportsIdling) {
    Agent& enemy = Puppet(SwordsMan);
    // Cleared by hand, so that finding it true a second later shows that the agent itself wrote
    // it, although no action was posted.
    enemy.WorldState.SetWSProperty(E_IDLING, false);
    RunSeconds(1);
    EXPECT_EQ(enemy.BlackBoard.ActionCount(), 0);
    EXPECT_TRUE(enemy.WorldState.IsTrue(E_IDLING));
}

TEST_F(Life, ALoopedSoundSwellsHoldsAndDiesAway) {
    AudioSource& audio = *Hero().Audio;
    // The sound waits 1 s and then lasts 5 s in all, of which 0.5 s is the swell and 0.9 s the
    // fall. That leaves 5 - 0.5 - 0.9 = 3.6 s at full volume, which is the third wait below.
    Hero().PlayLoopSound(MakeSound(), 1, 5, 0.5f, 0.9f);
    EXPECT_NEAR(TimeUntil([&] { return audio.IsPlaying(); }), 1, kSlack);
    EXPECT_NEAR(TimeUntil([&] { return audio.Volume == 1; }), 0.5f, kSlack);
    EXPECT_NEAR(TimeUntil([&] { return audio.Volume < 1; }), 3.6f, kSlack);
    EXPECT_NEAR(TimeUntil([&] { return !audio.IsPlaying(); }), 0.9f, kSlack);
    RunFrames(2);
    EXPECT_EQ(audio.Volume, 1);
}

TEST_F(Life, ALoopThatIsCutShortDoesNotMuteTheNextOne) {
    Agent& enemy = Puppet(TwoSwordsMan);
    enemy.PlayLoopSound(MakeSound(), 1, 5, 0.5f, 0.9f);
    // This is 0.1 s into the swell of 0.5 s, so the volume is still low when the respawn cuts the
    // loop off.
    RunSeconds(1.1f);
    Respawn(enemy, {0, 0, 5});
    EXPECT_EQ(enemy.Audio->Volume, 1);
    EXPECT_FALSE(enemy.Audio->IsPlaying());
}

class Damage : public BodyTest {
public:
    void SetUp() override {
        BodyTest::SetUp();
        // The tests compare the hit counter with absolute numbers, so it starts from zero. The
        // level must be up before this, because the base class starts it.
        GetGame().SetHits(0);
        Blow.HitMomentum = 2;
    }
    static Game& GetGame() { return *Game::Instance; }
    static bool RemembersAHit(const Agent& agent) { return agent.Memory.GetFact(Fact(E_EventTypes::Hit)); }

    /// The name of the body that a critical hit leaves.
    std::string CutOf(E_CriticalHitType type, float victimYaw) {
        // The body is looked up among the active objects right after the hit. Handing it back
        // keeps it out of the next call's search, and the second that follows lets the victim's
        // own object go inactive. The name stays empty if no body was left.
        Agent& enemy = Spawn(Peasant, {0, 0, 2}, victimYaw);
        enemy.ReceiveCriticalHit(&Hero(), type, false);
        std::string name;
        for (SceneObject* object : SceneObject::All()) {
            if (!object->IsActive() || !object->Get<ComponentChoppedBody>()) continue;
            name = object->Name;
            Mission::Instance->ReturnDeadBody(*object);
        }
        RunSeconds(1);
        EXPECT_FALSE(enemy.Object().IsActive());
        return name;
    }

    AnimAttackData Blow;
};

TEST_F(Damage, EasyFavoursThePlayerInEveryKind) {
    Agent& enemy = Puppet(BossOrochi);
    const std::function<void()> hits[] = {
        [&] { enemy.ReceiveDamage(&Hero(), E_WeaponType::Katana, 10, &Blow); },
        [&] { Hero().ReceiveDamage(&enemy, E_WeaponType::Katana, 10, &Blow); },
        [&] { Hero().ReceiveRangeDamage(&enemy, 10, {}); }, [&] { Hero().ReceiveEnviromentDamage(10, {}); }};
    const auto lossesOn = [&](E_GameDifficulty difficulty) {
        GetGame().GameDifficulty = difficulty;
        std::vector<float> losses;
        for (const auto& hit : hits) {
            // Both start at 50, so 100 minus the two healths is the loss of whichever side was
            // hit, and one formula serves all four kinds.
            Hero().BlackBoard.Health = enemy.BlackBoard.Health = 50;
            hit();
            losses.push_back(100 - Hero().BlackBoard.Health - enemy.BlackBoard.Health);
        }
        return losses;
    };
    // On Easy the player's 10 becomes 12, blows and arrows against him become 8, and harm from the
    // surroundings becomes 5.
    EXPECT_THAT(lossesOn(E_GameDifficulty::Easy), ::testing::ElementsAre(12, 8, 8, 5));
    EXPECT_THAT(lossesOn(E_GameDifficulty::Hard), ::testing::ElementsAre(10, 10, 10, 10));
    // The player's own blow ran once on each difficulty. The hits he took are not counted.
    EXPECT_EQ(GetGame().Hits(), 2);
}

TEST_F(Damage, ABlowPreemptsAnAttackWithinTheFrame) {
    Agent& enemy = Spawn(Peasant, {0, 0, 3}, 180);
    TimeUntil([&] { return Plays(enemy, "attackPeasant"); });
    enemy.ReceiveDamage(&Hero(), E_WeaponType::Katana, 1, &Blow);
    EXPECT_TRUE(RemembersAHit(enemy));
    // The push points from the player at the origin to the enemy on +z, with the length of
    // HitMomentum, 2.
    EXPECT_TRUE(IsNear(enemy.BlackBoard.Impuls, {0, 0, 2}));
    // Too short for a physics step.
    GetEngine().Frame(1e-5f);
    EXPECT_TRUE(IsIn<AnimStateInjury>(enemy));
}

TEST_F(Damage, AKillIsRewardedOnce) {
    Agent& enemy = Puppet(Peasant);
    enemy.Experience = 35;
    const int money = GetGame().Money(), score = GetGame().Score;
    // The second blow falls on a dead man and must add neither money, score nor a hit. Health
    // stops at 0 although 1000 is far more than he had.
    for (int blow = 0; blow < 2; ++blow) enemy.ReceiveDamage(&Hero(), E_WeaponType::Katana, 1000, &Blow);
    EXPECT_EQ(enemy.WorldState.Event(), E_EventTypes::Died);
    EXPECT_EQ(enemy.BlackBoard.Health, 0);
    EXPECT_EQ(GetGame().Money() - money, 35);
    EXPECT_EQ(GetGame().Score - score, 35);
    EXPECT_EQ(GetGame().Hits(), 1);
}

TEST_F(Damage, AnyBlowKillsAManWhoIsDown) {
    Agent& enemy = Spawn(SwordsMan, {0, 0, 2}, 180);
    enemy.ReceiveKnockDown(&Hero(), {0, 0, 1});
    TimeUntil([&] { return Plays(enemy, "knockdownLoop"); });
    enemy.ReceiveDamage(&Hero(), E_WeaponType::Katana, 1, &Blow);
    // Even 1 point of damage kills him here, and the death takes the place of the hit memory that
    // a standing man would get.
    EXPECT_FALSE(enemy.IsAlive() || RemembersAHit(enemy));
    EXPECT_EQ(enemy.BlackBoard.DamageType, E_DamageType::InKnockdown);
    EXPECT_EQ(GetGame().NumberOfKnockdowns, 1);
    EXPECT_LT(TimeUntil([&] { return Plays(enemy, "knockdownDeath"); }), kSlack);
}

TEST_F(Damage, ABossShrugsOffAKnockdownUncounted) {
    Agent& boss = Puppet(MiniBoss01);
    boss.ReceiveKnockDown(&Hero(), {0, 0, 1});
    EXPECT_EQ(boss.WorldState.Event(), E_EventTypes::None);
    EXPECT_EQ(GetGame().Hits() + GetGame().NumberOfKnockdowns, 0);
}

TEST_F(Damage, AGuardHoldsInFrontBreaksUnderAHeavyBlowAndIsNoUseBehind) {
    Agent& enemy = Puppet(SwordsMan);
    const struct {
        float Yaw;
        bool Heavy;
        float Health;
        E_DamageType Type;
        // These are running totals over the rows, not counts for one row. The second row adds the
        // broken guard, and the third adds to neither.
        int Blocked, Broken;
    } cases[] = {{180, false, 5, E_DamageType::Front, 1, 0},
                 {180, true, 5, E_DamageType::BreakBlock, 1, 1},
                 {90, false, 1, E_DamageType::BreakBlock, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Place(enemy, {0, 0, 2}, c.Yaw);
        enemy.BlackBoard.Health = 5;
        Blow.BreakBlock = c.Heavy;
        enemy.ReceiveBlockedHit(&Hero(), E_WeaponType::Katana, 10, &Blow);
        EXPECT_EQ(enemy.WorldState.Event(), E_EventTypes::HitBlocked);
        EXPECT_EQ(enemy.BlackBoard.Health, c.Health);
        EXPECT_EQ(enemy.BlackBoard.DamageType, c.Type);
        EXPECT_EQ(GetGame().NumberOfBlockedHits, c.Blocked);
        EXPECT_EQ(GetGame().NumberOfBreakBlocks, c.Broken);
    }
}

TEST_F(Damage, ACriticalHitLeavesTheBodyOfItsCut) {
    using enum E_DeadBodyType;
    const auto body = [](E_DeadBodyType cut) {
        return ::testing::StartsWith(DeadHumanCache::TemplatePath(Peasant, cut));
    };
    EXPECT_THAT(CutOf(E_CriticalHitType::Vertical, 180), body(SliceFrontBack));
    EXPECT_THAT(CutOf(E_CriticalHitType::Vertical, 90), body(SliceLeftRight));
    std::set<std::string> cuts;
    // Which of the three horizontal cuts comes is left to chance. If they are equally likely, 30
    // tries miss one of them about once in 60,000 runs.
    for (int i = 0; i < 30; ++i) cuts.insert(CutOf(E_CriticalHitType::Horizontal, 180));
    EXPECT_THAT(cuts, ::testing::UnorderedElementsAre(body(Legs), body(Beheaded), body(HalfBody)));
    // Two vertical hits and thirty horizontal ones.
    EXPECT_EQ(GetGame().NumberOfCriticals, 32);
}

}  // namespace
}  // namespace lanternfall
