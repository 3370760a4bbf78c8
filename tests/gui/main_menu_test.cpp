/*
 * Builds the main menu on a canvas with its panels, buttons, locks and music, then checks what
 * clicks, stored preferences and time make of it. Preferences are written before Open, because the
 * menu reads them as its scene starts. Scene changes are checked by name against the empty scenes
 * registered in the constructor.
 */
#include "gui/main_menu.h"

#include <limits>

#include "platform/input/input_queue.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "support/gui_test.h"

namespace lanternfall {
namespace {

class MainMenuTest : public GuiTest {
public:
    MainMenuTest() {
        for (const char* name : {"level0", "level00", "level000", "tutorial"}) AddEmptyScene(name);
    }
    void Open() {
        StartScene("MainMenu", [this] { Build(); });
    }
    // Runs for each opened scene and points the members at the new objects, so pointers copied
    // before a second Open are out of date. The button actions read Menu when clicked and
    // therefore reach the current one.
    void Build() {
        SceneObject& canvas = AddCanvas();
        Music = &canvas.Add<AudioSource>();
        Music->Clip = MakeSound("music");
        Menu = &canvas.Add<MainMenu>();
        for (SceneObject** panel : {&Menu->mainmenupanel, &Menu->settingspanel, &Menu->levelsmenu,
                                    &Menu->quit_panel, &Menu->loadingPanel}) {
            *panel = &AddPanel(canvas);
        }
        Menu->mainmenupanel->SetActive(true);
        Chapters = &AddButton(*Menu->mainmenupanel, 10, [this] { Menu->levelmenusub(); });
        Settings = &AddButton(*Menu->mainmenupanel, 11, [this] { Menu->mainmenusub(); });
        Hard = &AddButton(*Menu->settingspanel, 12, [this] { Menu->hardgame(); });
        Back = &AddButton(*Menu->settingspanel, 13, [this] { Menu->backfromsetings(); });
        for (int i = 0; i < 3; ++i) {
            Menu->levelbuttons.push_back(&AddButton(*Menu->levelsmenu, i, [this, i] { Menu->startchap(i); }));
            // Starts each button locked, so a button found usable was unlocked by the menu itself.
            Menu->levelbuttons[i]->Interactable = false;
            Menu->lockiamges.push_back(&Menu->levelsmenu->CreateChild("Lock"));
        }
    }

    MainMenu* Menu = nullptr;
    AudioSource* Music = nullptr;
    CanvasButton *Chapters{}, *Settings{}, *Hard{}, *Back{};
};

// The stored number is the index of the last open chapter. It is held to the buttons that exist:
// -7 opens only the first, and the largest int opens up to index 2.
TEST_F(MainMenuTest, UnlocksTheChaptersReachedWhateverIsStored) {
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {-7, 0}, {std::numeric_limits<int>::max(), 2}};
    for (const auto& [stored, last] : cases) {
        Preferences::SetInt("unlocklevel", stored);
        Open();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Menu->levelbuttons[i]->Interactable, i <= last) << stored;
            // The locks sit under levelsmenu, so their own flag is read; it holds whether or not
            // that panel is open.
            EXPECT_EQ(Menu->lockiamges[i]->IsActiveSelf(), i > last) << stored;
        }
    }
}

// The request is used up by the first opening, which is why the second Open shows no chapter list.
TEST_F(MainMenuTest, OpensOnTheChapterListOnceWhenAsked) {
    Preferences::SetInt("gotolevel", 1);
    Open();
    EXPECT_TRUE(Menu->levelsmenu->IsActive());
    Menu->closelevelPanel();
    RunSeconds(2.5f);
    EXPECT_FALSE(Menu->levelsmenu->IsActive() || Menu->loadingPanel->IsActive());
    Open();
    EXPECT_FALSE(Menu->levelsmenu->IsActive());
}

// With unlocklevel 1 the click on chapter index 2 has to do nothing, and the next one starts index
// 1, "level00". The game type set beforehand must not stop the hard setting from reaching the
// game.
TEST_F(MainMenuTest, AChapterStartsAtTheChosenDifficultyAfterAnotherModeWasPlayed) {
    Preferences::SetInt("unlocklevel", 1);
    Open();
    Game::Instance->SetGameType(E_GameType::SinglePlayer);
    for (const CanvasButton* button :
         {Settings, Hard, Back, Chapters, Menu->levelbuttons[2], Menu->levelbuttons[1]})
        Click(*button);
    EXPECT_EQ(Preferences::GetInt("SinglePlayerDifficulty"), 2);
    // The menu is still the active scene at 5.1 s, with the loading panel opaque and the music
    // stopped, and the level is there by 5.5 s.
    RunSeconds(5.1f);
    ASSERT_EQ(Scenes::ActiveName(), "MainMenu");
    EXPECT_EQ(Menu->loadingPanel->Get<CanvasImage>()->Tint.a, 1);
    EXPECT_FALSE(Music->IsPlaying());
    RunSeconds(0.4f);
    EXPECT_EQ(Scenes::ActiveName(), "level00");
    EXPECT_EQ(Game::Instance->GameDifficulty, E_GameDifficulty::Hard);
}

// Half the rise gives 0.35 at 5 s. At 11 s the volume has to equal the maximum exactly, so it must
// stop there and not overshoot.
TEST_F(MainMenuTest, TheMusicRisesOverTenSecondsAndTheTutorialStarts) {
    Open();
    RunSeconds(5);
    EXPECT_NEAR(Music->Volume, 0.35f, 0.01f);
    RunSeconds(6);
    EXPECT_EQ(Music->Volume, MainMenu::MaxMusicVolume);
    Menu->StartRoutine(Menu->StartTutorial());
    RunSeconds(0.5f);
    EXPECT_EQ(Scenes::ActiveName(), "tutorial");
}

TEST_F(MainMenuTest, TheBackKeyQuitsOnlyFromTheMainPanel) {
    Open();
    Click(*Settings);
    // The key stays down for the rest of the test. It does nothing with the settings open and
    // quits as soon as the main panel is back.
    GetEngine().GetInput().SetBackKey(true);
    RunFrames(2);
    EXPECT_FALSE(GetEngine().WantsToQuit());
    Click(*Back);
    EXPECT_TRUE(GetEngine().WantsToQuit());
}

}  // namespace
}  // namespace lanternfall
