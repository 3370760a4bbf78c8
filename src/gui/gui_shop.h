#pragma once

#include "game/game_enums.h"
#include "gui/gui_shop_entries.h"

namespace lanternfall {

/// A shop of sprites over the paused level. Leaving with OK keeps what was bought; Back takes it all back. No
/// touch opens it: the player buys in the main menu. Its quads are made when it first opens.
class GuiShop : public GuiPart {
public:
    /// The money; the arena has none.
    std::optional<GuiNumbers> Karma;
    GuiShopHealth ButtonHealth;
    GuiShopSword ButtonSword;
    GuiShopInfo BuyScreen;
    std::array<GuiShopCombo, kComboCount> ButtonCombo;
    bool Initialized = false;

    void Start(class GuiManager& manager) { Attach(manager); }
    void Update() {}
    void Reset();

    void Show();
    /// Closes the shop and lets the game go on.
    void Hide(bool ok);
    /// Only takes the shop off the screen.
    void Hide();
    void ShowShopInfo(bool showBuy, int ButtonIndex) { BuyScreen.Show(showBuy, ButtonIndex); }
    void HideShopInfo(bool ok);
    void Refresh();

private:
    void Initialize();
    void AddFrame(bool withUpperPanel);
    void TakeSnapshot();
    void RestoreSnapshot() const;
    Routine _Show();

    E_SwordLevel SaveSwordLevel{};
    E_HealthLevel SaveHealthlevel{};
    std::array<E_ComboLevel, kComboCount> SaveComboLevels{};
    int SaveExperience = 0;
    /// The backgrounds, captions and buttons that this game type has.
    std::vector<Sprite*> frame_;
};

}  // namespace lanternfall
