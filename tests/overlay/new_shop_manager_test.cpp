/*
 * Builds the menu's shop by hand on a canvas, buys by tapping its buttons or calling its methods,
 * and checks prices, pips, panels and stored levels. Stored values are put in place before Open,
 * which builds a new shop each time, so opening again shows what a returning player would find.
 * The game type chosen there decides which purse is spent, since money is kept under a separate
 * key for each type. Shop always points into the scene built last.
 */
#include "overlay/new_shop_manager.h"

#include <limits>

#include "platform/input/input_queue.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "support/gui_test.h"

namespace lanternfall {
namespace {

using Preferences::GetInt;
using Preferences::SetInt;

class MenuShopTest : public GuiTest {
public:
    // The type is set while a blank scene is up, so the menu's shop starts with it already in
    // place.
    void Open(E_GameType type = E_GameType::ChapterOnly) {
        StartScene("Before", [] {});
        Game::Instance->SetGameType(type);
        StartScene("MainMenu", [this] { Build(); });
    }
    void Build() {
        SceneObject& canvas = AddCanvas();
        const auto label = [&] { return &canvas.CreateChild("Label").Add<CanvasText>(); };
        const auto image = [&](Ref<const Texture> picture) {
            CanvasImage* made = AddPanel(canvas).Get<CanvasImage>();
            made->Picture = picture;
            return made;
        };
        Shop = &canvas.Add<newShopManager>();
        // The loop goes through the addresses of the shop's own fields, so each assignment links a
        // panel into the shop.
        for (SceneObject** panel :
             {&Shop->mainmenupanel, &Shop->shoppanel, &Shop->loadingpanel, &Shop->playerhealthdilogbox})
            *panel = &AddPanel(canvas);
        for (CanvasText** text : {&Shop->showcash, &Shop->infotext, &Shop->healthpricetext}) *text = label();
        Shop->lightcombo = image(MakePicture());
        Shop->heavycombo = image(MakePicture());
        Shop->shopsbuttons[0] = &AddButton(canvas, 0, [this] { Shop->healthinc(); });
        for (int i = 0; i < 6; ++i) {
            Shop->shopsbuttons[1 + i] = &AddButton(canvas, 1 + i, [this, i] { Shop->BuyCombo(i); });
            // Only the first two combos start visible; the others wait for a sword to open them.
            Shop->shopsbuttons[1 + i]->Object().SetActive(i < 2);
            Shop->Combo(i).Pips = {image(nullptr), image(nullptr)};
            Shop->Combo(i).DialogBox = &AddPanel(canvas);
            Shop->Combo(i).PriceText = label();
        }
        for (int i = 0; i < 4; ++i) {
            Shop->swordsbutton[i] = &AddButton(canvas, 8 + i, [this, i] { Shop->BuySword(i); }).Object();
            // Swords start locked, so a tap that buys one also proves that the shop unlocked it.
            Sword(i).Interactable = false;
            // The four swords cost 1000, 2000, 3000 and 4000, which the sums in the tests rely on.
            Shop->SwordPrice(i) = 1000 * (i + 1);
        }
    }
    CanvasButton& Health() const { return *Shop->shopsbuttons[0]; }
    CanvasButton& Combo(int index) const { return *Shop->shopsbuttons[1 + index]; }
    CanvasButton& Sword(int index) const { return *Shop->swordsbutton[index]->Get<CanvasButton>(); }
    // Writes one letter per pip: a dash for no picture, H for the heavy one and L for the light
    // one.
    std::string Pips(int combo) const {
        std::string text;
        for (const CanvasImage* pip : Shop->Combo(combo).Pips)
            text += !pip->Picture ? '-' : pip->Picture == Shop->heavycombo->Picture ? 'H' : 'L';
        return text;
    }

