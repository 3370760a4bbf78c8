/*
 * Fixes where the shop's widgets stand and which atlas pictures they show. Places are constant
 * fractions, turned into pixels anew on each call, so an area follows the size the screen has at
 * that moment. The records have one current instance; the plain structs are used without an
 * object. Tables are indexed either by item, 0 to 7, or by combo, 0 to 5, both plain ints, so the
 * compiler does not notice a mix-up.
 */
#pragma once

#include <array>

#include "gui/layout/gui_element_data.h"

namespace lanternfall {

// The shop's frame, then its upper panel, its combo panel and its button strip, each with a line above and
// below.
LAYOUT_RECORD(GuiShopBackgroundMiddle, {0.112f, 0.116f, 0.8f, 0.815f}, {0, 1016, 800, 2});
// No place or size is given here, so `Area()` is empty until the fractions are set; only the atlas
// cell is ready.
LAYOUT_RECORD(GuiShopBackgroundTop, {0, 0, 0, 0}, {0, 1010, 800, 6});
LAYOUT_RECORD(GuiShopBackgroundBottom, {0.112f, 0.112f, 0.8f, 0.006f}, {0, 1024, 800, 6});
LAYOUT_RECORD(GuiShopBackgroundTopTop, {0.112f, 0.92f, 0.8f, 0.002f}, {0, 1004, 800, 2});
// Position and size are rounded up separately, so stacked pieces may overlap by a pixel: on 768
// rows this panel starts at 546 and is 162 high, ending at 708, while the line above it starts at
// 707.
LAYOUT_RECORD(GuiShopBackgroundTopMiddle, {0.112f, 0.71f, 0.8f, 0.21f}, {0, 998, 800, 2});
LAYOUT_RECORD(GuiShopBackgroundTopBottom, {0.112f, 0.71f, 0.8f, 0.002f}, {0, 1004, 800, 2});
LAYOUT_RECORD(GuiShopBackgroundMiddleTop, {0.112f, 0.698f, 0.8f, 0.002f}, {0, 1004, 800, 2});
LAYOUT_RECORD(GuiShopBackgroundMiddleMiddle, {0.112f, 0.196f, 0.8f, 0.502f}, {0, 998, 800, 2});
LAYOUT_RECORD(GuiShopBackgroundMiddleBottom, {0.112f, 0.194f, 0.8f, 0.002f}, {0, 1004, 800, 2});
LAYOUT_RECORD(GuiShopBackgroundDownTop, {0.112f, 0.184f, 0.8f, 0.002f}, {0, 1004, 800, 2});
LAYOUT_RECORD(GuiShopBackgroundDownMiddle, {0.112f, 0.126f, 0.8f, 0.058f}, {0, 998, 800, 2});
LAYOUT_RECORD(GuiShopBackgroundDownBottom, {0.112f, 0.124f, 0.8f, 0.002f}, {0, 1004, 800, 2});

LAYOUT_RECORD(GuiShopButtonOk, {0.698f, 0.136f, 0.18f, 0.05f}, {330, 694, 180, 40});
LAYOUT_RECORD(GuiShopButtonBack, {0.16f, 0.136f, 0.16f, 0.05f}, {528, 762, 160, 40});
LAYOUT_RECORD(GuiShopComboCaption, {0, 0, 0, 0}, {0, 824, 230, 40});

/// The money's caption, and its rightmost digit (N).
struct GuiShopKarmaCaption : GuiRecord<GuiShopKarmaCaption> {
    GuiShopKarmaCaption() : GuiRecord({0, 0, 0, 0}, {348, 824, 140, 40}) {}

    LAYOUT_AREA(N, 0, 0, 0, 0);
};

/// The shop's entries. Backgrounds (B) and captions (C) go by item; step icons (I) and locks (L) by combo.
struct GuiShopComboButtons {
    // The values index the B and C tables and the handles below, so their order is that of the
    // entries, and a new one needs a place in each table and a larger `kItems`.
    enum class E_Button { Money, SwordLv, Combo1, Combo2, Combo3, Combo4, Combo5, Combo6 };
    static constexpr int kItems = 8;
    static constexpr int kHealthItem = static_cast<int>(E_Button::Money);
    static constexpr int kSwordItem = static_cast<int>(E_Button::SwordLv);
    // Subtract this from an item to get its combo: `Combo3` is item 4 and so combo 2.
    static constexpr int kFirstComboItem = static_cast<int>(E_Button::Combo1);

