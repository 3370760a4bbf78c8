#pragma once

#include <array>

#include "gui/layout/gui_element_data.h"

namespace lanternfall {

// The cell of a row of digits is that of its 0.
LAYOUT_RECORD(GuiHitNumbers, {0, 0, 0, 0}, {0, 496, 50, 76});
LAYOUT_RECORD(GuiMoneyNumbers, {0.272f, 0.83f, 0.026f, 0.05f}, {252, 782, 26, 36});

LAYOUT_RECORD(GuiSaving, {0.04f, 0.76f, 0.154f, 0.064f}, {336, 742, 154, 44});
LAYOUT_RECORD(GuiMessageDeath, {0.334f, 0.508f, 0.36f, 0.148f}, {0, 418, 360, 98});
LAYOUT_RECORD(GuiMessageHajime, {0.334f, 0.508f, 0.36f, 0.118f}, {0, 320, 360, 72});
LAYOUT_RECORD(GuiMessageRoundDone, {0.334f, 0.508f, 0.36f, 0.118f}, {0, 246, 360, 72});

/// The health display: its frame (B), its fill (H) and the bar behind the fill (HB).
struct GuiHealthBar {
    LAYOUT_AREA(B, 0.028f, 0.82f, 0.36f, 0.166f);
    LAYOUT_AREA(H, 0.124f, 0.898f, 0.212f, 0.04f);
    LAYOUT_AREA(HB, 0.124f, 0.898f, 0.212f, 0.04f);

    LAYOUT_CELL(B, 0, 594, 360, 96);
    LAYOUT_CELL(H, 372, 594, 1, 24);
    LAYOUT_CELL(HB, 378, 594, 1, 24);
};

/// The name of a finished combo (CM), the letters of a running one (CP: X, O, L, F) and the hit caption (H).
struct GuiCombatProgress {
    LAYOUT_AREA(CM, 0.712f, 0.742f, 0.17f, 0.11f);
    LAYOUT_AREA(CP, 0.896f, 0.604f, 0.03f, Layout::kSquare);
    LAYOUT_AREA(H, 0.73f, 0.68f, 0.16f, 0.16f);

    static constexpr std::array CMUvLeft{684, 854, 856, 514, 856, 686};
    static constexpr std::array CMUvTop{554, 554, 936, 554, 1024, 984};
    static constexpr int CMUvWidth = 170;
    static constexpr int CMUvHeight = 88;
    static constexpr AtlasCell CMCell(int combo) {
        return {CMUvLeft[combo], CMUvTop[combo], CMUvWidth, CMUvHeight};
    }

    LAYOUT_CELL(X, 346, 866, 30, 36);
    LAYOUT_CELL(O, 376, 866, 30, 36);
    LAYOUT_CELL(L, 436, 866, 30, 36);
    LAYOUT_CELL(F, 406, 866, 30, 36);
    LAYOUT_CELL(H, 366, 416, 144, 72);
};

/// The digits of a frame-rate display.
struct GuiFPS {
    LAYOUT_AREA(, 0.96f, 0.8f, 0.026f, Layout::kSquare);
    LAYOUT_CELL(, 254, 785, 26, 42);
    static inline std::array<Handle<Sprite>, 2> NumberSprites;
};

/// Where blood can splash on the screen, and its pictures.
struct GuiBlood {
    static constexpr int kSlots = 16;
    static constexpr std::array<float, kSlots> _BloodLeft{0.185f, 0.2f,  0.25f,  0.367f, 0.391f, 0.343f,
                                                          0.52f,  0.48f, 0.484f, 0.52f,  0.575f, 0.688f,
                                                          0.66f,  0.67f, 0.665f, 0.805f};
    static constexpr std::array<float, kSlots> _BloodBottom{0.406f, 0.62f,  0.478f, 0.667f, 0.461f, 0.31f,
                                                            0.72f,  0.57f,  0.39f,  0.26f,  0.455f, 0.781f,
                                                            0.6f,   0.356f, 0.236f, 0.53f};
    static constexpr float _Size = 0.084f;
    static int BloodLeft(int index) { return Layout::Across(_BloodLeft[index]); }
    static int BloodBottom(int index) { return Layout::Up(_BloodBottom[index]); }
    static int BloodSize() { return Layout::Across(_Size); }

    static constexpr std::array UvLeft{0, 0, 84, 84};
    static constexpr std::array UvTop{84, 168, 84, 168};
    static constexpr int UvWidth = 84;
    static constexpr int UvHeight = 84;
    static constexpr AtlasCell Cell(int type) { return {UvLeft[type], UvTop[type], UvWidth, UvHeight}; }
};

}  // namespace lanternfall
