/*
 * Builds the shop's quads on the first opening, then shows them through a routine that darkens the
 * screen, refreshes the entries and stops the clock. Purchases change `Game` directly; the shop
 * only keeps a copy of the money and levels from the opening and writes it back when the player
 * leaves without OK. Closing does nothing until the quads exist.
 */
#include "gui/gui_shop.h"

#include "game/game.h"
#include "gui/gui_manager.h"
#include "gui/layout/shop_layout.h"
#include "platform/clock.h"

namespace lanternfall {
namespace {

// `Show` starts the opening under this name so that closing the shop can stop it.
constexpr std::string_view kOpening = "GuiShop._Show";
constexpr int kMoneyDigits = 5;
constexpr int kMostMoneyShown = 99999;

}  // namespace

void GuiShop::Initialize() {
    Initialized = true;
    const bool hasMoney = Game::Instance->GameType() != E_GameType::Survival;
    AddFrame(hasMoney);
    // In the arena `Karma` stays empty, and the other methods test that instead of asking for the
    // game type again.
    if (hasMoney)
        Karma.emplace(*DefaultSpriteUI, GuiShopNumbers::Cell, GuiShopKarmaCaption::NArea(), kMoneyDigits);
    for (int i = 0; i < kComboCount; ++i) ButtonCombo[i].Start(*GuiManager, i);
    ButtonHealth.Start(*GuiManager);
    ButtonSword.Start(*GuiManager);
    BuyScreen.Start(*GuiManager);
    Hide();
}

void GuiShop::AddFrame(bool withUpperPanel) {
    // The comma fold adds the records from left to right, so the quads enter the batch and
    // `frame_` in the order written below.
    const auto add = [this](auto&... records) { (frame_.push_back(records.AddTo(*DefaultSpriteUI)), ...); };
    if (withUpperPanel) {
        add(GuiShopBackgroundMiddle::Instance(), GuiShopBackgroundTop::Instance(),
            GuiShopBackgroundBottom::Instance());
        add(GuiShopBackgroundTopTop::Instance(), GuiShopBackgroundTopMiddle::Instance(),
            GuiShopBackgroundTopBottom::Instance());
    }
    add(GuiShopBackgroundMiddleMiddle::Instance(), GuiShopBackgroundMiddleTop::Instance(),
        GuiShopBackgroundMiddleBottom::Instance());
    add(GuiShopBackgroundDownMiddle::Instance(), GuiShopBackgroundDownTop::Instance(),
        GuiShopBackgroundDownBottom::Instance());
    if (withUpperPanel) add(GuiShopKarmaCaption::Instance());
    add(GuiShopComboCaption::Instance(), GuiShopButtonOk::Instance(), GuiShopButtonBack::Instance());
}

void GuiShop::Show() {
    if (!Initialized) Initialize();
    // Also now, or going back during the opening would restore an earlier visit's money, or none.
    TakeSnapshot();
    Run(_Show(), kOpening);
}

Routine GuiShop::_Show() {
    GuiManager->FadeOut(0.2f, 0.7f);
    co_await WaitForSeconds(0.3f);
    ShowSprites(frame_);
    Refresh();
    // The level has run on during the delay, so this second copy keeps money gained in that time.
    TakeSnapshot();
    Time::SetScale(0);
    Game::Instance->GameState = E_GameState::Shop;
}

void GuiShop::Refresh() {
    for (GuiShopCombo& combo : ButtonCombo) combo.Show();
    // Without a money row only the combos are shown; the health and sword entries stay hidden.
    if (!Karma) return;
    ButtonHealth.Show();
    ButtonSword.Show();
    GuiManager->ShowNumbers(*Karma, Game::Instance->Money(), kMostMoneyShown);
}

void GuiShop::HideShopInfo(bool ok) {
    BuyScreen.Hide(ok);
    // A purchase changes the money as well as one level, so every price may need a new colour.
    if (ok) Refresh();
}

void GuiShop::Hide(bool ok) {
    if (!Initialized) return;
    // Stopped first: if the player leaves within the 0.3 seconds of the opening, the routine would
    // otherwise go on to show the frame and set the time scale to 0 after the shop has closed.
    GuiManager->StopRoutines(kOpening);
    Time::SetScale(1);
    if (!ok) RestoreSnapshot();
    Hide();
    Game::Instance->GameState = E_GameState::Game;
}

void GuiShop::Hide() {
    GuiManager->FadeIn();
    HideSprites(frame_);
    ButtonHealth.Hide();
    ButtonSword.Hide();
    BuyScreen.Hide();
    for (GuiShopCombo& combo : ButtonCombo) combo.Hide();
    if (Karma) HideSprites(Karma->Sprites);
}

void GuiShop::Reset() {
    // Before the first opening there are no quads to hide, and the screen's fade is left alone.
    if (Initialized) Hide();
}

void GuiShop::TakeSnapshot() {
    const Game& game = *Game::Instance;
    SaveExperience = game.Money();
    SaveSwordLevel = game.SwordLevel;
    SaveHealthlevel = game.HealthLevel;
    SaveComboLevels = game.ComboLevel;
}

void GuiShop::RestoreSnapshot() const {
    Game& game = *Game::Instance;
    game.SetMoney(SaveExperience);
    game.SwordLevel = SaveSwordLevel;
    game.HealthLevel = SaveHealthlevel;
    game.ComboLevel = SaveComboLevels;
}

}  // namespace lanternfall
