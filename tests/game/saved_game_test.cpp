/*
 * Drives the Game object through its menu commands and checks what it writes to Preferences and
 * what it makes of the values found there. Each test starts in the menu with a few small levels
 * registered, stores raw keys or sets fields, gives a command such as start or resume, and waits
 * for the scene before it looks at the result. Saved runs are kept apart by a prefix for the game
 * type, as in SurvivalMoney or ChapterOnlyMoney. The best levels reached in the story have keys of
 * their own, such as "Sword " with its trailing space, and the other modes read them too.
 */
#include <climits>

#include "combatants/component_player.h"
#include "core/agent.h"
#include "game/game.h"
#include "game/game_zone.h"
#include "game/mission.h"
#include "game/save_keys.h"
#include "platform/scene/scenes.h"
#include "support/level_test.h"

namespace lanternfall {
namespace {

// Gives every test the menu, a running Game and levels without enemies, so that money, score and
// statistics change just where a test changes them.
class GameObjectTest : public LevelTest {
protected:
    GameObjectTest() {
        for (const char* name : {"level0", "level00", "level02a4", "level03a4", "tutorial", "dojo"}) {
            AddLevel(name, [this] {
                // Two zones, so that a saved index of 1 is valid and one of 6 is not. Zone 1
                // starts at z 10.
                AddZone(-2, 10);
                AddZone(10, 20);
            });
        }
        EnterMenu();
    }

    // Writes past the Game, so nothing limits or checks the values before a load reads them.
    static void Store(std::initializer_list<std::pair<const char*, int>> values) {
        for (const auto& [key, value] : values) Preferences::SetInt(key, value);
    }

    // Completes a chapter without playing it. The money is set before the score screen is
    // requested, since that request is what records it. The scene of the index must be one of
    // those registered above. A failed ASSERT leaves this helper but not the test that called it.
    void CompleteChapter(int index, int money) {
        game->StartChapterMode(index);
        ASSERT_TRUE(AwaitScene(std::string(Game::kChapterScenes[index])));
        game->SetMoney(money);
        game->LoadScoreScreen();
        ASSERT_TRUE(AwaitScene("ScoreScreen"));
    }

    // Refers to the handle itself rather than to the object, so it follows Game::Instance if that
    // changes.
    Handle<Game>& game = Game::Instance;
};

TEST_F(GameObjectTest, TheFirstGameOutlivesItsSceneAndLaterOnesRemoveThemselves) {
    const Game* first = game;
    game->StartTutorial();
    ASSERT_TRUE(AwaitScene("tutorial"));
    EXPECT_EQ(game, first);
    const auto all = SceneObject::All();
    // Both scenes bring an object named Game. The second object stays, but its component has
    // removed itself, which leaves one Game among the two.
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](auto* object) { return object->Name == "Game"; }), 2);
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](SceneObject* object) { return object->Get<Game>(); }),
              1);
}

TEST_F(GameObjectTest, AHitSeriesEndsThreeSecondsAfterItsLastHit) {
    game->SetHits(4);
    // 2.9 seconds are just short of the three, and 0.2 more make 3.1, just past them.
    RunSeconds(2.9f);
    EXPECT_EQ(game->Hits(), 4);
    RunSeconds(0.2f);
    EXPECT_EQ(game->Hits(), 0);
}

TEST_F(GameObjectTest, EachLevelCostsItsPriceAndNothingIsSoldOnCreditOrAboveTheTop) {
    // One thing for sale. Prices[0] leads from level 1 to 2, so four prices mean five levels.
    struct Item {
        std::function<void()> Buy;
        std::function<int()> Level;
        std::vector<int> Prices;
    };
    const Item items[] = {
        {[&] { game->BuySwordLevel(); },
         [&] { return int(Effective(game->SwordLevel)); },
         {1000, 1500, 2000, 3000}},
        {[&] { game->BuyHealthLevel(); }, [&] { return int(Effective(game->HealthLevel)); }, {1500, 3000}},
        {[&] { game->BuyComboLevel(2); }, [&] { return int(Effective(game->ComboLevel[2])); }, {1000, 2000}},
    };
    // Nothing is stored yet, so loading leaves the levels at their zero value, which Effective
    // reads as level 1. The first purchase must therefore lead to 2.
    game->Save_Load();
    ASSERT_EQ(game->SwordLevel, E_SwordLevel{}) << "an absent level is priced as the first";
    for (const Item& item : items) {
        int level = 1;
        for (const int price : item.Prices) {
            // One coin short, then exact. For the first sword level, 999 buys nothing, and 1000
            // gives level 2 and leaves 0.
            game->SetMoney(price - 1);
            item.Buy();
            EXPECT_EQ(item.Level(), level);
            game->SetMoney(game->Money() + 1);
            item.Buy();
            EXPECT_EQ(item.Level(), ++level);
            EXPECT_EQ(game->Money(), 0);
        }
        // More than the dearest price, so a refusal can come from the top level alone and not from
        // a lack of money.
        game->SetMoney(9000);
        item.Buy();
        EXPECT_EQ(item.Level(), level);
        EXPECT_EQ(game->Money(), 9000);
    }
}

