/*
 * Plays whole chapters in the simulation and checks that each can be won under several conditions.
 * The parameterised tests run once per chapter: they win it outright, win it after deaths forced
 * in each zone, and win it from each zone's checkpoint. ReachZone steps the run to a wanted
 * moment, the test interferes there, and ExpectCleanEnd lets the rest play out. Mission, Player
 * and Preferences are shared global state that belongs to the current run, so a Simulation must
 * exist before a helper reads them. Two further tests vary difficulty, frame rate and seed.
 */
#include <regex>

#include "combatants/component_player.h"
#include "core/agent.h"
#include "game/game_zone.h"
#include "game/mission.h"
#include "platform/storage/preferences.h"
#include "play/play_test.h"

namespace lanternfall {
namespace {

using enum E_GameDifficulty;

class ChapterTest : public ::testing::TestWithParam<int> {
protected:
    // Reads the loaded mission, so call it only while a chapter is running.
    static int ZoneCount() { return static_cast<int>(Mission::Instance->GameZones.size()); }

    /// Runs until the living player is in that zone and the condition holds for it.
    static bool ReachZone(Simulation& run, int index, const std::function<bool(const GameZone&)>& condition) {
        // Polled as the run goes on, also while a scene has no mission or current zone yet, so the
        // null checks must come before the cast. A dead or stopped player counts as not there,
        // which makes the wait outlast a death and the return to play.
        return run.RunUntil([&] {
            if (!Mission::Instance || !Mission::Instance->CurrentGameZone ||
                !Player::Instance->Owner->IsAlive())
                return false;
            const auto& zone = static_cast<const GameZone&>(*Mission::Instance->CurrentGameZone);
            return Mission::Instance->GameZoneIndex() == index && !Player::Instance->Owner->BlackBoard.Stop() &&
                   condition(zone);
        });
    }

    static void StrikeThePlayerDown(Simulation& run) {
        Player::Instance->Owner->ReceiveEnviromentDamage(1000, {});
        run.Step();
    }
};

TEST_P(ChapterTest, IsWonOnEasyFromAFreshProfile) {
    Simulation run({.Chapter = GetParam(), .Difficulty = Easy});
    ExpectCleanEnd(run);
    EXPECT_GT(run.Findings().Kills(), 0);
}

TEST_P(ChapterTest, IsWonOnHardWithEveryUpgrade) {
    Simulation run({.Chapter = GetParam(), .Difficulty = Hard, .Upgrades = true});
    ExpectCleanEnd(run);
}

// Once in the thick of each zone's fight, and once more when the zone is won and its gates stand open.
TEST_P(ChapterTest, StillLeadsToTheExitAfterDeathsInEveryZone) {
    Simulation run(
        {.Chapter = GetParam(), .Difficulty = Easy, .Upgrades = true, .FramesPerSecond = 30, .Seconds = 1500});
    // Counts the deaths forced here: two for a zone with spawn zones, one for a zone without.
    // Zones of 0, 2 and 1 spawn zones give 1 + 2 + 2 = 5.
    int struck = 0;
    for (int zone = 0; zone < ZoneCount(); ++zone) {
        ASSERT_TRUE(ReachZone(run, zone, [](const GameZone& z) {
            return z.SpawnZones.empty() || !z.Enemies().empty();
        })) << zone;
        StrikeThePlayerDown(run);
        ++struck;
        // With no spawn zones there is no fight to win, so the second blow is left out.
        if (static_cast<const GameZone*>(Mission::Instance->CurrentGameZone)->SpawnZones.empty()) continue;
        ASSERT_TRUE(ReachZone(run, zone, [](const GameZone& z) {
            return z.State == GameZone::E_State::E_ACCOMPLISHED;
        })) << zone;
        StrikeThePlayerDown(run);
        ++struck;
    }
    ExpectCleanEnd(run);
    // The bot may also die by itself, so the forced deaths are only a lower bound.
    EXPECT_GE(run.Findings().Deaths(), struck);
}

TEST_P(ChapterTest, StillLeadsToTheExitWhenResumedFromEveryCheckpoint) {
    // Entry i is the whole preference text as it stood in zone i. The inner block ends the first
    // simulation before the next ones start.
    std::vector<std::string> checkpoints;
    {
        Simulation run({.Chapter = GetParam(), .Difficulty = Easy, .Upgrades = true, .FramesPerSecond = 30});
        for (int zone = 0; zone < ZoneCount(); ++zone) {
            ASSERT_TRUE(ReachZone(run, zone,
                                  [](const GameZone&) { return Preferences::GetInt("ChapterOnlySaveExist"); }));
            checkpoints.push_back(Preferences::Text());
        }
    }
    for (int zone = 0; zone < static_cast<int>(checkpoints.size()); ++zone) {
        // Only the story can be resumed from the menu, so the chapter's slot becomes the story's.
        const TemporaryFolder folder;
        // Renames the prefix wherever it occurs: ChapterOnlySaveExist becomes
        // SinglePlayerSaveExist. The folder is declared before the run, so it outlives the run
        // that uses its file.
        folder.Write("save", std::regex_replace(checkpoints[zone], std::regex("ChapterOnly"), "SinglePlayer"));
        Simulation run({.Start = Mode::Scene,
                        .Scene = "MainMenu",
                        .FramesPerSecond = 30,
                        .PreferenceFile = folder.Path("save")});
        ASSERT_TRUE(TapWhenReady(run, "Story") && TapWhenReady(run, "ResumeStory"));
        ASSERT_TRUE(run.RunUntil([] { return Mission::Instance && Mission::Instance->CurrentGameZone; }));
        EXPECT_EQ(Scenes::ActiveName(), Game::kChapterScenes[GetParam()]);
        EXPECT_EQ(Mission::Instance->GameZoneIndex(), zone);
        ExpectCleanEnd(run);
    }
}

// The end of Range is exclusive, so the parameters are exactly the valid indices of
// kChapterScenes. Scene names become test names, so they must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(All, ChapterTest, ::testing::Range(0, static_cast<int>(Game::kChapterScenes.size())),
                         [](const auto& info) { return std::string(Game::kChapterScenes[info.param]); });

TEST(FirstChapterTest, IsWonOnEachDifficultyAtEachFrameRate) {
    for (const E_GameDifficulty difficulty : {Easy, Normal, Hard}) {
        for (const int rate : {30, 60, 120}) {
            SCOPED_TRACE(testing::Message() << "difficulty " << static_cast<int>(difficulty) << " at " << rate);
            Simulation run({.Difficulty = difficulty, .FramesPerSecond = rate});
            ExpectCleanEnd(run);
            EXPECT_EQ(Game::Instance->GameDifficulty, difficulty);
        }
    }
}

// Equal hashes for seed 5 with and without drawing mean that drawing must not influence the game,
// for example by taking random numbers from it.
TEST(FirstChapterTest, OneSeedGivesOneGameDrawnOrNotAndAnotherSeedAnother) {
    const auto play = [](std::uint64_t seed, bool drawing) {
        Simulation run({.Seed = seed, .Seconds = 60});
        run.GetEngine().SetDrawing(drawing);
        run.Run();
        return run.Findings().Hash();
    };
    EXPECT_EQ(play(5, false), play(5, true));
    EXPECT_NE(play(5, false), play(6, false));
}

}  // namespace
}  // namespace lanternfall