    // Even items stand in the left column and odd ones in the right, two to a row: item 5 is at
    // 0.524, 0.346, in the third row.
    static constexpr std::array _BScreenLeft{0.158f, 0.524f, 0.158f, 0.524f, 0.158f, 0.524f, 0.158f, 0.524f};
    static constexpr std::array _BScreenBottom{0.716f, 0.716f, 0.488f, 0.488f, 0.346f, 0.346f, 0.204f, 0.204f};
    static constexpr float _BScreenWidth = 0.346f, _BScreenHeight = 0.14f;
    static constexpr int BUvLeft = 0, BUvBottom = 984, BUvWidth = 346, BUvHeight = 80;
    static constexpr AtlasCell BCell{BUvLeft, BUvBottom, BUvWidth, BUvHeight};
    static int BScreenLeft(int index) { return Layout::Across(_BScreenLeft[index]); }
    static int BScreenBottom(int index) { return Layout::Up(_BScreenBottom[index]); }
    static int BScreenWidth(int /*index*/) { return Layout::Across(_BScreenWidth); }
    static int BScreenHeight(int /*index*/) { return Layout::Height(_BScreenHeight, _BScreenWidth); }
    static Rect BArea(int i) {
        return Layout::Pixels(BScreenLeft(i), BScreenBottom(i), BScreenWidth(i), BScreenHeight(i));
    }

    static constexpr std::array _CScreenLeft{0.166f, 0.532f, 0.166f, 0.532f, 0.166f, 0.532f, 0.166f, 0.532f};
    static constexpr std::array _CScreenBottom{0.766f, 0.766f, 0.56f, 0.56f, 0.42f, 0.42f, 0.28f, 0.28f};
    static constexpr float _CScreenWidth = 0.248f, _CScreenHeight = 0.04f;
    static constexpr std::array CUvLeft{348, 348, 0, 0, 0, 0, 0, 0};
    // The rows lie 30 texels apart but not in item order (item 6 comes right after item 2), so a
    // sum could not replace the table.
    static constexpr std::array CUvBottom{956, 984, 634, 754, 724, 694, 664, 784};
    static constexpr int CUvWidth = 248, CUvHeight = 30;
    static constexpr AtlasCell CCell(int i) { return {CUvLeft[i], CUvBottom[i], CUvWidth, CUvHeight}; }
    static int CScreenLeft(int index) { return Layout::Across(_CScreenLeft[index]); }
    static int CScreenBottom(int index) { return Layout::Up(_CScreenBottom[index]); }
    static int CScreenWidth() { return Layout::Across(_CScreenWidth); }
    static int CScreenHeight() { return Layout::Height(_CScreenHeight, _CScreenWidth); }
    static Rect CArea(int i) {
        return Layout::Pixels(CScreenLeft(i), CScreenBottom(i), CScreenWidth(), CScreenHeight());
    }

    static constexpr std::array _IScreenLeft{0.178f, 0.546f, 0.178f, 0.546f, 0.178f, 0.546f};
    // The same heights as in `GuiComboNumbers`, which puts a combo's icons and its digits on one
    // line.
    static constexpr std::array _IScreenBottom{0.516f, 0.516f, 0.376f, 0.376f, 0.236f, 0.236f};
    static constexpr float _IScreenWidth = 0.024f, _IScreenHeight = Layout::kSquare;
    static int IScreenLeft(int index) { return Layout::Across(_IScreenLeft[index]); }
    static int IScreenBottom(int index) { return Layout::Up(_IScreenBottom[index]); }
    static int IScreenWidth() { return Layout::Across(_IScreenWidth); }
    static int IScreenHeight() { return Layout::Height(_IScreenHeight, _IScreenWidth); }
    static Rect IArea(int i) {
        return Layout::Pixels(IScreenLeft(i), IScreenBottom(i), IScreenWidth(), IScreenHeight());
    }

    // Combos 0 and 1 have zeros for a place, but their area is still 0.064 wide, in the screen's
    // lower left corner. Places inside an entry start at combo 2.
    static constexpr std::array _LScreenLeft{0.0f, 0.0f, 0.304f, 0.668f, 0.304f, 0.668f};
    static constexpr std::array _LScreenBottom{0.0f, 0.0f, 0.38f, 0.38f, 0.24f, 0.24f};
    static constexpr float _LScreenWidth = 0.064f, _LScreenHeight = Layout::kSquare;
    static int LScreenLeft(int index) { return Layout::Across(_LScreenLeft[index]); }
    static int LScreenBottom(int index) { return Layout::Up(_LScreenBottom[index]); }
    static int LScreenWidth() { return Layout::Across(_LScreenWidth); }
    static int LScreenHeight() { return Layout::Height(_LScreenHeight, _LScreenWidth); }
    static Rect LArea(int i) {
        return Layout::Pixels(LScreenLeft(i), LScreenBottom(i), LScreenWidth(), LScreenHeight());
    }