TEST_F(GameObjectTest, OnlyStoryPurchasesRaiseTheBestLevelsAndNothingLowersThem) {
    game->SetMoney(20000);
    // Bought before the type is set to the story: the level rises from 1 to 2, but no best level
    // is written.
    game->BuySwordLevel();
    EXPECT_FALSE(Preferences::Has("Sword "));
    game->SetGameType(E_GameType::SinglePlayer);
    game->BuySwordLevel();
    game->BuyHealthLevel();
    game->BuyComboLevel(3);
    // Lower than the level 3 already reached, so the stored best stays at 3.
    game->UnlockSword(E_SwordLevel::Two);
    EXPECT_EQ(Preferences::GetInt("Sword "), 3);
    EXPECT_EQ(Preferences::GetInt("Health "), 2);
    EXPECT_EQ(Preferences::GetInt("Combo 3"), 2);
}

TEST_F(GameObjectTest, ASlotIsWrittenUnderItsTypesKeysAndClearingKeepsThePossessions) {
    game->SetGameType(E_GameType::Survival);
    game->CurrentSurvivalRound = 4;
    game->SetMoney(120);
    game->SwordLevel = E_SwordLevel::Three;
    game->ComboLevel[5] = E_ComboLevel::Two;
    game->NumberOfCriticals = 7;
    game->Save_Save();
    game->SaveStatistics();
    // Health and Combo0 were not set by the test and are still written as level 1, not as 0.
    const std::pair<std::string, int> expected[] = {{"SaveExist", 1},
                                                    {"GameZone", 0},
                                                    {"SurvivalRound", 4},
                                                    {"Difficulty", 1},
                                                    {"Money", 120},
                                                    {"Sword", 3},
                                                    {"Health", 1},
                                                    {"Combo0", 1},
                                                    {"Combo5", 2},
                                                    {"NumberOfCriticals", 7},
                                                    {"NumberOfInjuries", 0},
                                                    {"NumberOfDeath", 0},
                                                    {"NumberOfBlockedHits", 0},
                                                    {"Score", 0},
                                                    {"NumberOfKnockdowns", 0},
                                                    {"NumberOfBreakBlocks", 0},
                                                    {"NumberOfBarrels", 0}};
    // The default of -1 tells a missing key from a stored 0, which many of these values are.
    for (const auto& [suffix, value] : expected)
        EXPECT_EQ(Preferences::GetInt("Survival" + suffix, -1), value) << suffix;
    // The level saved is the scene that was active, here the menu.
    EXPECT_EQ(Preferences::GetString("SurvivalLevel"), "MainMenu");
    EXPECT_FALSE(game->IsResumePossible(E_GameType::SinglePlayer));

    // Emptied in memory first, so that the 120 found after loading can come from nowhere but
    // Preferences. Clearing drops the level and the round but leaves the money.
    game->SetMoney(0);
    game->Save_Clear();
    game->Save_Load();
    EXPECT_FALSE(game->IsResumePossible(E_GameType::Survival));
    EXPECT_EQ(game->CurrentLevel, "level01");
    EXPECT_EQ(game->CurrentSurvivalRound, 0);
    EXPECT_EQ(game->Money(), 120);
}

TEST_F(GameObjectTest, AStoryResumesInItsSavedZoneWithItsStatistics) {
    // No SaveExist is stored here: ResumeSinglePlayer goes by the name of the level, while the
    // menu asks IsResumePossible.
    Preferences::SetString("SinglePlayerLevel", "level00");
    Store({{"SinglePlayerGameZone", 1}, {"SinglePlayerMoney", 70}, {"SinglePlayerScore", 30}});
    game->ResumeSinglePlayer();
    ASSERT_TRUE(AwaitScene("level00"));
    // Zone 1 starts at z 10 and he is placed 2 past its start. Zone 0, already played, is switched
    // off.
    EXPECT_TRUE(IsNear(PlayerAgent().Position(), {0, 0, 12}, 0.1f));
    EXPECT_FALSE(Mission::Instance->GameZones[0]->Object().IsActive());
    EXPECT_EQ(game->Money(), 70);
    EXPECT_EQ(game->Score, 30);
}