    newShopManager* Shop = nullptr;
};

TEST_F(MenuShopTest, PurchasesSurviveARestartAndReachTheNextChapter) {
    const TemporaryFolder folder;
    Restart({.Storage = MakeFileStorage(folder.Path("save.json"))});
    SetInt("ChapterOnlyMoney", 7000);
    Open();
    // Health costs 1500, the sword 1000, the third combo 1000, and the first combo 1000 and then
    // 2000. That makes 6500 of the 7000, leaving the 500 expected below.
    for (const CanvasButton* button : {&Health(), &Sword(0), &Combo(2), &Combo(0), &Combo(0)}) Click(*button);
    EXPECT_EQ(Shop->infotext->Text, "combo incrased");

    Restart({.Storage = MakeFileStorage(folder.Path("save.json"))});
    AddEmptyScene("level0");
    Open();
    EXPECT_EQ(Shop->showcash->Text, "500");
    EXPECT_EQ(Shop->healthpricetext->Text, "3000");
    EXPECT_EQ(Shop->combo3pricetext->Text, "2000");
    // Two letters per combo: the first bought twice, the second never, the third once.
    EXPECT_EQ(Pips(0) + Pips(1) + Pips(2), "LH--L-");
    EXPECT_TRUE(Shop->combo1dilogbox->IsActive());
    EXPECT_FALSE(Sword(0).Object().IsActive());
    EXPECT_TRUE(Combo(2).Object().IsActive()) << "the combo that the sword opened can still be raised";

    Game& game = *Game::Instance;
    game.StartChapterMode(0);
    // Levels count from One, so one purchase gives Two and the combo bought twice stands at Three.
    EXPECT_EQ(game.HealthLevel, E_HealthLevel::Two);
    EXPECT_EQ(game.SwordLevel, E_SwordLevel::Two);
    EXPECT_EQ(game.ComboLevel[0], E_ComboLevel::Three);
    EXPECT_EQ(game.Money(), 500);
}

TEST_F(MenuShopTest, WhatWasBoughtAfterTheArenaIsHadInTheChaptersToo) {
    SetInt("SurvivalMoney", 10000);
    SetInt("ChapterOnlyCombo1", 3);
    Open(E_GameType::Survival);
    // 1500 and 3000 for health, 1000 and 2000 for the swords and 1000 for the combo make 8500,
    // leaving 1500 of the 10000.
    for (const CanvasButton* button : {&Health(), &Health(), &Sword(0), &Sword(1), &Combo(1)}) Click(*button);
    EXPECT_EQ(GetInt("SurvivalMoney"), 1500);
    EXPECT_FALSE(Preferences::Has("Sword ")) << "only the story keeps best levels";
    Open(E_GameType::ChapterOnly);
    EXPECT_EQ(GetInt("ChapterOnlyHealth"), 3);
    EXPECT_EQ(GetInt("ChapterOnlySword"), 3);
    // Nothing was bought for this combo, yet the transfer stores level 1, the starting level,
    // rather than leaving it at 0.
    EXPECT_EQ(GetInt("ChapterOnlyCombo0"), 1);
    EXPECT_EQ(GetInt("ChapterOnlyCombo1"), 3) << "a higher level is not lowered";
    EXPECT_TRUE(Shop->playerhealthdilogbox->IsActive() && !Health().Object().IsActive());
}

TEST_F(MenuShopTest, TheFirstSwordCountsWhateverLevelTheGameHeldAndTheStoryRecordsIt) {
    SetInt("SinglePlayerMoney", 3500);
    Open(E_GameType::SinglePlayer);
    Game::Instance->SwordLevel = E_SwordLevel::Four;
    // Started again so that the shop meets a game already holding sword level Four, which must not
    // count as a purchase.
    Shop->Start();
    // The first tap is on a sword that isn't open yet and must cost nothing. The next three spend
    // 1000, 1500 and 1000, so the last finds an empty purse and the sword stays at level 2.
    for (const CanvasButton* button : {&Sword(1), &Sword(0), &Health(), &Combo(1), &Sword(1)}) Click(*button);
    // The space at the end of two of these keys is part of the key.
    for (const char* key : {"SinglePlayerSword", "Sword ", "Health ", "Combo 1"})
        EXPECT_EQ(GetInt(key), 2) << key;
    EXPECT_EQ(Game::Instance->Money(), 0);
}

TEST_F(MenuShopTest, ADamagedPurseIsEmptyAsItIsInALevel) {
    SetInt("ChapterOnlyMoney", -500);
    Open();
    EXPECT_EQ(Shop->showcash->Text, "0");
}

TEST_F(MenuShopTest, TwoFingersInOneFrameCannotOverdraw) {
    // Enough for any one of the three items, at 1500, 1000 and 1000, but not for two.
    SetInt("ChapterOnlyMoney", 1500);
    Open();
    InputQueue& input = GetEngine().GetInput();
    // No frame runs between the presses, so all three taps wait in the queue together.
    for (int finger : {0, 1, 2}) {
        input.Press(finger, CanvasRect::Of(Shop->shopsbuttons[finger]->Object()).Center());
        input.Lift(finger);
    }
    RunFrames(2);
    // The sum counts purchases without fixing which finger wins. Whichever it is, at most 500
    // remains, too little for anything, so the buttons checked below must all be off.
    EXPECT_EQ(GetInt("hp") + GetInt("c1") + GetInt("c2"), 1);
    EXPECT_GE(GetInt("ChapterOnlyMoney"), 0);
    EXPECT_FALSE(Health().Interactable || Combo(0).Interactable || Sword(0).Interactable);
}

TEST_F(MenuShopTest, NothingIsSoldTwiceWhateverIsStored) {
    constexpr int kMost = std::numeric_limits<int>::max();
    for (const char* key : {"ChapterOnlyMoney", "hp", "c6", "ChapterOnlySword"}) SetInt(key, kMost);
    // The negated maximum rather than the minimum, whose negation would overflow. A negative count
    // must read as nothing bought, hence two dashes.
    SetInt("c1", -kMost);
    SetInt("sword1", 1);
    Open();
    Shop->healthinc();
    Shop->combo6inc();
    Shop->sword1();
    // The purse could pay for everything, so an unchanged amount proves that all three calls were
    // refused.
    EXPECT_EQ(Game::Instance->Money(), kMost);
    EXPECT_EQ(Pips(0) + Pips(5), "--HH");
    // This sword isn't marked as bought, but calling its method must not pull the held level down
    // from Five, the cap for the oversized stored value.
    Shop->sword2();
    EXPECT_EQ(Game::Instance->SwordLevel, E_SwordLevel::Five);
}

TEST_F(MenuShopTest, PanelsChangeBehindTheLoadingPicture) {
    AddEmptyScene("tutsMine");
    Open();
    Shop->gotoshopmenu();
    RunSeconds(3);
    EXPECT_TRUE(Shop->loadingpanel->IsActive() && !Shop->shoppanel->IsActive());
    RunSeconds(0.5f);
    EXPECT_TRUE(!Shop->loadingpanel->IsActive() && Shop->shoppanel->IsActive());
    EXPECT_EQ(Game::Instance->GameState, E_GameState::Shop);
    Shop->closeshoppanel();
    // Closing resets the game state at once, while the panel itself goes away only behind the
    // loading picture.
    EXPECT_EQ(Game::Instance->GameState, E_GameState::Game);
    RunSeconds(3.5f);
    EXPECT_FALSE(Shop->loadingpanel->IsActive() || Shop->shoppanel->IsActive());
    Shop->tutorailsbutton();
    RunSeconds(1.5f);
    EXPECT_EQ(Scenes::ActiveName(), "tutsMine");
}

}  // namespace
}  // namespace lanternfall
