#pragma once

#include "gui/layout/gui_element_data.h"

namespace lanternfall {

// The buttons that the player sees and presses are the canvas overlay's, so these have no size.
LAYOUT_RECORD(GuiButtonX, {0, 0, 0, Layout::kSquare}, {364, 114, 114, 114});
LAYOUT_RECORD(GuiButtonY, {0, 0, 0, Layout::kSquare}, {364, 228, 114, 114});
LAYOUT_RECORD(GuiButtonRoll, {0, 0, 0, Layout::kSquare}, {364, 342, 114, 114});
LAYOUT_RECORD(GuiButtonUse, {0, 0, 0, Layout::kSquare}, {484, 228, 114, 114});
LAYOUT_RECORD(GuiButtonInGameMenu, {0, 0, 0, 0}, {388, 624, 58, 66});

LAYOUT_RECORD(GuiButtonShop, {0.06f, 0.85f, 0.06f, Layout::kSquare}, {364, 114, 114, 114});
LAYOUT_RECORD(GuiJoystick, {0.08f, 0.14f, 0.12f, Layout::kSquare}, {192, 170, 170, 170});

/// The joystick's knob, at rest in the middle of its base.
struct GuiJoystickHat {
    LAYOUT_CELL(, 484, 114, 114, 114);
    static inline Handle<class Sprite> Sprite;

    static int ScreenWidth() { return Layout::Across(0.07f); }
    static int ScreenHeight() { return ScreenWidth(); }
    static int ScreenLeft() { return static_cast<int>(GuiJoystick::Instance().Center().x) - ScreenWidth() / 2; }
    static int ScreenBottom() {
        return static_cast<int>(GuiJoystick::Instance().Center().y) - ScreenHeight() / 2;
    }
    static Rect Area() { return Layout::Pixels(ScreenLeft(), ScreenBottom(), ScreenWidth(), ScreenHeight()); }
};

/// The glow over a control that is held.
struct GuiButtonSelect {
    LAYOUT_CELL(, 484, 342, 114, 114);
    static inline Handle<Sprite> SpriteX, SpriteO, SpriteUse, SpriteRoll, SpriteJoystick;
};

/// The pause menu: Resume, Controls and Quit, then the OK, Cancel, Reset and bar of the customisation.
struct GuiInGameMenu {
    LAYOUT_AREA(R, 0.38f, 0.6f, 0.266f, 0.086f);
    LAYOUT_AREA(C, 0.38f, 0.48f, 0.266f, 0.086f);
    LAYOUT_AREA(Q, 0.38f, 0.36f, 0.266f, 0.086f);
    LAYOUT_AREA(COK, 0.81f, 0.026f, 0.164f, 0.056f);
    LAYOUT_AREA(CC, 0.05f, 0.028f, 0.144f, 0.056f);
    LAYOUT_AREA(CR, 0.466f, 0.028f, 0.11f, 0.056f);
    LAYOUT_AREA(CB, 0, 0.02f, 1, 0.068f);

    LAYOUT_CELL(R, 0, 882, 266, 56);
    LAYOUT_CELL(C, 492, 840, 266, 56);
    LAYOUT_CELL(Q, 758, 840, 266, 56);
    LAYOUT_CELL(COK, 326, 694, 164, 36);
    LAYOUT_CELL(CC, 528, 760, 144, 36);
    LAYOUT_CELL(CR, 236, 822, 110, 36);
    LAYOUT_CELL(CB, 808, 1022, 1, 1);

    static inline Handle<Sprite> SpriteResume, SpriteQuit, SpriteControls;
    static inline Handle<Sprite> SpriteControlsOk, SpriteControlsCancel, SpriteControlsReset,
        SpriteControlsBackground;
};

}  // namespace lanternfall
