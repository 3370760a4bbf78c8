/*
 * Lays out the digit quads of a number on a sprite batch.
 */
#include "gui/gui_numbers.h"

#include "gui/sprites/sprite_ui.h"

namespace lanternfall {

GuiNumbers::GuiNumbers(SpriteUI& batch, AtlasCell zero, Rect units, int digits)
    : Sprites(digits), UvLeft(zero.Left), UvTop(zero.Bottom), UvWidth(zero.Width), UvHeight(zero.Height) {
    for (Sprite*& digit : Sprites) {
        digit = batch.AddElement(units, zero);
        // With the units at x 300 and a width of 20, the next digits stand at 280 and 260.
        units.x -= units.Width;
    }
}

}  // namespace lanternfall
