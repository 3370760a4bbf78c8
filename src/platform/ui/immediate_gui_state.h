#pragma once

#include "platform/graphics/draw_list.h"
#include "platform/input/input.h"
#include "platform/ui/immediate_gui.h"

namespace lanternfall {

/// The state behind `ImmediateGui`.
struct ImmediateGuiState {
    /// Null outside the GUI pass and while nothing is drawn.
    DrawList* Target = nullptr;
    Ref<const GuiSkin> DefaultSkin = std::make_shared<GuiSkin>();
    Ref<const GuiSkin> Skin = DefaultSkin;
    Ref<const class Font> Font;
    Color Tint;
    /// Where each finger began, by its id; none once a button has had its click.
    std::vector<std::optional<Vector2>> Origins;

    void Track(std::span<const Touch> touches);
    void ResetStyle();
};

}  // namespace lanternfall
