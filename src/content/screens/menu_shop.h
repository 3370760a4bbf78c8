#pragma once

#include "content/screens/screen_layout.h"

namespace lanternfall {

/// Puts the main menu's shop to work, with a choice of the purse to pay from, and adds its handlers.
void WireMenuShop(const ScreenLayout& screen, Handlers& handlers);
/// What the shop finds in the main menu's screen and offers to its buttons.
void AddShopNames(ScreenNames& names);

}  // namespace lanternfall
