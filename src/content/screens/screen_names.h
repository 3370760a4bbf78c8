#pragma once

#include <string_view>

#include "content/screens/screen_layout.h"

namespace lanternfall {

/// What the scene that a screen file serves asks of that file by name: nothing for a screen that is shown as it
/// is. The start-up check and the screen's layout both take it from here, so that a name that the build would
/// miss stops the game at its start.
ScreenNames NamesAskedOf(std::string_view screen);

// Each scene's own, beside the code that asks.
ScreenNames ScoreScreenNames();
ScreenNames MainMenuNames();
ScreenNames OverlayNames();
ScreenNames HintNames();
ScreenNames HowToPlayNames();
ScreenNames VendorGateNames();
ScreenNames ComicFrameNames();

}  // namespace lanternfall
