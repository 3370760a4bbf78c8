/*
 * Drives the sprite shop and the pause menu inside a running level, calling the manager and menu
 * directly and using touches only for dragging the controls and tapping reset. The shop tests
 * compare money, levels and visible quads before and after it closes, where true keeps the
 * purchases and false takes them back. The control tests follow an offset from the drag through
 * Game and Preferences to the drawn sprites. Screens slide, so the helpers wait before anything is
 * read.
 */
#include "gui/gui_controls.h"
#include "gui/gui_hud.h"
#include "gui/gui_manager.h"
#include "gui/gui_shop.h"
#include "gui/ingame_menu.h"
#include "gui/layout/controls_layout.h"
#include "gui/layout/shop_layout.h"
#include "platform/clock.h"
#include "platform/input/input_queue.h"
#include "platform/storage/preferences.h"
#include "support/gui_test.h"
#include "support/level_test.h"

namespace lanternfall {
namespace {

/// The sprite shop and the sprite pause menu, which no touch opens.
class SpriteMenusTest : public LevelTest {
public:
    SpriteMenusTest() { StartLevel(); }

    static GuiManager& Gui() { return *GuiManager::Instance; }
    static GuiShop& Shop() { return *Gui().GuiShop; }
    static IngameMenu& Menu() { return *Gui().IngameMenu; }
    // Counts over the whole batch, so a quad that a closed screen left visible shows up whichever
    // widget made it. Quads without a client are not in use and are passed over.
    static int QuadsShown() {
        int shown = 0;
        for (int i = 0; i < Gui().DefaultSpriteUI->SpriteCount(); ++i) {
            const Sprite* quad = Gui().DefaultSpriteUI->GetSprite(i);
            shown += quad->client() && !quad->hidden();
        }
        return shown;
    }

