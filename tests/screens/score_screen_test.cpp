/*
 * Leaves a won level through the score screen and checks where each button leads. The game type
 * chosen in WinAs decides which buttons can be pressed, so a story and a single chapter are tested
 * apart.
 */
#include "game/game.h"
#include "platform/storage/preferences.h"
#include "screens/screen_test.h"

namespace lanternfall {
namespace {

class ScoreSceneTest : public ScreenTest {
public:
    /// Leaves chapter 1 as its exit does, with a checkpoint behind.
    void WinAs(E_GameType type) {
        Open("MainMenu");
        Game::Instance->SetGameType(type);
        Open("level0");
        // The checkpoint lies in level0 while the next level is level00, so a later resume shows
        // which of the two was kept.
        Game::Instance->Save_Save();
        Game::Instance->NextLevelToLoad = "level00";
        Game::Instance->LoadScoreScreen();
        ASSERT_TRUE(Reaches("ScoreScreen"));
        RunFrames(2);
    }
};

TEST_F(ScoreSceneTest, AStoryGoesOnWithTheNextLevelWhicheverWayItIsLeft) {
    WinAs(E_GameType::SinglePlayer);
    EXPECT_FALSE(CanPress("StripHome") || CanPress("StripNext"));
    Press({"Continue"});
    EXPECT_TRUE(Reaches("level00"));

    WinAs(E_GameType::SinglePlayer);
    // Resting goes to the menu, and resuming there must not repeat the level already won.
    Press({"StripRest", "Story", "ResumeStory"});
    EXPECT_TRUE(Reaches("level00"));
}

TEST_F(ScoreSceneTest, AChapterLeadsToTheMenuOrToTheNextOneUnlocked) {
    for (const int width : kScreenWidths) {
        UseScreen(width);
        WinAs(E_GameType::ChapterOnly);
        EXPECT_FALSE(CanPress("StripRest"));
        Press({"StripNext"});
        EXPECT_TRUE(WaitFor("Chapter2"));
    }
    // Story can be pressed only on the main panel, which tells these two ways from StripNext and
    // its chapters panel.
    for (const char* way : {"StripHome", "Continue"}) {
        WinAs(E_GameType::ChapterOnly);
        Press({way});
        EXPECT_TRUE(WaitFor("Story")) << way;
    }
}

}  // namespace
}  // namespace lanternfall
