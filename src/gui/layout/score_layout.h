#pragma once

#include "gui/layout/gui_element_data.h"

namespace lanternfall {

LAYOUT_RECORD(GuiScore, {0, 0, 1, 1}, {0, 766, 1024, 768});
LAYOUT_RECORD(GuiScoreContinue, {0.799f, 0.038f, 0.227f, 0.077f}, {799, 940, 227, 47});
LAYOUT_RECORD(GuiScoreLoading, {0.324f, 0.396f, 0.398f, 0.118f}, {586, 88, 398, 118});

/// The one texel that the fade stretches over the screen.
struct GuiScoreBlack {
    LAYOUT_CELL(, 1020, 828, 1, 1);
};

/// The 0 of the table's digits; the minus sign follows the 9.
struct GuiScoreNumbers {
    LAYOUT_CELL(, 2, 837, 16, 32);
};

/// The 0 of the final score's digits.
struct GuiScoreNumbersFinal {
    LAYOUT_CELL(, 2, 805, 24, 35);
};

/// The rightmost digit of the counts and of the points in the table's top row, and of the final score.
struct GuiScoreTable {
    LAYOUT_AREA(Count, 0.58f, 0.685f, 0.016f, 0.041f);
    LAYOUT_AREA(Score, 0.764f, 0.685f, 0.016f, 0.041f);
    LAYOUT_AREA(Final, 0.764f, 0.27f, 0.02f, 0.05f);

    static constexpr float _RowHeight = 0.041f;
    static int RowHeight() { return Layout::Up(_RowHeight); }
};

}  // namespace lanternfall
