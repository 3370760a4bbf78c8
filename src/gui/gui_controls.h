#pragma once

#include "combatants/player_controls.h"
#include "gui/gui_part.h"

namespace lanternfall {

class AudioClip;

/// Draws the touch controls and slides them in and out. It reads no touches: `PlayerControls` reports them.
/// The quads are kept in their layout records.
class GuiControls : public GuiPart {
public:
    std::vector<Ref<AudioClip>> ButtonSounds{nullptr};
    /// The controls are in; only then do the buttons answer.
    bool On = false;

    void Start(class GuiManager& manager);
    void Update() {}
    void FadeIn();
    void FadeOut();
    void Show();
    void Hide();
    /// Puts every control off the screen.
    void Reset();
    /// Shows every control as released.
    void ResetControls();

    void SwitchToUseMode();
    void SwitchToCombatMode();
    void SwitchToIngameMenu();

    void JoystickDown();
    /// The knob's distance from its rest, in pixels.
    void JoystickUpdate(Vector2 dir);
    void JoystickUp();
    void ButtonDown(PlayerControls::E_ButtonsName button);
    void ButtonUp(PlayerControls::E_ButtonsName button);

    void ShowForCustomize();
    void HideAfterCustomize();

    /// Eases the sprite to a size in 1 / speed seconds.
    Routine ChangeButtonSize(Sprite* s, float finalWidth, float Height, float speed);

private:
    enum class Place { Home, OffScreen };

    /// The groups are a mask of kinds of control.
    void Slide(unsigned groups, Place place, float time, float delay = 0) const;
    void Put(unsigned groups, Place place) const;
    void SwapButtons(unsigned leaving, unsigned coming) const;
    void HideHighlights(unsigned groups) const;
    void MoveKnob(Vector2 leftDown) const;
};

}  // namespace lanternfall
