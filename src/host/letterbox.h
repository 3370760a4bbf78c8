#pragma once

#include "platform/math/vector.h"

namespace lanternfall {

struct PixelSize {
    int Width = 0;
    int Height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// Where the game's screen lies in a window: as large as fits, centred between bars. Drawing and touch both go
/// through it, so a finger always lands on what it covers.
struct Letterbox {
    Letterbox(PixelSize screen, PixelSize window);

    /// From fractions of the window, counted from its upper left, to the game's pixels.
    Vector2 ToScreen(Vector2 fraction) const;
    bool HasBars() const { return Picture != Window; }

    PixelSize Screen;
    PixelSize Window;
    /// The picture's size and its lower-left corner, in the window's pixels.
    PixelSize Picture;
    int Left = 0;
    int Bottom = 0;
};

/// The game's screen for a run that starts in this window: its shape, within those that the layouts are made
/// for, at one height on every device so that the stick answers alike on all of them.
PixelSize ScreenFor(PixelSize window);

}  // namespace lanternfall
