/*
 * Turns a widget's screen fractions into whole-pixel areas, so that drawing and touch tests agree
 * on where it is.
 */
#include "gui/layout/gui_element_data.h"

#include "gui/sprites/sprite_ui.h"
#include "platform/input/input.h"

namespace lanternfall {

// The cell's `Bottom` is kept in `_UvTop`, and `Cell()` hands it back as `Bottom`.
GuiElementData::GuiElementData(Rect fractions, AtlasCell cell)
    : _ScreenLeft(fractions.x),
      _ScreenBottom(fractions.y),
      _ScreenWidth(fractions.Width),
      _ScreenHeight(fractions.Height),
      _UvLeft(cell.Left),
      _UvTop(cell.Bottom),
      _UvWidth(cell.Width),
      _UvHeight(cell.Height) {}

Vector2 GuiElementData::Center() const {
    // Integer halves: left 10 and width 5 give 12, not 12.5.
    return {static_cast<float>(ScreenLeft() + ScreenWidth() / 2),
            static_cast<float>(ScreenBottom() + ScreenHeight() / 2)};
}

Sprite* GuiElementData::AddTo(SpriteUI& batch) { return Sprite = batch.AddElement(Area(), Cell()); }

bool GuiElementData::IsInside(const Touch& touch) const { return Area().Contains(touch.Position); }

bool GuiElementData::IsInside(const Touch& touch, float radius) const {
    return Distance(touch.Position, Center()) < radius;
}

}  // namespace lanternfall
