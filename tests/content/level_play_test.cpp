/*
 * Lets the simulation play the workshop level from each of four starting zones and through deaths
 * on the way, and checks that it still completes. StartIn comes first, because the other helpers
 * look into the level it loads. They carry the same run on from where it stands, so the order of
 * calls in a test is the order of play.
 */
#include "combatants/component_player.h"
#include "content/data/assets.h"
#include "content/levels/level.h"
#include "content/levels/level_plan.h"
#include "core/agent.h"
#include "game/game.h"
#include "game/mission.h"
#include "game/world/breakables.h"
#include "platform/graphics/renderers.h"
#include "platform/scene/scenes.h"
#include "sim/simulation.h"
#include "support/engine_test.h"

namespace lanternfall {
namespace {

/// The bot in the level that has one of every mechanism.
class WorkshopTest : public ::testing::TestWithParam<int> {
protected:
    void StartIn(int zone) {
        Scenes::Add("workshop", [] { BuildLevel(Assets::Read("levels/workshop.json")); });
        // Set before the load, so the starting zone is already chosen when the level is built.
        Game::Instance->CurrentGameZone = zone;
        Scenes::Load("workshop");
        Sim.Step();
    }

    static Agent& Hero() { return *Player::Instance->Owner; }
    static const LevelPlan& Plan() { return *RunningLevel::Instance->Plan; }

    bool Reach(const std::string& area) {
        const auto named = std::find_if(Plan().Areas.begin(), Plan().Areas.end(),
                                        [&](const Area& other) { return other.Name == area; });
        const Polygon outline = named->Surface.Outline;
        // Asks for more than 1 m inside the outline, so touching its edge does not count as
        // arriving.
        return Sim.RunUntil([&] { return DepthInside(outline, OnMap(Hero().GetTransform().Position())) > 1; });
    }

    void DieAndRevive() {
        Hero().ReceiveEnviromentDamage(1000, {});
        ASSERT_FALSE(Hero().IsAlive());
        ASSERT_TRUE(Sim.RunUntil([] { return Hero().IsAlive(); }));
    }

    void ExpectToFinish() {
        EXPECT_EQ(Sim.Run(), Outcome::Completed);
        EXPECT_EQ(Sim.Errors(), std::vector<std::string>{});
        EXPECT_EQ(Sim.Findings().Violations(), std::vector<std::string>{});
    }

    Simulation Sim{
        {.Difficulty = E_GameDifficulty::Easy, .Upgrades = true, .FramesPerSecond = 30, .Seconds = 400}};
};

TEST_P(WorkshopTest, AResumedGameReachesTheExit) {
    StartIn(GetParam());
    EXPECT_TRUE(IsNear(Hero().GetTransform().Position(), Plan().Zones[GetParam()].Spawn, 0.2f));
    ExpectToFinish();
}

// Range leaves out its end, so the zones are 0 to 3, and each must exist in the plan.
INSTANTIATE_TEST_SUITE_P(FromEveryZone, WorkshopTest, ::testing::Range(0, 4));

TEST_F(WorkshopTest, ADeathPastEachGateLiftAndTeleportStillLeadsToTheExit) {
    StartIn(0);
    // Pairs an area to reach with the zone whose spawn the revive returns to. The run goes on from
    // one pair to the next, so they stand in order of play.
    for (const auto& [area, zone] : {std::pair{"yard", 0}, {"dock", 1}, {"island", 3}, {"end", 3}}) {
        SCOPED_TRACE(area);
        ASSERT_TRUE(Reach(area));
        // DieAndRevive needs its blow to kill, so it waits until the hero is no longer
        // invulnerable.
        ASSERT_TRUE(Sim.RunUntil([] { return !Hero().BlackBoard.Stop() && !Hero().IsInvulnerable(); }));
        DieAndRevive();
        EXPECT_TRUE(IsNear(Hero().GetTransform().Position(), Plan().Zones[zone].Spawn, 0.5f));
    }
    ExpectToFinish();
}

TEST_F(WorkshopTest, AReviveShutsTheGateAndMendsTheBarrel) {
    StartIn(0);
    auto& barrel = *SceneObject::FindComponent<BreakableExperience>();
    const SceneObject& blocker = *SceneObject::Find("GateBlocker");
    ASSERT_TRUE(Sim.RunUntil([&] { return !blocker.IsActive(); }));
    // The barrel may already have been broken during play, so it is broken here only if still
    // whole.
    if (barrel.Active) barrel.Break();
    ASSERT_TRUE(Reach("yard"));
    const auto& shards = *barrel.BreakableGameObject->GetInChildren<SkinnedMeshRenderer>();
    ASSERT_EQ(shards.Pose[0].Scale, 0);
    DieAndRevive();
    EXPECT_TRUE(blocker.IsActive());
    EXPECT_TRUE(IsNear(SceneObject::Find("Gate")->GetTransform().LocalPosition(), {}));
    EXPECT_TRUE(barrel.Active && barrel.Object().IsActive() && shards.Object().IsActive());
    EXPECT_EQ(shards.Pose[0].Scale, 1);
}

}  // namespace
}  // namespace lanternfall
