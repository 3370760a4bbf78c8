#pragma once

#include "platform/graphics/material.h"
#include "platform/math/geometry.h"
#include "platform/ui/font.h"

namespace lanternfall {

/// The look of immediate-mode labels and buttons.
class GuiSkin : public Resource {
public:
    Ref<const class Font> Font;
    /// A fraction of the screen's height.
    float FontSize = 0.045f;
    Color LabelColor = Color::FromHex(0xf3e9d2);
    Color ButtonColor = Color::FromHex(0xd6452f);
    Color ButtonTextColor = Color::FromHex(0xf3e9d2);
};

/// Drawing and buttons for `Behaviour::OnGui`, over everything else. Rectangles are pixels from the screen's
/// top left. The colour, skin and font go back to their defaults before each behaviour's pass.
namespace ImmediateGui {

void DrawTexture(const Rect& area, const Ref<const Texture>& texture);
void Label(const Rect& area, std::string_view text);
/// True in the frame in which a finger that began on the button lifts on it.
bool Button(const Rect& area, std::string_view text);

/// Multiplies all that is drawn.
void SetColor(Color color);
Ref<const GuiSkin> Skin();
/// Also drops the font set by `SetFont`. Null gives the default skin.
void SetSkin(Ref<const GuiSkin> skin);
/// Null gives the skin's font.
void SetFont(Ref<const Font> font);
void SetDefaultSkin(Ref<const GuiSkin> skin);

}  // namespace ImmediateGui

}  // namespace lanternfall
