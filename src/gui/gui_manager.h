#pragma once

#include <memory>
#include <vector>

#include "combatants/player_controls.h"
#include "core/fighter_enums.h"
#include "gui/screen_fade.h"
#include "platform/scene/behaviour.h"

namespace lanternfall {

class AudioSource;
class GuiControls;
class GuiHud;
class GuiNumbers;
class GuiShop;
class IngameMenu;

/// The root of a level's sprite GUI and the game's only door to it. It builds the widgets when it starts, so it
/// must be created before the player, the mission and the zones. All the GUI's routines run on it.
class GuiManager : public Behaviour, public ScreenFade {
public:
    enum class E_HudMessageType { E_NONE, E_DEATH, E_DOJO_START, E_AREA_CLEAR, E_GO, E_NEW_COMBO };
    enum class E_PressedButton { E_NONE, E_INGAME_MENU, E_COMBO, E_SHOP, E_RESUME, E_QUIT };

    /// The big message in the middle of the screen.
    struct MessageUI {
        Sprite* MessageSprite = nullptr;
        E_HudMessageType CurrentMessage = E_HudMessageType::E_NONE;
    };

    static inline Handle<GuiManager> Instance;
    /// Greys out what cannot be bought.
    static constexpr Color DisabledColor{0.5f, 0.5f, 0.5f, 1};

    SpriteUI* DefaultSpriteUI = nullptr;
    const std::unique_ptr<class GuiControls> GuiControls;
    const std::unique_ptr<class GuiHud> GuiHud;
    const std::unique_ptr<class GuiShop> GuiShop;
    const std::unique_ptr<class IngameMenu> IngameMenu;
    MessageUI Message;
    AudioSource* Audio = nullptr;

    GuiManager();
    ~GuiManager() override;

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void AfterUpdate() override { AdvanceFade(); }

    /// Stops every animation and brings the HUD and the controls in.
    void Reset();
    void ShowMessage(E_HudMessageType message);
    void PlayButtonSound();

    void SetHealthPercent(float currentHealth, float maxHealth);
    /// The steps of the running combo, the oldest first.
    void ShowComboProgress(const std::vector<E_AttackType>& comboProgress);
    void SetHitsCount(int hits);
    void SetMoney(int oldExperience, int newExperince);
    void ShowSaveProgress();
    void ShowBloodSplash();
    /// The canvas overlay shows the numbers, so this draws none; -1 hides the group.
    void ShowNumbers(GuiNumbers& numbers, int number, int max);

    void SwitchToUseMode();
    void SwitchToCombatMode();
    void JoystickDown();
    void JoystickUp();
    void JoystickUpdate(Vector2 dir);
    void ButtonDown(PlayerControls::E_ButtonsName button);
    void ButtonUp(PlayerControls::E_ButtonsName button);
    void ResetControls();
    void ShowControlsForCustomize(bool show);
    void UpdateControlsForCustomize();

    void ShowShop();
    /// False takes back what was bought since the shop opened.
    void HideShop(bool saveResult);
    /// The index is a `GuiShopComboButtons::E_Button`.
    void ShowShopInfo(bool showBuy, int index);
    void HideShopInfo(bool ok);
    void HideIngameMenu();

    // Moments that the game reports and this GUI does not show: the pause and the score have screens of their
    // own.
    void ShowIngameMenu() {}
    void ShowComboMessage(int /*ComboIndex*/) {}
    void SetFPS(int /*fps*/) {}
    void ShowScoreTable() {}

private:
    void ShowPlayWidgets();
};

}  // namespace lanternfall
