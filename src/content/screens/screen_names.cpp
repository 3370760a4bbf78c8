/*
 * Finds a screen's name in a fixed table and calls the function beside it for the names its scene
 * uses; a screen not listed there asks for nothing.
 */
#include "content/screens/screen_names.h"

namespace lanternfall {

ScreenNames NamesAskedOf(std::string_view screen) {
    constexpr std::pair<std::string_view, ScreenNames (*)()> kAsking[] = {
        {"score", ScoreScreenNames}, {"main_menu", MainMenuNames},    {"overlay", OverlayNames},
        {"hint", HintNames},         {"how_to_play", HowToPlayNames}, {"vendor_gate", VendorGateNames},
        {"comic", ComicFrameNames}};
    for (const auto& [name, names] : kAsking) {
        if (name == screen) return names();
    }
    return {};
}

}  // namespace lanternfall
