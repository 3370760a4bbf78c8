#pragma once

#include <vector>

#include "gui/sprites/atlas_cell.h"
#include "platform/math/geometry.h"

namespace lanternfall {

class Sprite;
class SpriteUI;

/// A row of digit quads, the units first.
class GuiNumbers {
public:
    GuiNumbers() = default;
    /// Adds that many quads showing 0, from the place of the units leftward.
    GuiNumbers(SpriteUI& batch, AtlasCell zero, Rect units, int digits);

    std::vector<Sprite*> Sprites = std::vector<Sprite*>(6);
    Sprite* Minus = nullptr;
    /// The cell of the 0. The other digits follow it to the right.
    int UvLeft = 0;
    int UvTop = 0;
    int UvWidth = 0;
    int UvHeight = 0;
    int MinusLeftScreen = 0;
    int MinusBottomScreen = 0;

    AtlasCell CellOf(int digit) const { return AtlasCell{UvLeft, UvTop, UvWidth, UvHeight}.Along(digit); }
};

}  // namespace lanternfall
