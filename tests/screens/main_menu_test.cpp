/*
 * Walks through the menu's panels by pressing named buttons and checks where they lead, what they
 * save and which of them can be pressed. Most tests write preferences first and open the menu
 * afterwards, so that it comes up with the saves, money or panel they need. Press takes a list of
 * buttons in order, and each must be reachable from the panel that the one before it leaves open.
 * Game and Preferences then show what the choices did.
 */
#include "game/game.h"
#include "platform/clock.h"
#include "platform/input/input_queue.h"
#include "platform/storage/preferences.h"
#include "screens/screen_test.h"

namespace lanternfall {
namespace {

class MenuScreenTest : public ScreenTest {
public:
    // Works from a running level. A failed ASSERT here leaves only this helper, so the calling
    // test goes on.
    void GoHome() {
        Press({"ButtonPause", "PauseHome"});
        ASSERT_TRUE(Reaches("MainMenu"));
    }
};

TEST_F(MenuScreenTest, TheLogosLeadToTheMenuInAFewSeconds) {
    Open(Scenes::Names().front());
    ASSERT_TRUE(Reaches("MainMenu"));
    EXPECT_GT(Time::SinceStart(), 2);
    EXPECT_LT(Time::SinceStart(), 5);
}

TEST_F(MenuScreenTest, EveryPanelLeadsBackOnEveryScreenAndOnASecondVisit) {
    for (const int width : kScreenWidths) {
        SCOPED_TRACE(width);
        UseScreen(width);
        // The saves and money must be in place before the menu opens: KeepStory, for one, belongs
        // to the question asked only when a story would be overwritten.
        Preferences::SetInt("unlocklevel", 13);
        Preferences::SetInt("ChapterOnlyMoney", 5000);
        Preferences::SetInt("SinglePlayerSaveExist", 1);
        Preferences::SetString("SinglePlayerLevel", "level0");
        Preferences::SetInt("SurvivalSaveExist", 1);
        Open("MainMenu");
        // The second round finds anything the first visit left in a state that blocks a button.
        for (int visit = 0; visit < 2; ++visit) {
            Press({"Story", "NewStory", "KeepStory", "StoryBack", "Dojo", "DojoBack", "Chapters",
                   "ChaptersBack"});
            Press({"Difficulty", "Hard", "Normal", "Easy", "DifficultyBack", "Quit", "QuitNo"});
            Press({"Shop", "StoryPurse", "DojoPurse", "ChapterPurse", "ShopBack"});
            // Previous wraps round from the first page to the last, so the pages are 1, 6, 1, 2.
            // Stopping at the first page would end on 3.
            Press({"HowToPlay", "Previous", "Next", "Next"});
            EXPECT_EQ(SceneObject::Find("Counter")->Get<CanvasText>()->Text, "2 / 6");
            Press({"Back"});
            ASSERT_TRUE(Reaches("MainMenu"));
        }
        EXPECT_FALSE(GetEngine().WantsToQuit());
        Press({"Quit", "QuitYes"});
        EXPECT_TRUE(GetEngine().WantsToQuit());
    }
}

TEST_F(MenuScreenTest, AStoryIsOfferedToResumeOnlyInASceneOfTheStory) {
    // A save exists in each case, so only its level decides. The case that can be resumed stands
    // last, because the press after the loop uses the panel it leaves open.
    const std::pair<const char*, bool> cases[] = {{"VendorGate", false},
                                                  {"ServiceTest", false},
                                                  {"DialogTest", false},
                                                  {"dojo", false},
                                                  {"comics03", true}};
    for (const auto& [level, offered] : cases) {
        Preferences::SetInt("SinglePlayerSaveExist", 1);
        Preferences::SetString("SinglePlayerLevel", level);
        Open("MainMenu");
        Press({"Story"});
        // Waits for a button of the same panel first. Otherwise ResumeStory might be absent only
        // because the panel isn't open yet.
        ASSERT_TRUE(RunUntil([] { return CanPress("NewStory"); })) << level;
        EXPECT_EQ(CanPress("ResumeStory"), offered) << level;
    }
    Press({"ResumeStory"});
    EXPECT_TRUE(Reaches("Comics03"));
}

TEST_F(MenuScreenTest, TheBackKeyQuitsOnlyFromTheMainPanel) {
    // Makes the menu open on the chapters panel, where the back key must not quit.
    Preferences::SetInt("gotolevel", 1);
    Open("MainMenu");
    GetEngine().GetInput().SetBackKey(true);
    RunSeconds(1);
    EXPECT_FALSE(GetEngine().WantsToQuit());
    Press({"ChaptersBack"});
    EXPECT_TRUE(RunUntil([&] { return GetEngine().WantsToQuit(); }));
}

TEST_F(MenuScreenTest, EveryModeStartsAndComesHomeAndKeepsTheChosenDifficulty) {
    Open("MainMenu");
    Press({"Difficulty", "Normal", "DifficultyBack", "Dojo"});
    // Gives the button a full second to appear, since a single look could come too early to prove
    // that it stays away.
    EXPECT_FALSE(RunUntil([] { return CanPress("ResumeDojo"); }, 1));
    Press({"NewDojo"});
    ASSERT_TRUE(Reaches("dojo"));
    GoHome();

    Press({"Story"});
    EXPECT_FALSE(RunUntil([] { return CanPress("ResumeStory"); }, 1));
    Press({"NewStory"});
    ASSERT_TRUE(Reaches("tutorial"));
    EXPECT_EQ(Game::Instance->GameType(), E_GameType::SinglePlayer);
    EXPECT_EQ(Game::Instance->GameDifficulty, E_GameDifficulty::Normal);
    GoHome();

    // The same scene as the story's start, told apart only by the game type.
    Press({"Tutorial"});
    ASSERT_TRUE(Reaches("tutorial"));
    EXPECT_EQ(Game::Instance->GameType(), E_GameType::Tutorial);
    GoHome();

    Press({"Chapters"});
    ASSERT_TRUE(WaitFor("Chapter1"));
    EXPECT_FALSE(CanPress("Chapter2"));
    Press({"Chapter1"});
    ASSERT_TRUE(Reaches("level0"));
    EXPECT_EQ(Game::Instance->GameDifficulty, E_GameDifficulty::Normal);
    GoHome();

    // The story saved earlier must have survived the tutorial and the chapter played since. It was
    // started on Normal, so Hard shows that the menu's choice wins over the saved one.
    Press({"Difficulty", "Hard", "DifficultyBack", "Story", "ResumeStory"});
    ASSERT_TRUE(Reaches("tutorial"));
    EXPECT_EQ(Game::Instance->GameDifficulty, E_GameDifficulty::Hard);
    GoHome();

    Preferences::SetInt("SurvivalSaveExist", 1);
    Preferences::SetInt("SurvivalSurvivalRound", 2);
    Press({"Dojo", "ResumeDojo"});
    ASSERT_TRUE(Reaches("dojo"));
    EXPECT_EQ(Game::Instance->CurrentSurvivalRound, 2);
    GoHome();

    // A story is saved by now, so a new one needs EraseStory, unlike the first time.
    Press({"Story", "NewStory", "EraseStory"});
    EXPECT_TRUE(Reaches("tutorial"));
}

TEST_F(MenuScreenTest, AnyPursePaysAndEveryModeGetsWhatWasBought) {
    Preferences::SetInt("SinglePlayerMoney", 2100);
    Preferences::SetInt("SurvivalMoney", 1500);
    Open("MainMenu");
    Press({"Shop"});
    ASSERT_TRUE(WaitFor("BuySword1"));
    EXPECT_FALSE(CanPress("BuySword2"));
    // The 2100 would pay for this combo, as the purchases below show, so it is the sword that it
    // waits for. BuySword1 must therefore come first.
    EXPECT_FALSE(CanPress("BuyCombo3"));
    Press({"BuySword1", "BuyCombo3"});
    RunFrames(2);
    EXPECT_FALSE(CanPress("BuySword2"));
    Press({"DojoPurse", "BuyHealth", "ShopBack"});

    // The sword and the combo cost 2000 together, leaving 100 of 2100. Health takes all 1500 of
    // the dojo's purse.
    EXPECT_EQ(Preferences::GetInt("SinglePlayerMoney"), 100);
    EXPECT_EQ(Preferences::GetInt("SurvivalMoney"), 0);
    // Whichever purse paid, all three modes move from level 1 to 2, while the unbought Combo0
    // stays at 1.
    for (const std::string mode : {"SinglePlayer", "ChapterOnly", "Survival"}) {
        for (const char* item : {"Sword", "Combo2", "Health"})
            EXPECT_EQ(Preferences::GetInt(mode + item), 2) << mode << item;
        EXPECT_EQ(Preferences::GetInt(mode + "Combo0"), 1);
    }
}

TEST_F(MenuScreenTest, TheWholeShopCanBeBoughtOut) {
    // One more than the whole shop costs, so exactly 1 must remain. No purse is pressed, so the
    // shop has to start on the one with money by itself.
    Preferences::SetInt("ChapterOnlyMoney", 30001);
    Open("MainMenu");
    Press({"Shop", "BuySword1", "BuySword2", "BuySword3", "BuySword4"});
    for (const char* ware :
         {"BuyHealth", "BuyCombo1", "BuyCombo2", "BuyCombo3", "BuyCombo4", "BuyCombo5", "BuyCombo6"}) {
        // Each of these wares has two steps to buy, after which its button must refuse a press.
        Press({ware, ware});
        EXPECT_FALSE(CanPress(ware));
    }
    EXPECT_EQ(Game::Instance->Money(), 1);
    EXPECT_TRUE(Game::Instance->SwordLevelMaxed());
    for (int i = 0; i < kComboCount; ++i) EXPECT_TRUE(Game::Instance->ComboLevelMaxed(i));
}

}  // namespace
}  // namespace lanternfall
