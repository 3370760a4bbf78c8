#pragma once

#include "gui/gui_part.h"

namespace lanternfall {

/// A pause menu of sprites, with a mode in which the player drags the controls to new places. Nothing in the
/// game opens it: the pause that the player sees is the canvas overlay's.
class IngameMenu : public GuiPart {
public:
    enum class E_State { Controls };

    bool IsOn = false;
    E_State State = E_State::Controls;
    /// What the finger is dragging.
    bool ButtonSelected = false;
    bool JoystickSelected = false;

    virtual ~IngameMenu() = default;

    void Start(class GuiManager& manager);
    void Update();
    void Reset() {}
    virtual void OnTouchUp(Sprite* /*sprite*/, Vector2 /*pos*/, int /*touch*/) {}

    void Show();
    /// Resuming also clears the darkened screen.
    void Hide(bool resume);
    void Resume();
    void Quit();

    void ShowControls();
    /// False brings back the saved places.
    void HideControls(bool save);
    void ResetControls();

private:
    Routine _Show();
    Routine DoQuit();
    void TouchBegan(Vector2 position);
    void Drag(Vector2 delta);
};

}  // namespace lanternfall