    // Type and money are set first, since the shop chooses its widgets and the colour of its
    // prices by them when it opens.
    void OpenShop(E_GameType type, int money) {
        Game::Instance->SetGameType(type);
        Game::Instance->SetMoney(money);
        Gui().ShowShop();
        RunSeconds(0.4f);
    }
    // The info screen takes the item's number, and closing it with true confirms the purchase.
    void Buy(GuiShopComboButtons::E_Button item) {
        Gui().ShowShopInfo(true, static_cast<int>(item));
        Gui().HideShopInfo(true);
        RunFrames(2);
    }
    void Customise() {
        Menu().Show();
        RunSeconds(0.4f);
        Menu().ShowControls();
    }
    // Press, move and lift each get a frame of their own, so the menu sees the finger at both ends
    // of the drag.
    void Drag(Vector2 from, Vector2 by) {
        InputQueue& input = GetEngine().GetInput();
        input.Press(0, from);
        RunFrames();
        input.Move(0, from + by);
        RunFrames();
        input.Lift(0);
        RunFrames(2);
    }
};

using Item = GuiShopComboButtons::E_Button;

TEST_F(SpriteMenusTest, TheShopPausesTheGameAndLeavesTheScreenAsItWas) {
    // Lets the pictures of the level's start go first; otherwise the count would include quads
    // that vanish by themselves.
    RunSeconds(3);
    const int shown = QuadsShown();
    OpenShop(E_GameType::ChapterOnly, 0);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(Game::Instance->GameState, E_GameState::Shop);
    EXPECT_FALSE(Gui().GuiHud->On || Gui().GuiControls->On);
    EXPECT_TRUE(IsNear(PixelsOf(GuiShopButtonOk::Instance().Sprite), GuiShopButtonOk::Instance().Area()));
    const int made = Gui().DefaultSpriteUI->SpriteCount();
    Gui().HideShop(true);

    // The second visit has to reuse the sprites of the first, so the batch must be no larger than
    // it was after that one.
    OpenShop(E_GameType::ChapterOnly, 0);
    // Opened with false, the info screen offers no buy button.
    Gui().ShowShopInfo(false, 3);
    EXPECT_TRUE(Shop().BuyScreen.SpriteBuy->hidden());
    Gui().HideShop(true);
    RunSeconds(1.2f);
    EXPECT_EQ(Gui().DefaultSpriteUI->SpriteCount(), made);
    EXPECT_EQ(QuadsShown(), shown);
    EXPECT_EQ(Game::Instance->GameState, E_GameState::Game);
}

// The first visit ends with OK, so the 1500 it cost (6000 to 4500) and the health level stay. The
// second spends 4000, down to 500, and Back returns to 4500 and the first levels, while the
// unlocked sword remains on record.
TEST_F(SpriteMenusTest, OkKeepsPurchasesAndBackUndoesAllButTheRecords) {
    Game& game = *Game::Instance;
    OpenShop(E_GameType::SinglePlayer, 6000);
    Buy(Item::Money);
    Gui().HideShop(true);
    OpenShop(E_GameType::SinglePlayer, game.Money());
    for (Item item : {Item::SwordLv, Item::Combo3, Item::Combo3}) Buy(item);
    EXPECT_EQ(game.Money(), 500);
    EXPECT_EQ(game.ComboLevel[2], E_ComboLevel::Three);
    Gui().HideShop(false);
    EXPECT_EQ(game.Money(), 4500);
    EXPECT_EQ(game.HealthLevel, E_HealthLevel::Two);
    EXPECT_EQ(Effective(game.SwordLevel), E_SwordLevel::One);
    EXPECT_EQ(Effective(game.ComboLevel[2]), E_ComboLevel::One);
    EXPECT_EQ(game.GetUnlockedSword(), E_SwordLevel::Two);
}

// Back restores the money held at the opening. Here it comes before a frame has passed, so the 700
// must survive and the interrupted opening must not go on to show the shop.
TEST_F(SpriteMenusTest, BackDuringTheOpeningCostsNothingAndTheShopStaysShut) {
    Game::Instance->SetMoney(700);
    Gui().ShowShop();
    Gui().HideShop(false);
    RunSeconds(1);
    EXPECT_EQ(Game::Instance->Money(), 700);
    EXPECT_EQ(Game::Instance->GameState, E_GameState::Game);
}

// The second sword level replaces the third combo's lock with its button. Two of its steps still
// carry the lock icon, and buying the combo once opens one of them.
TEST_F(SpriteMenusTest, CombosOpenWithTheSwordAndTheirStepsWithTheirLevel) {
    OpenShop(E_GameType::SinglePlayer, 2000);
    const GuiShopCombo& third = Shop().ButtonCombo[2];
    const auto locks = [&] {
        return std::count_if(third.ProgressSprites.begin(), third.ProgressSprites.end(),
                             [](const Sprite* step) { return TexelOf(step).x == GuiShopIconLock::UvLeft; });
    };
    EXPECT_TRUE(Shop().ButtonCombo[0].SpriteL->hidden());
    EXPECT_TRUE(!third.SpriteL->hidden() && third.SpriteC->hidden());
    Buy(Item::SwordLv);
    EXPECT_TRUE(third.SpriteL->hidden() && !third.SpriteC->hidden());
    EXPECT_EQ(locks(), 2);
    EXPECT_EQ(third.Money->Sprites[0]->color, Color::White());
    Buy(Item::Combo3);
    EXPECT_EQ(locks(), 1);
    // What is left after two purchases does not cover the next level, so the price changes from
    // white to the disabled colour.
    EXPECT_EQ(third.Money->Sprites[0]->color, GuiManager::DisabledColor);
}

// Survival makes no karma, price or middle background sprites at all, so those are checked for
// absence, whereas the health and sword parts exist and are hidden.
TEST_F(SpriteMenusTest, TheArenaShopShowsOnlyTheCombos) {
    OpenShop(E_GameType::Survival, 0);
    EXPECT_FALSE(Shop().Karma || Shop().ButtonCombo[0].Money || GuiShopBackgroundMiddle::Instance().Sprite);
    EXPECT_TRUE(Shop().ButtonHealth.SpriteB->hidden() && Shop().ButtonSword.SpriteL->hidden());
    EXPECT_FALSE(Shop().ButtonCombo[0].SpriteC->hidden());
}

TEST_F(SpriteMenusTest, DraggedControlsAreSavedOrRestored) {
    const Game& game = *Game::Instance;
    const Vector2 stick = GuiJoystick::Instance().Center();
    Drag(stick, {50, 50});
    EXPECT_EQ(game.ControlsJoystickOffset, Vector2{}) << "the menu is closed";

    Customise();
    // This drag starts on neither group, so it must move nothing; the {9, 9} may not turn up in
    // either offset below.
    Drag({200, 0}, {9, 9});
    Drag({0, 199}, {30, 0});
    // A touch 99 to the side of the stick's centre still picks it up, and the stick moves by the
    // drag's distance without jumping to the finger.
    Drag(stick + Vector2{99, 0}, {200, 100});
    EXPECT_EQ(game.ControlsButtonOffset, (Vector2{30, 0}));
    EXPECT_EQ(PixelsOf(GuiJoystick::Instance().Sprite).Center(), (stick + Vector2{200, 100}));
    Menu().HideControls(true);
    EXPECT_EQ(Preferences::GetFloat("ControlsJoystickOffsetX"), 200);

    Menu().ShowControls();
    const Rect reset = GuiInGameMenu::CRArea();
    // The tap falls one pixel short of twice the drawn height, so the reset button has to answer
    // above its picture as well.
    Tap({reset.Center().x, reset.y + 2 * reset.Height - 1});
    EXPECT_EQ(game.ControlsJoystickOffset, Vector2{});
    // Closing with false drops the reset, and the offset saved before applies again.
    Menu().HideControls(false);
    Menu().Resume();
    // Pressing the stick shows its second picture, so both can be checked at the restored place.
    Gui().JoystickDown();
    RunSeconds(0.2f);
    for (const Sprite* quad : {GuiJoystick::Instance().Sprite, GuiButtonSelect::SpriteJoystick}) {
        EXPECT_EQ(PixelsOf(quad).Center(), (stick + Vector2{200, 100}));
    }
}

// Leaving by either way has to bring the volume back to 1 at once, with no frame in between. Only
// quitting may then lead to the main menu within 1.3 s.
TEST_F(SpriteMenusTest, ThePauseMenuDimsTheSoundUntilItIsLeftEitherWay) {
    for (bool quits : {false, true}) {
        Menu().Show();
        RunSeconds(0.4f);
        EXPECT_EQ(Game::Instance->GameState, E_GameState::IngameMenu);
        EXPECT_EQ(Audio::ListenerVolume(), 0.3f);
        EXPECT_FALSE(GuiInGameMenu::SpriteQuit->hidden());
        quits ? Menu().Quit() : Menu().Resume();
        EXPECT_EQ(Audio::ListenerVolume(), 1);
        EXPECT_TRUE(GuiInGameMenu::SpriteQuit->hidden());
        EXPECT_EQ(AwaitScene("MainMenu", 1.3f), quits);
    }
}

}  // namespace
}  // namespace lanternfall