    /// The lock on the sword in the arena.
    LAYOUT_AREA(CL, 0.668f, 0.55f, 0.06f, Layout::kSquare);

    static inline std::array<Handle<Sprite>, kItems> Buttons, Captions;
};

/// The buy popup: its shade (S), background (B), caption (C), description (I) and two touch areas.
struct GuiShopBuyInfo {
    // As high as the screen is wide: at 1024 x 768 it is 1024 pixels high, so it covers a
    // landscape screen and runs past its top.
    LAYOUT_AREA(S, 0, 0, 1, Layout::kSquare);
    LAYOUT_AREA(B, 0.25f, 0.35f, 0.5f, 0.3f);
    LAYOUT_AREA(C, 0.375f, 0.564f, 0.25f, 0.04f);
    LAYOUT_AREA(I, 0.29f, 0.472f, 0.42f, 0.08f);
    LAYOUT_AREA(Ok, 0.652f, 0.345f, 0.08f, 0.118f);
    LAYOUT_AREA(Cancel, 0.27f, 0.366f, 0.116f, 0.08f);

    LAYOUT_CELL(S, 816, 1022, 1, 1);
    LAYOUT_CELL(B, 512, 784, 512, 230);
    LAYOUT_CELL(Ok, 514, 448, 80, 88);

    // Lower edges, in steps of 58: the combos' texts come first, item 2 in rows 0 to 58, and those
    // of items 0 and 1 follow the last combo's.
    static constexpr std::array IUvTop{406, 464, 58, 116, 174, 232, 290, 348};
    static constexpr int IUvLeft = 602, IUvWidth = 424, IUvHeight = 58;
    static constexpr AtlasCell ICell(int item) { return {IUvLeft, IUvTop[item], IUvWidth, IUvHeight}; }
};

// The 0 of the shop's digits, the marks of a combo's steps, and the lock over a whole entry.
struct GuiShopNumbers {
    // `Along(7)` gives the 7, which starts at 346 + 7 * 24 = 514.
    LAYOUT_CELL(, 346, 894, 24, 26);
};
struct GuiShopIconX {
    LAYOUT_CELL(, 346, 924, 32, 30);
};
struct GuiShopIconY {
    LAYOUT_CELL(, 378, 924, 32, 30);
};
struct GuiShopIconLock {
    LAYOUT_CELL(, 410, 924, 32, 30);
};
struct GuiShopIconBigLock {
    LAYOUT_CELL(, 254, 744, 62, 64);
};

// The leftmost digit of each level and price.
struct GuiHealthLevel {
    LAYOUT_AREA(, 0.342f, 0.778f, 0.022f, 0.03f);
};
struct GuiHealthNumbers {
    LAYOUT_AREA(, 0.388f, 0.778f, 0.024f, 0.03f);
};
// Square digits take their height from the screen's width, unlike the health level's, which are
// 0.03 of its height: 21 against 24 pixels at 1024 x 768.
struct GuiSwordLevel {
    LAYOUT_AREA(, 0.698f, 0.778f, 0.02f, Layout::kSquare);
};
struct GuiSwordNumbers {
    LAYOUT_AREA(, 0.754f, 0.778f, 0.024f, Layout::kSquare);
};
// Indexed by combo. The two columns, 0.388 and 0.754, are those of the health and sword prices
// above.
struct GuiComboNumbers {
    static constexpr std::array _ScreenLeft{0.388f, 0.754f, 0.388f, 0.754f, 0.388f, 0.754f};
    static constexpr std::array _ScreenBottom{0.516f, 0.516f, 0.376f, 0.376f, 0.236f, 0.236f};
    static constexpr float _ScreenWidth = 0.024f, _ScreenHeight = Layout::kSquare;
    static int ScreenLeft(int index) { return Layout::Across(_ScreenLeft[index]); }
    static int ScreenBottom(int index) { return Layout::Up(_ScreenBottom[index]); }
    static int ScreenWidth() { return Layout::Across(_ScreenWidth); }
    static int ScreenHeight() { return Layout::Height(_ScreenHeight, _ScreenWidth); }
    static Rect Area(int i) {
        return Layout::Pixels(ScreenLeft(i), ScreenBottom(i), ScreenWidth(), ScreenHeight());
    }
};

}  // namespace lanternfall
