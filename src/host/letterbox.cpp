/*
 * Fits a screen of fixed height into any window, centred between bars, and maps points in the
 * window back to the screen. ScreenFor picks the screen's size, and a Letterbox then places it.
 */
#include "host/letterbox.h"

namespace lanternfall {
namespace {

constexpr int kScreenHeight = 720;
constexpr int kNarrowestScreen = kScreenHeight * 4 / 3;
constexpr int kWidestScreen = kScreenHeight * 21 / 9;

PixelSize AtLeastOnePixel(PixelSize size) { return {std::max(size.Width, 1), std::max(size.Height, 1)}; }

/// A sliver of a bar, left over from rounding, is filled instead.
int Fit(float wanted, int room) {
    // In a room of 1080, a wanted 1078.6 becomes 1080, while 1078 stays and leaves a bar.
    return wanted > static_cast<float>(room - 2) ? room : std::max(1, static_cast<int>(std::lround(wanted)));
}

}  // namespace

Letterbox::Letterbox(PixelSize screen, PixelSize window) : Screen(screen), Window(AtLeastOnePixel(window)) {
    // The tighter axis decides: 960x720 in 1920x1080 gives 1.5, a picture of 1440x1080 and Left =
    // 240.
    const float scale = std::min(static_cast<float>(Window.Width) / screen.Width,
                                 static_cast<float>(Window.Height) / screen.Height);
    Picture = {Fit(screen.Width * scale, Window.Width), Fit(screen.Height * scale, Window.Height)};
    Left = (Window.Width - Picture.Width) / 2;
    Bottom = (Window.Height - Picture.Height) / 2;
}

Vector2 Letterbox::ToScreen(Vector2 fraction) const {
    // The fraction counts down from the top and the screen up from the bottom. Points on the bars
    // land outside the screen.
    return {(fraction.x * Window.Width - Left) * Screen.Width / Picture.Width,
            ((1 - fraction.y) * Window.Height - Bottom) * Screen.Height / Picture.Height};
}

PixelSize ScreenFor(PixelSize window) {
    window = AtLeastOnePixel(window);
    // A 1080x1920 window asks for a width of 405 and gets 960.
    const int width = static_cast<int>(std::lround(double{kScreenHeight} * window.Width / window.Height));
    return {std::clamp(width, kNarrowestScreen, kWidestScreen), kScreenHeight};
}

}  // namespace lanternfall