TEST_F(GameObjectTest, AStoryIsResumedOnlyInASceneOfTheStory) {
    // A scene that can be loaded but does not belong to the story, unlike "nowhere", which is no
    // scene at all.
    AddLevel("VendorGate");
    struct Case {
        const char* Level;
        bool Resumes;
    };
    // The last resumes, and so leaves the menu.
    const Case cases[] = {{"dojo", false},    {"VendorGate", false}, {"MainMenu", false},
                          {"nowhere", false}, {"tutorial", true},    {"LEVEL00", true}};
    for (const auto& [level, resumes] : cases) {
        SCOPED_TRACE(level);
        // Set for every case, so that the name of the level alone decides.
        Store({{"SinglePlayerSaveExist", 1}});
        Preferences::SetString("SinglePlayerLevel", level);
        EXPECT_EQ(game->IsResumePossible(E_GameType::SinglePlayer), resumes);
        // Resuming here would leave the menu, in which the next case has to start.
        if (level == std::string_view("tutorial")) continue;
        game->ResumeSinglePlayer();
        RunFrames(2);
        // LEVEL00 leads to level00, so the case of the letters does not matter.
        EXPECT_EQ(Scenes::ActiveName(), resumes ? "level00" : "MainMenu");
    }
    // One message for each of the four refused names, although each was both queried and resumed.
    EXPECT_EQ(CountLogged("names no scene of the story"), 4);
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

TEST_F(GameObjectTest, SavedValuesOfAnySizeArePlayedAsTheNearestValidOnes) {
    // Both ends of the integer range, and the first values outside on either side: -1 lies below
    // every valid one, and 6 lies just above the highest sword level.
    for (const int value : {INT_MIN, -1, 6, INT_MAX}) {
        SCOPED_TRACE(value);
        const SlotKeys slot(E_GameType::SinglePlayer);
        Preferences::SetString(slot.Level(), "level0");
        for (const char* suffix : {"GameZone", "Difficulty", "Money", "Sword", "Health", "Combo0", "Score"}) {
            Preferences::SetInt(slot.Key(suffix), value);
        }
        // Text under a key that should hold a number reads as an absent level, not as an error.
        Preferences::SetString(slot.Combo(1), "three");
        game->ResumeSinglePlayer();
        ASSERT_TRUE(AwaitScene("level0"));
        const bool high = value > 0;
        // An index outside the zones leads to the first zone, even when it is too high.
        EXPECT_EQ(Mission::Instance->GameZoneIndex(), 0);
        EXPECT_EQ(game->GameDifficulty, high ? E_GameDifficulty::Hard : E_GameDifficulty::Easy);
        EXPECT_EQ(game->SwordLevel, high ? E_SwordLevel::Five : E_SwordLevel::One);
        EXPECT_EQ(game->ComboLevel[0], high ? E_ComboLevel::Three : E_ComboLevel::One);
        EXPECT_EQ(game->ComboLevel[1], E_ComboLevel{});
        EXPECT_EQ(PlayerAgent().BlackBoard.Health, high ? 100 : 50);
        // A bound far below INT_MAX, which leaves later additions and the scaling of the score
        // room without overflow.
        EXPECT_LT(game->Score, INT_MAX / 1000);
        Player::Instance->AddExperience(10);
        // A negative sum counts as 0, so 10 more make 10, and 6 becomes 16. INT_MAX stays where it
        // is instead of wrapping to a negative number.
        EXPECT_EQ(game->Money(), value == INT_MAX ? INT_MAX : high ? 16 : 10);
    }
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

TEST_F(GameObjectTest, ChaptersAndTheArenaPlayWithTheHigherOfTheBestLevelAndTheirOwn) {
    Store({{"Sword ", 4},
           {"Health ", 2},
           {"Combo 1", 3},
           {"ChapterOnlySword", 2},
           {"ChapterOnlyHealth", 3},
           {"ChapterOnlyMoney", 55},
           {"SurvivalSword", 5}});
    game->StartChapterMode(1);
    ASSERT_TRUE(AwaitScene("level00"));
    // The higher of the best level 4 and the chapters' own 2. For health the chapters' own 3 beats
    // the best level 2, and the combo has a best level only.
    EXPECT_EQ(game->SwordLevel, E_SwordLevel::Four);
    EXPECT_EQ(game->HealthLevel, E_HealthLevel::Three);
    EXPECT_EQ(game->ComboLevel[1], E_ComboLevel::Three);
    EXPECT_EQ(game->Money(), 55);

    game->StartSurvivalMode();
    ASSERT_TRUE(AwaitScene("dojo"));
    EXPECT_EQ(game->SwordLevel, E_SwordLevel::Five);
    // The arena has no health level of its own stored, so the best one counts. The 3 belongs to
    // the chapters and does not carry over.
    EXPECT_EQ(game->HealthLevel, E_HealthLevel::Two);
    EXPECT_EQ(game->GameDifficulty, E_GameDifficulty::Hard);
}

TEST_F(GameObjectTest, AChapterThatDoesNotExistIsRefused) {
    Store({{"ChapterOnlySaveExist", 1}});
    game->StartChapterMode(-1);
    // The last chapter is 13, so this is the first index past the end.
    game->StartChapterMode(14);
    RunFrames(2);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
    // The refusal comes before anything is cleared, so an existing run survives it.
    EXPECT_TRUE(game->IsResumePossible(E_GameType::ChapterOnly));
    EXPECT_EQ(Problems().size(), 2u);
}

TEST_F(GameObjectTest, TheTutorialInheritsNeitherZoneNorStatistics) {
    // Zone 1 exists in the tutorial of this fixture, so a leftover index would really put him
    // there.
    game->CurrentGameZone = 1;
    game->NumberOfCriticals = 9;
    game->StartTutorial();
    ASSERT_TRUE(AwaitScene("tutorial"));
    EXPECT_EQ(Mission::Instance->GameZoneIndex(), 0);
    EXPECT_EQ(game->NumberOfCriticals, 0);
    EXPECT_FALSE(game->FirstTimePlayer());
}

TEST_F(GameObjectTest, ANewStoryStartsPennilessAndCarriesItsEarningsFromLevelToLevel) {
    Store({{"SinglePlayerMoney", 900}, {"SinglePlayerSword", 2}});
    game->StartNewGame(E_GameDifficulty::Hard);
    // The first new game is played as the first tutorial. The second call, with that behind the
    // player, starts the story proper.
    EXPECT_EQ(game->GameType(), E_GameType::FirstTimeTutorial);
    ASSERT_TRUE(AwaitScene("tutorial"));
    game->StartNewGame(E_GameDifficulty::Hard);
    ASSERT_TRUE(AwaitScene("tutorial"));
    EXPECT_EQ(game->GameType(), E_GameType::SinglePlayer);
    // The 900 of the old slot are gone, but its sword level 2 is kept.
    EXPECT_EQ(game->Money(), 0);
    EXPECT_EQ(game->SwordLevel, E_SwordLevel::Two);

    game->SetMoney(80);
    game->LoadScoreScreen();
    ASSERT_TRUE(AwaitScene("ScoreScreen"));
    game->LoadNextLevel("level0", 0);
    ASSERT_TRUE(AwaitScene("level0"));
    EXPECT_EQ(game->Money(), 80);
    EXPECT_EQ(game->GameDifficulty, E_GameDifficulty::Hard);
}

TEST_F(GameObjectTest, OnlyAChaptersFirstCompletionIsRecordedAndItNeverLocksALaterOne) {
    CompleteChapter(9, 100);
    // The keys count chapters from 1, so index 9 is recorded as 10.
    EXPECT_EQ(Preferences::GetInt("lev10"), 1);
    EXPECT_EQ(Preferences::GetInt("unlocklevel"), 10);
    CompleteChapter(9, 200);
    // The second time through chapter 9 records nothing, so the 200 do not replace the 100.
    EXPECT_EQ(Preferences::GetInt("ChapterOnlyMoney"), 100);
    CompleteChapter(13, 300);
    CompleteChapter(0, 400);
    EXPECT_EQ(Preferences::GetInt("lev14"), 1);
    // Chapter 13 is the last and has none after it to unlock, so the number stays at 10. Chapter 0
    // would give 1, which must not lower it.
    EXPECT_EQ(Preferences::GetInt("unlocklevel"), 10);
}

TEST_F(GameObjectTest, ControlOffsetsAreSavedAndStayNearTheScreen) {
    const Vector2 home = game->JoystickPositon();
    game->ControlsJoystickOffset = {12, -3};
    game->SaveControls();
    // Resets the offsets in memory but not the saved ones, so the load below brings back 12 and
    // -3.
    game->CleatControls();
    EXPECT_EQ(game->JoystickPositon(), home);
    Preferences::SetFloat("ControlsButtonOffsetX", 1e30f);
    game->LoadControls();
    EXPECT_EQ(game->JoystickPositon(), (home + Vector2{12, -3}));
    // A stored offset of 1e30 is limited to 1280 when loaded.
    EXPECT_EQ(game->ControlsButtonOffset.x, 1280);
}

}  // namespace
}  // namespace lanternfall
