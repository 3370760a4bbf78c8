/*
 * Puts the game under rough use: random play in each scene, saves filled with wild values, and
 * flags left over from an interrupted video. Each case starts its own simulation, often on a save
 * written to a temporary folder, and drives it by buttons or lets it play by itself. It then looks
 * for faults, and in some cases for kills, offered buttons or what was written back to the save.
 */
#include <nlohmann/json.hpp>

#include "game/save_keys.h"
#include "play/play_test.h"

namespace lanternfall {
namespace {

std::vector<std::string> SceneNames() {
    // The scene list is read while a simulation exists, so keep this variable although nothing
    // else uses it.
    const Simulation run({.Start = Mode::Scene, .Scene = "Splash"});
    return Scenes::Names();
}

/// A saved game with the same JSON value under every key that the game reads, but for the story's scene.
std::string SaveFullOf(const std::string& value, const std::string& storyScene) {
    // Some keys end in a space that belongs to the key; trimming it would fill a different one.
    std::vector<std::string> keys{"firstTime",
                                  "MissionsUnlocked",
                                  "Health ",
                                  "Sword ",
                                  "unlocklevel",
                                  "gotolevel",
                                  "hp",
                                  "ControlsButtonOffsetX",
                                  "ControlsButtonOffsetY",
                                  "ControlsJoystickOffsetX",
                                  "ControlsJoystickOffsetY",
                                  "uniqueSkillCount",
                                  "koCount",
                                  "breakBlockCount",
                                  "blockedHits",
                                  "injuries",
                                  "death",
                                  "Easy",
                                  "Normal",
                                  "Hard",
                                  "RVedioShows",
                                  "noVedioShows"};
    for (int i = 0; i <= 14; ++i) {
        for (const char* stem : {"lev", "c", "sword", "Combo "}) keys.push_back(stem + std::to_string(i));
    }
    std::string text = "{";
    for (const E_GameType type :
         {E_GameType::SinglePlayer, E_GameType::ChapterOnly, E_GameType::Survival, E_GameType::Tutorial}) {
        const SlotKeys slot(type);
        // This entry stays 1 whatever the wild value is, so the slot is marked as existing in each
        // of these saves.
        text += "\"" + slot.SaveExist() + "\": 1, ";
        for (int i = 0; i < kComboCount; ++i) keys.push_back(slot.Combo(i));
        for (const char* suffix :
             {"Level", "GameZone", "SurvivalRound", "Difficulty", "Money", "Sword", "Health", "Score",
              "NumberOfInjuries", "NumberOfDeath", "NumberOfBlockedHits", "NumberOfKnockdowns",
              "NumberOfCriticals", "NumberOfBreakBlocks", "NumberOfBarrels"}) {
            keys.push_back(slot.Key(suffix));
        }
    }
    for (const std::string& key : keys) text += "\"" + key + "\": " + value + ", ";
    // The value goes in as raw JSON, so a string must bring its own quotes. The story's scene
    // comes last: if the loop has written the same key, a parser that keeps the last duplicate
    // takes this one. It also closes the list after the loop's trailing comma.
    return text + "\"SinglePlayerLevel\": " + storyScene + "}";
}

class MonkeyTest : public ::testing::TestWithParam<int> {};

TEST_P(MonkeyTest, BreaksNothingInAnyScene) {
    for (const std::string& scene : SceneNames()) {
        SCOPED_TRACE(scene);
        // The one parameter serves as both seed and frame rate.
        const auto seed = static_cast<std::uint64_t>(GetParam());
        Simulation run({.Start = Mode::Scene,
                        .Scene = scene,
                        .Plays = Who::Monkey,
                        .Seed = seed,
                        .FramesPerSecond = GetParam(),
                        .Seconds = 30});
        run.GetEngine().SetDrawing(true);
        run.Run();
        ExpectNoFaults(run);
    }
}

INSTANTIATE_TEST_SUITE_P(FramesASecond, MonkeyTest, ::testing::Values(20, 60, 144),
                         ::testing::PrintToStringParamName());

class WildSaveTest : public ::testing::TestWithParam<const char*> {};

TEST_P(WildSaveTest, LeavesEveryModePlayable) {
    const std::vector<std::vector<const char*>> waysIn{
        {"Shop", "ShopBack", "Chapters", "Chapter1"}, {"Story", "ResumeStory"}, {"Dojo", "ResumeDojo"}};
    for (const auto& buttons : waysIn) {
        SCOPED_TRACE(buttons.front());
        // Declared before the simulation, the folder is destroyed after it, so the preference file
        // stays in place for the whole run.
        const TemporaryFolder folder;
        folder.Write("save", SaveFullOf(GetParam(), "\"level0\""));
        Simulation run({.Start = Mode::Scene,
                        .Scene = "MainMenu",
                        .FramesPerSecond = 30,
                        .PreferenceFile = folder.Path("save")});
        for (const char* button : buttons) ASSERT_TRUE(TapWhenReady(run, button));
        // Three kills show that the mode can really be played, not just that its scene opens.
        EXPECT_TRUE(run.RunUntil([&] { return run.Findings().Kills() >= 3; })) << run.Summary();
        ExpectNoFaults(run);
    }
}

TEST_P(WildSaveTest, OffersNoResumeOfAStoryThatNamesNoScene) {
    const TemporaryFolder folder;
    folder.Write("save", SaveFullOf(GetParam(), GetParam()));
    Simulation run({.Start = Mode::Scene, .Scene = "MainMenu", .PreferenceFile = folder.Path("save")});
    ASSERT_TRUE(TapWhenReady(run, "Story"));
    // Waiting for the other button first makes sure the panel is open; otherwise the missing
    // resume button would prove nothing.
    ASSERT_TRUE(run.RunUntil([] { return PressableButton("NewStory"); }));
    EXPECT_FALSE(PressableButton("ResumeStory"));
}

// A game that ended between a video's answer and the overlay's, or a save copied from one, leaves a video's
// flag behind. The next level answers it and writes it back to 0: a failed video opens a chapter or the arena
// on the fail panel, and a watched one revives the player in a chapter; the arena has no revive and plays on.
TEST(LeftOverVideoTest, IsAnsweredOnceByTheNextChapterOrArena) {
    for (const Mode mode : {Mode::Chapter, Mode::Survival}) {
        std::vector<std::string> games;
        // The run without a flag comes first and serves as the baseline for the comparison at the
        // end.
        for (const std::string flag : {"", "RVedioShows", "noVedioShows"}) {
            SCOPED_TRACE(std::string(mode == Mode::Chapter ? "chapter 1" : "the arena") +
                         ", left over: " + flag);
            const TemporaryFolder folder;
            folder.Write("save", flag.empty() ? "{}" : "{\"" + flag + "\": 1}");
            Simulation run({.Start = mode, .Seed = 7, .Seconds = 40, .PreferenceFile = folder.Path("save")});
            const bool fails = flag == "noVedioShows";
            // One second is enough for the fail panel to show if the flag calls for it; the run
            // then goes on to its full 40 seconds.
            run.RunUntil([&] { return run.Seconds() >= 1; });
            EXPECT_EQ(PressableButton("FailRestart") != nullptr, fails);
            run.Run();
            ExpectNoFaults(run);
            if (!fails) {
                EXPECT_GT(run.Findings().Kills(), 0);
            }
            if (!flag.empty()) {
                // The fallback of -1 tells a key that is missing from one that was written back as
                // 0.
                EXPECT_EQ(nlohmann::json::parse(folder.Read("save")).value(flag, -1), 0);
            }
            const auto& seen = run.Findings();
            games.push_back(std::to_string(seen.Hash()) + " " + std::to_string(seen.Kills()) + " kills " +
                            std::to_string(seen.Deaths()) + " deaths");
        }
        if (mode == Mode::Survival) {
            // Both runs share a seed, so a leftover watched video must give the same hash, kills
            // and deaths as no flag. Chapters are not compared, because there the flag revives the
            // player.
            EXPECT_EQ(games[1], games[0]);
        }
    }
}

// These are the two ends of a 32-bit integer, a number far beyond it that still fits a float, a
// string and a nested array. The escaped quotes are part of the JSON.
INSTANTIATE_TEST_SUITE_P(EveryKey, WildSaveTest,
                         ::testing::Values("2147483647", "-2147483648", "1e38", "\"../nowhere\"", "[[null]]"));

}  // namespace
}  // namespace lanternfall
