/*
 * Follows long paths through several scenes, as a player would take them: the entire story, the
 * tutorial, the dojo, and a newcomer's first chapter and purchase. Taps open the way through the
 * menus, the bot plays the fights, and the tests compare the scenes reached and the values saved.
 * The last journey hands one preference file from a simulation to a separate program and then to a
 * second simulation, so each step depends on what the one before it saved.
 */
#include <cstdio>

#include "platform/storage/preferences.h"
#include "play/play_test.h"

namespace lanternfall {
namespace {

using ::testing::HasSubstr;

// Collects the standard output of a shell command, and gives an empty string if the pipe can't be
// opened. The character is kept in an int so that EOF differs from every byte value.
std::string OutputOf(const std::string& command) {
    std::string output;
    std::FILE* pipe = popen(command.c_str(), "r");
    for (int c = 0; pipe && (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
    if (pipe) pclose(pipe);
    return output;
}

TEST(JourneyTest, TheStoryRunsFromTheMenuThroughEveryChapterAndComicBackToTheMenu) {
    Simulation run({.Start = Mode::Story, .FramesPerSecond = 30, .Seconds = 3 * 3600});
    std::vector<std::string> visited;
    // The condition is only an observer: it returns false so that the run isn't cut short.
    // Comparing with the last entry alone drops repeats from frame to frame but still records
    // MainMenu a second time at the end.
    run.RunUntil([&] {
        const std::string& scene = Scenes::ActiveName();
        if (scene != "ScoreScreen" && (visited.empty() || visited.back() != scene)) visited.push_back(scene);
        return false;
    });
    ExpectCleanEnd(run);
    EXPECT_EQ(visited,
              (std::vector<std::string>{"MainMenu",  "tutorial",  "Comics01",  "level0",    "level00",
                                        "level000",  "Comics02",  "level01b1", "level01b2", "Comics03",
                                        "level01b3", "Comics04",  "level02a1", "level02a2", "Comics05",
                                        "level02a3", "level02a4", "Comics06",  "level03a1", "level03a2",
                                        "level03a3", "Comics07",  "level03a4", "Comics08",  "MainMenu"}));
    EXPECT_EQ(Preferences::GetInt("Easy"), 1);
    // The same sum that TheWholeShopCanBeBoughtOut spends. The story must earn more than 30000 * 2
    // / 3 = 20000 of it.
    constexpr int kPriceOfEverything = 30000;
    EXPECT_GT(Preferences::GetInt("SinglePlayerMoney"), kPriceOfEverything * 2 / 3);
}

TEST(JourneyTest, TheMenusTutorialLeadsBackToTheMenuAndNotIntoTheStory) {
    Simulation run({.Start = Mode::Scene, .Scene = "MainMenu"});
    ASSERT_TRUE(TapWhenReady(run, "Tutorial"));
    ExpectCleanEnd(run);
    EXPECT_GT(run.Findings().Kills(), 0);
    // Story opens a panel within the menu, so the active scene must stay the same after the tap.
    EXPECT_TRUE(TapWhenReady(run, "Story"));
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
}

TEST(JourneyTest, TheDojoEndsAtTheScoreScreenForAFighterAndInDeathForAnIdler) {
    {
        Simulation run({.Start = Mode::Survival, .Upgrades = true, .Seconds = 1800});
        run.Run();
        EXPECT_EQ(Scenes::ActiveName(), "ScoreScreen") << run.Summary();
        EXPECT_GE(run.Findings().Kills(), 20);
        ExpectNoFaults(run);
    }
    Simulation run({.Start = Mode::Survival, .Plays = Who::Idle, .Upgrades = true});
    ExpectCleanEnd(run, Outcome::Died);
}

TEST(JourneyTest, ANewcomerWinsAChapterBuysAComboAndFindsAllOfItSaved) {
    const TemporaryFolder folder;
    const std::string save = folder.Path("save.json");
    int purse = 0;
    {
        Simulation run({.Start = Mode::Scene, .Scene = "Splash", .PreferenceFile = save});
        ASSERT_TRUE(TapWhenReady(run, "Chapters"));
        EXPECT_FALSE(PressableButton("Chapter2"));
        ASSERT_TRUE(TapWhenReady(run, "Chapter1"));
        ExpectCleanEnd(run);
        // Taken before the purchase, with the 1000 for the combo already deducted: 3500 earned
        // would make 2500 expected.
        purse = Game::Instance->Money() - 1000;
        // The bot reads the score and goes on to the menu by itself.
        ASSERT_TRUE(TapWhenReady(run, "Shop") && TapWhenReady(run, "BuyCombo1") &&
                    TapWhenReady(run, "ShopBack"));
        ASSERT_TRUE(TapWhenReady(run, "Chapters"));
        EXPECT_TRUE(TapWhenReady(run, "Chapter2"));
        ExpectNoFaults(run);
    }
    // The relative path requires the tests to run in the simulator's folder. The comma after the
    // number matters, since 250 would otherwise also match 2500.
    EXPECT_THAT(OutputOf("./lanternfall-sim --chapter 1 --player idle --seconds 1 --prefs '" + save + "'"),
                HasSubstr("\"money\":" + std::to_string(purse) + ","));
    Simulation run({.Start = Mode::Scene, .Scene = "MainMenu", .PreferenceFile = save});
    ASSERT_TRUE(TapWhenReady(run, "Chapters") && TapWhenReady(run, "Chapter2"));
    ASSERT_TRUE(run.RunUntil([] { return Scenes::ActiveName() == "level00"; }));
    run.Step();
    // BuyCombo1 raises slot 0, because the buttons count from 1 and the array from 0.
    EXPECT_EQ(Game::Instance->ComboLevel[0], E_ComboLevel::Two);
}

}  // namespace
}  // namespace lanternfall
