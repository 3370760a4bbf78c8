#pragma once

#include <optional>

#include "combatants/component_player.h"
#include "gui/gui_numbers.h"
#include "gui/gui_part.h"

namespace lanternfall {

/// What the entries of the sprite shop share. A quad that an entry lacks in this game type is null.
class GuiShopEntry : public GuiPart {
public:
    /// The background, the caption and the lock.
    Sprite* SpriteB = nullptr;
    Sprite* SpriteC = nullptr;
    Sprite* SpriteL = nullptr;
    std::optional<GuiNumbers> Level;
    std::optional<GuiNumbers> Money;
    /// A combo's marks, one for each step.
    std::vector<Sprite*> ProgressSprites;

    void Hide();
    void Reset() { Hide(); }
    void HideMoney();
    static void SetColor(const std::vector<Sprite*>& sprites, Color color);

protected:
    void AddBackground(class GuiManager& manager, int item);
    void AddCaption(int item);
    void AddPrice(Rect leftmostDigit);
    void ShowPrice(int price, bool affordable);
};

/// The entry for the next health level.
class GuiShopHealth : public GuiShopEntry {
public:
    void Start(class GuiManager& manager);
    void Show();
};

/// The entry for the next sword.
class GuiShopSword : public GuiShopEntry {
public:
    void Start(class GuiManager& manager);
    void Show();
};

/// The entry for one combo: locked until the sword allows it, then its steps and the price of the next.
class GuiShopCombo : public GuiShopEntry {
public:
    int ComboIndex = 0;
    std::optional<ComponentPlayer::Combo> ComboData;

    void Start(class GuiManager& manager, int Combo);
    void Show();
    void UpdateComboProgress();
};

/// The popup that describes an item and offers to buy it.
class GuiShopInfo : public GuiPart {
public:
    /// The shade, the background, the caption, the description and the buy button.
    Sprite* SpriteS = nullptr;
    Sprite* SpriteB = nullptr;
    Sprite* SpriteC = nullptr;
    Sprite* SpriteI = nullptr;
    Sprite* SpriteBuy = nullptr;
    int ButtonIndex = 0;

    void Start(class GuiManager& manager);
    void Show(bool showBuy, int buttonIndex);
    void Hide();
    void Hide(bool buy);

private:
    void Buy() const;
};

}  // namespace lanternfall
