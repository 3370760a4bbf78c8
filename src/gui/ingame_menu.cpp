/*
 * Runs a pause menu of sprites and its mode for moving the controls. `Show` starts a routine that
 * darkens the screen, lowers the volume and then reveals the items; `Resume` and `Quit` restore
 * the volume. While the menu is on, `Update` follows the first touch, and a drag changes the
 * offsets in `Game` at once. `HideControls` then saves those offsets or loads the stored ones over
 * them. The sprite handles are static members of the layout record, so they are shared and not
 * held by the menu object.
 */
#include "gui/ingame_menu.h"

#include "combatants/component_player.h"
#include "game/game.h"
#include "game/mission.h"
#include "gui/gui_manager.h"
#include "gui/layout/controls_layout.h"
#include "platform/audio/audio.h"
#include "platform/clock.h"
#include "platform/input/input.h"

namespace lanternfall {
namespace {

using Menu = GuiInGameMenu;

constexpr float kMenuShade = 0.7f;
// Distances from a control's centre. The button's circle has twice the radius of the joystick's
// and is tested first, so it wins where the two overlap.
constexpr float kButtonGrabPixels = 200;
constexpr float kJoystickGrabPixels = 100;

std::vector<Sprite*> Items() { return {Menu::SpriteResume, Menu::SpriteControls, Menu::SpriteQuit}; }

std::vector<Sprite*> CustomisationBar() {
    return {Menu::SpriteControlsOk, Menu::SpriteControlsCancel, Menu::SpriteControlsReset,
            Menu::SpriteControlsBackground};
}

/// The bar's buttons are too low for a finger, so they also answer a height above and below.
bool Hits(Vector2 position, const Rect& button) {
    // A button at y 20 with a height of 40 answers from y -20 to y 100.
    return Layout::IsWithin(position, {button.x, button.y - button.Height, button.Width, 3 * button.Height});
}

}  // namespace

void IngameMenu::Start(class GuiManager& manager) {
    Attach(manager);
    Menu::SpriteControlsBackground = DefaultSpriteUI->AddElement(Menu::CBArea(), Menu::CBCell);
    Menu::SpriteResume = DefaultSpriteUI->AddElement(Menu::RArea(), Menu::RCell);
    Menu::SpriteControls = DefaultSpriteUI->AddElement(Menu::CArea(), Menu::CCell);
    Menu::SpriteControlsOk = DefaultSpriteUI->AddElement(Menu::COKArea(), Menu::COKCell);
    Menu::SpriteControlsCancel = DefaultSpriteUI->AddElement(Menu::CCArea(), Menu::CCCell);
    Menu::SpriteControlsReset = DefaultSpriteUI->AddElement(Menu::CRArea(), Menu::CRCell);
    Menu::SpriteQuit = DefaultSpriteUI->AddElement(Menu::QArea(), Menu::QCell);
    // Besides hiding the new quads, this sets the game state to `Game` and starts a fade in.
    Hide(true);
}

void IngameMenu::Show() {
    // A second call while the menu is on must not start the routine again.
    if (IsOn) return;
    IsOn = true;
    Game::Instance->GameState = E_GameState::IngameMenu;
    Run(_Show());
}

Routine IngameMenu::_Show() {
    GuiManager->FadeOut(0.2f, kMenuShade);
    Audio::SetListenerVolume(0.3f);
    co_await WaitForSeconds(0.3f);
    // The menu may have been closed during the wait; without this check its items would appear
    // over the running level.
    if (!IsOn) co_return;
    ShowSprites(Items());
    HideSprites(CustomisationBar());
}

void IngameMenu::Hide(bool resume) {
    HideSprites(Items());
    HideSprites(CustomisationBar());
    Game::Instance->GameState = E_GameState::Game;
    if (resume) GuiManager->FadeIn();
    IsOn = false;
}

void IngameMenu::Resume() {
    Audio::SetListenerVolume(1);
    if (Player::Instance) Player::Instance->StopMove(false);
    GuiManager->HideIngameMenu();
}

void IngameMenu::Quit() {
    Audio::SetListenerVolume(1);
    Run(DoQuit());
}

Routine IngameMenu::DoQuit() {
    Time::SetScale(1);
    // False skips the fade in, which would work against the fade out started below.
    Hide(false);
    if (Mission::Instance) Mission::Instance->StartFadeOutMusic(1);
    GuiManager->FadeOut();
    // Gives the fades started above time to run before the level is left.
    co_await WaitForSeconds(1.1f);
    Game::Instance->LoadMainMenu();
}

void IngameMenu::ShowControls() {
    State = E_State::Controls;
    // Takes the shade away while the controls are being placed; `HideControls` puts it back.
    GuiManager->SetFadeOut(0);
    HideSprites(Items());
    ShowSprites(CustomisationBar());
    GuiManager->ShowControlsForCustomize(true);
    // A grab from before this mode must not carry over into it.
    ButtonSelected = JoystickSelected = false;
}

// The offsets are settled first: the controls take their places from them.
void IngameMenu::HideControls(bool save) {
    if (save) {
        Game::Instance->SaveControls();
        if (Player::Instance) Player::Instance->UpdateControlsPosition();
    } else {
        // Dragging has already changed the live offsets, so cancelling needs the stored ones
        // loaded over them.
        Game::Instance->LoadControls();
    }
    GuiManager->SetFadeOut(kMenuShade);
    HideSprites(CustomisationBar());
    GuiManager->ShowControlsForCustomize(false);
    ShowSprites(Items());
}

void IngameMenu::ResetControls() {
    Game::Instance->CleatControls();
    GuiManager->UpdateControlsForCustomize();
}

void IngameMenu::Update() {
    // The list must not be empty when `front` reads it. Further fingers are ignored.
    if (!IsOn || Input::Touches().empty()) return;
    const Touch& touch = Input::Touches().front();
    if (touch.Phase == TouchPhase::Began) TouchBegan(touch.Position);
    if (touch.Phase == TouchPhase::Moved) Drag(touch.Delta);
    // Once the touch is over both grabs end, so the next finger has to land on a control to drag
    // it.
    if (touch.IsOver()) ButtonSelected = JoystickSelected = false;
}

void IngameMenu::TouchBegan(Vector2 position) {
    const Game& game = *Game::Instance;
    if (Hits(position, Menu::COKArea()) || Hits(position, Menu::CCArea())) {
        GuiManager->PlayButtonSound();
    } else if (Hits(position, Menu::CRArea())) {
        GuiManager->PlayButtonSound();
        ResetControls();
    } else if (Distance(position, GuiButtonY::Instance().Center() + game.ControlsButtonOffset) <
               kButtonGrabPixels) {
        // The offset is part of the tested centre, so a moved control is grabbed where it now
        // stands. With a centre at x 900 and an offset of -100, the circle lies around x 800.
        // Setting one flag clears the other, so a single control follows the finger.
        ButtonSelected = true;
        JoystickSelected = false;
    } else if (Distance(position, GuiJoystick::Instance().Center() + game.ControlsJoystickOffset) <
               kJoystickGrabPixels) {
        JoystickSelected = true;
        ButtonSelected = false;
    }
}

void IngameMenu::Drag(Vector2 delta) {
    if (ButtonSelected) {
        // Each delta is added to the offset: two moves of 10 to the right shift the control by 20.
        Game::Instance->ControlsButtonOffset += delta;
    } else if (JoystickSelected) {
        Game::Instance->ControlsJoystickOffset += delta;
    }
    GuiManager->UpdateControlsForCustomize();
}

}  // namespace lanternfall
