/*
 * Draws the entries of the shop and its purchase popup from the levels, prices and money in
 * `Game`. An entry makes its quads once in `Start`, choosing them by game type, and `Show` then
 * only switches them on and updates digits, colours and marks. The popup remembers the item it was
 * opened for and hands it to the matching purchase when it is closed with a yes. The shop
 * refreshes the entries after that, since the popup does not touch them.
 */
#include "gui/gui_shop_entries.h"

#include "game/game.h"
#include "gui/gui_manager.h"
#include "gui/layout/shop_layout.h"
#include "overlay/achievements.h"
#include "platform/log.h"

namespace lanternfall {
namespace {

using Items = GuiShopComboButtons;

constexpr int kPriceDigits = 4;
constexpr int kHighestPriceShown = 9999;
constexpr int kHighestLevelShown = 5;
constexpr int kFullHealthAchievement = 22;

bool InArena() { return Game::Instance->GameType() == E_GameType::Survival; }

AtlasCell MarkOf(const ComponentPlayer::ComboStep& step) {
    // Any attack type other than X gets the Y mark.
    return step.AttackType == E_AttackType::X ? GuiShopIconX::Cell : GuiShopIconY::Cell;
}

}  // namespace

void GuiShopEntry::AddBackground(class GuiManager& manager, int item) {
    Attach(manager);
    SpriteB = DefaultSpriteUI->AddElement(Items::BArea(item), Items::BCell);
}

void GuiShopEntry::AddCaption(int item) {
    SpriteC = DefaultSpriteUI->AddElement(Items::CArea(item), Items::CCell(item));
}

void GuiShopEntry::AddPrice(Rect leftmostDigit) {
    Rect units = leftmostDigit;
    // The layout gives the leftmost place, but `GuiNumbers` starts from the units. With x 100 and
    // a width of 20 the units go to 100 + 3 * 20 = 160, and the fourth digit lands back on 100.
    units.x += (kPriceDigits - 1) * units.Width;
    Money.emplace(*DefaultSpriteUI, GuiShopNumbers::Cell, units, kPriceDigits);
}

void GuiShopEntry::ShowPrice(int price, bool affordable) {
    // Entries built without a price row, such as those in the arena, leave here.
    if (!Money) return;
    GuiManager->ShowNumbers(*Money, price, kHighestPriceShown);
    SetColor(Money->Sprites, affordable ? Color::White() : GuiManager::DisabledColor);
}

void GuiShopEntry::SetColor(const std::vector<Sprite*>& sprites, Color color) {
    for (Sprite* sprite : sprites) sprite->SetColor(color);
}

void GuiShopEntry::HideMoney() {
    if (Money) HideSprites(Money->Sprites);
}

void GuiShopEntry::Hide() {
    // Some of these are null, such as the health entry's lock or the caption of the arena's sword;
    // `HideSprites` skips them.
    HideSprites({SpriteB, SpriteC, SpriteL});
    HideSprites(ProgressSprites);
    if (Level) HideSprites(Level->Sprites);
    HideMoney();
}

void GuiShopHealth::Start(class GuiManager& manager) {
    AddBackground(manager, Items::kHealthItem);
    AddCaption(Items::kHealthItem);
    if (!InArena()) AddPrice(GuiHealthNumbers::Area());
    Level.emplace(*DefaultSpriteUI, GuiShopNumbers::Cell, GuiHealthLevel::Area(), 1);
    // Looked at only while the shop is being built, so it covers health that is already at its
    // maximum by then.
    if (Game::Instance->HealthLevelMaxed()) Achievements::UnlockAchievement(kFullHealthAchievement);
}

void GuiShopHealth::Show() {
    const Game& game = *Game::Instance;
    ShowSprites({SpriteB, SpriteC});
    GuiManager->ShowNumbers(*Level, static_cast<int>(game.HealthLevel), kHighestLevelShown);
    if (!game.HealthLevelMaxed()) ShowPrice(game.NextHealthPrice(), game.CouldBuyHealthLevel());
}

void GuiShopSword::Start(class GuiManager& manager) {
    AddBackground(manager, Items::kSwordItem);
    if (InArena()) {
        // In the arena a big lock takes the place of the caption and the price, so `SpriteC` stays
        // null and `Money` empty.
        SpriteL = DefaultSpriteUI->AddElement(Items::CLArea(), GuiShopIconBigLock::Cell);
    } else {
        AddCaption(Items::kSwordItem);
        AddPrice(GuiSwordNumbers::Area());
    }
}

void GuiShopSword::Show() {
    const Game& game = *Game::Instance;
    ShowSprites({SpriteB, SpriteC, SpriteL});
    // At the top level there is no next price, and the one shown before the last purchase must go.
    if (game.SwordLevelMaxed()) return HideMoney();
    ShowPrice(game.NextSwordPrice(), game.CouldBuySwordLevel());
}

void GuiShopCombo::Start(class GuiManager& manager, int Combo) {
    ComboIndex = Combo;
    // The shop counts its items across all entries, so combo 2 is item `kFirstComboItem` + 2.
    // `GuiShopInfo::Buy` subtracts the same offset.
    AddBackground(manager, Items::kFirstComboItem + Combo);
    AddCaption(Items::kFirstComboItem + Combo);
    SpriteL = DefaultSpriteUI->AddElement(Items::LArea(Combo), GuiShopIconBigLock::Cell);
    if (Game::Instance->GameType() == E_GameType::SinglePlayer) AddPrice(GuiComboNumbers::Area(Combo));
    // Without a player `ComboData` stays empty, and `Show` then keeps this entry locked. `Start`
    // runs once, so a player created later does not change that.
    if (!Player::Instance) return Log::Error("ComboData is Null " + std::to_string(Combo));

    ComboData = Player::Instance->PlayerComboAttacks[Combo];
    Rect area = Items::IArea(Combo);
    for (const ComponentPlayer::ComboStep& step : ComboData->ComboSteps) {
        // One mark for each step in the same order, which lets `UpdateComboProgress` use one index
        // for both lists.
        ProgressSprites.push_back(DefaultSpriteUI->AddElement(area, MarkOf(step)));
        area.x += area.Width;
    }
}

void GuiShopCombo::Show() {
    const Game& game = *Game::Instance;
    // The test for data comes first because an empty optional must not be read.
    const bool allowed = ComboData && Effective(game.SwordLevel) >= ComboData->SwordLevel;
    SpriteB->SetHidden(false);
    SpriteL->SetHidden(allowed);
    // A locked entry shows just its background and lock. The other quads are not touched here, so
    // they rely on an earlier `Hide`.
    if (!allowed) return;
    SpriteC->SetHidden(false);
    ShowSprites(ProgressSprites);
    UpdateComboProgress();
    if (game.ComboLevelMaxed(ComboIndex)) return HideMoney();
    ShowPrice(game.NextComboPrice(ComboIndex), game.CouldBuyComboLevel(ComboIndex));
}

void GuiShopCombo::UpdateComboProgress() {
    const E_ComboLevel bought = Effective(Game::Instance->ComboLevel[ComboIndex]);
    for (std::size_t s = 0; s < ProgressSprites.size(); ++s) {
        const ComponentPlayer::ComboStep& step = ComboData->ComboSteps[s];
        // A step one level above the bought one shows the small lock; a step at the bought level
        // shows its attack mark. Both cases set the cell, because going back can lower a level
        // that a purchase had raised.
        DefaultSpriteUI->SetCell(ProgressSprites[s],
                                 bought < step.ComboLevel ? GuiShopIconLock::Cell : MarkOf(step));
    }
}

void GuiShopInfo::Start(class GuiManager& manager) {
    Attach(manager);
    SpriteS = DefaultSpriteUI->AddElement(GuiShopBuyInfo::SArea(), GuiShopBuyInfo::SCell);
    SpriteB = DefaultSpriteUI->AddElement(GuiShopBuyInfo::BArea(), GuiShopBuyInfo::BCell);
    // Item 0 is only a placeholder here and in the description below; `Show` sets both cells for
    // the chosen item.
    SpriteC = DefaultSpriteUI->AddElement(GuiShopBuyInfo::CArea(), Items::CCell(0));
    SpriteI = DefaultSpriteUI->AddElement(GuiShopBuyInfo::IArea(), GuiShopBuyInfo::ICell(0));
    SpriteBuy = DefaultSpriteUI->AddElement(GuiShopBuyInfo::OkArea(), GuiShopBuyInfo::OkCell);
}

void GuiShopInfo::Show(bool showBuy, int buttonIndex) {
    // Kept for `Buy`, which runs later, when the popup closes.
    ButtonIndex = buttonIndex;
    DefaultSpriteUI->SetCell(SpriteC, Items::CCell(buttonIndex));
    DefaultSpriteUI->SetCell(SpriteI, GuiShopBuyInfo::ICell(buttonIndex));
    ShowSprites({SpriteS, SpriteB, SpriteC, SpriteI});
    SpriteBuy->SetHidden(!showBuy);
}

void GuiShopInfo::Hide() { HideSprites({SpriteS, SpriteB, SpriteC, SpriteI, SpriteBuy}); }

void GuiShopInfo::Hide(bool buy) {
    if (buy) Buy();
    Hide();
}

void GuiShopInfo::Buy() const {
    switch (ButtonIndex) {
        case Items::kHealthItem: return Game::Instance->BuyHealthLevel();
        case Items::kSwordItem: return Game::Instance->BuySwordLevel();
        // Any index other than health and sword is taken for a combo, so `Show` must have been
        // given a valid item.
        default: return Game::Instance->BuyComboLevel(ButtonIndex - Items::kFirstComboItem);
    }
}

}  // namespace lanternfall
