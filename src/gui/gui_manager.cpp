/*
 * Owns the controls, the HUD, the shop and the in-game menu, and forwards calls to them. `Start`
 * builds them in drawing order on one sprite batch, with the message sprite and the fade quad
 * after the HUD. Opening the shop switches controls and HUD off, and closing the shop or the menu
 * brings both back through `ShowPlayWidgets`. `Reset` stops the running routines, resets all four
 * parts and then shows the play widgets again.
 */
#include "gui/gui_manager.h"

#include "game/sound_data_manager.h"
#include "gui/gui_controls.h"
#include "gui/gui_hud.h"
#include "gui/gui_shop.h"
#include "gui/ingame_menu.h"
#include "gui/layout/hud_layout.h"
#include "platform/audio/audio.h"
#include "platform/graphics/material.h"

namespace lanternfall {
namespace {

constexpr float kMessageDepth = 3;
constexpr AtlasCell kFadeTexel{808, 1020, 1, 1};
constexpr int kNoNumber = -1;
constexpr std::size_t kMostDigits = 5;

// Null for a message that has no picture of its own, E_NONE among them.
const GuiElementData* RecordOf(GuiManager::E_HudMessageType message) {
    switch (message) {
        case GuiManager::E_HudMessageType::E_DEATH: return &GuiMessageDeath::Instance();
        case GuiManager::E_HudMessageType::E_DOJO_START: return &GuiMessageHajime::Instance();
        case GuiManager::E_HudMessageType::E_AREA_CLEAR: return &GuiMessageRoundDone::Instance();
        default: return nullptr;
    }
}

}  // namespace

GuiManager::GuiManager()
    : GuiControls(std::make_unique<class GuiControls>()),
      GuiHud(std::make_unique<class GuiHud>()),
      GuiShop(std::make_unique<class GuiShop>()),
      IngameMenu(std::make_unique<class IngameMenu>()) {}

// Defined here, where the headers of all four parts are included, because a unique_ptr must see
// the whole type to delete it.
GuiManager::~GuiManager() = default;

void GuiManager::OnCreate() {
    Instance = this;
    Audio = Object().Get<AudioSource>();
}

// The order of building is the order of drawing: the fade covers the HUD, the shop and the menu cover the fade.
void GuiManager::Start() {
    DefaultSpriteUI->SetMaterial(Resources::Load<Material>("Gui/Gui4G"));
    GuiControls->Start(*this);
    GuiHud->Start(*this);
    // This area and cell hold until `ShowMessage` puts in those of a message's record.
    Message.MessageSprite = DefaultSpriteUI->AddElement({50, 206, 222, 52}, {290, 106, 222, 52}, kMessageDepth);
    AddFadeQuad(*DefaultSpriteUI, kFadeTexel);
    GuiShop->Start(*this);
    IngameMenu->Start(*this);
    ShowMessage(E_HudMessageType::E_NONE);
    SetFadeOut(startAlpha);
    if (fadeIntoScene) FadeIn();
}

void GuiManager::Update() { IngameMenu->Update(); }

void GuiManager::Reset() {
    // Comes first, since a routine still running would go on changing sprites after their part was
    // reset.
    StopAllRoutines();
    GuiControls->Reset();
    GuiHud->Reset();
    GuiShop->Reset();
    IngameMenu->Reset();
    // Has to follow the resets, because `GuiHud->Reset` ends with the HUD off.
    ShowPlayWidgets();
}

void GuiManager::ShowPlayWidgets() {
    GuiControls->Show();
    GuiHud->Show();
}

void GuiManager::ShowMessage(E_HudMessageType message) {
    if (const GuiElementData* record = RecordOf(message)) {
        // Done before the sprite is unhidden, so that the message appears with its own picture and
        // size.
        DefaultSpriteUI->UpdateSpriteSize(Message.MessageSprite, record->Area(), record->Cell());
    }
    Message.MessageSprite->SetHidden(message == E_HudMessageType::E_NONE);
}

void GuiManager::PlayButtonSound() {
    // Stays silent without an audio source or while there is no sound data.
    if (Audio && SoundDataManager::Instance) Audio->PlayOneShot(SoundDataManager::Instance->ControlSound());
}

void GuiManager::ShowNumbers(GuiNumbers& numbers, int number, int /*max*/) {
    if (number != kNoNumber) return;
    for (std::size_t i = 0; i < std::min(numbers.Sprites.size(), kMostDigits); ++i) {
        DefaultSpriteUI->HideSprite(numbers.Sprites[i]);
    }
}

void GuiManager::SetHealthPercent(float currentHealth, float maxHealth) {
    GuiHud->SetHealthPercent(currentHealth, maxHealth);
}
void GuiManager::ShowComboProgress(const std::vector<E_AttackType>& comboProgress) {
    GuiHud->ShowComboProgress(comboProgress);
}
// Counts that come through here blink; the HUD's own refresh after a combo message does not.
void GuiManager::SetHitsCount(int hits) { GuiHud->SetHitsCount(hits, true); }
void GuiManager::SetMoney(int oldExperience, int newExperince) {
    GuiHud->SetMoney(oldExperience, newExperince);
}
void GuiManager::ShowSaveProgress() { GuiHud->ShowSaveProgress(); }
void GuiManager::ShowBloodSplash() { GuiHud->ShowBloodSplash(); }

void GuiManager::SwitchToUseMode() { GuiControls->SwitchToUseMode(); }
void GuiManager::SwitchToCombatMode() { GuiControls->SwitchToCombatMode(); }
void GuiManager::JoystickDown() { GuiControls->JoystickDown(); }
void GuiManager::JoystickUp() { GuiControls->JoystickUp(); }
void GuiManager::JoystickUpdate(Vector2 dir) { GuiControls->JoystickUpdate(dir); }
void GuiManager::ButtonDown(PlayerControls::E_ButtonsName button) { GuiControls->ButtonDown(button); }
void GuiManager::ButtonUp(PlayerControls::E_ButtonsName button) { GuiControls->ButtonUp(button); }
void GuiManager::ResetControls() { GuiControls->ResetControls(); }
// The same call as for showing them, since the controls fetch their positions again each time.
void GuiManager::UpdateControlsForCustomize() { GuiControls->ShowForCustomize(); }

void GuiManager::ShowControlsForCustomize(bool show) {
    if (show) {
        GuiControls->ShowForCustomize();
    } else {
        GuiControls->HideAfterCustomize();
    }
}

void GuiManager::ShowShop() {
    // With both off, button events and changes of health, hits and money are ignored until
    // `ShowPlayWidgets` runs.
    GuiControls->Hide();
    GuiHud->Hide();
    GuiShop->Show();
}

void GuiManager::HideShop(bool saveResult) {
    // The HUD is on before the shop closes, so a `SetMoney` made during the closing is not
    // ignored.
    ShowPlayWidgets();
    GuiShop->Hide(saveResult);
}

void GuiManager::ShowShopInfo(bool showBuy, int index) { GuiShop->ShowShopInfo(showBuy, index); }
void GuiManager::HideShopInfo(bool ok) { GuiShop->HideShopInfo(ok); }

void GuiManager::HideIngameMenu() {
    ShowPlayWidgets();
    IngameMenu->Hide(true);
}

}  // namespace lanternfall
