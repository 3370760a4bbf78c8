/*
 * Runs one timed card at a time, and the end callback it holds doubles as the sign that it is up.
 * Takes only notes a skip; Advance ends the card and makes the callback, and Draw reads the same
 * clock.
 */
#include "platform/services/placard.h"

#include <utility>

#include "platform/screen.h"

namespace lanternfall {
namespace {

constexpr Color kInk = Color::FromHex(0x1d1a2b);
constexpr Color kLantern = Color::FromHex(0xf2b04a);

/// A rectangle centred across the screen; all three measures are fractions of the screen's height.
Rect Centered(float bottom, float width, float height) {
    const Rect screen = Screen::Area();
    return {(screen.Width - width * screen.Height) / 2, bottom * screen.Height, width * screen.Height,
            height * screen.Height};
}

}  // namespace

Rect Placard::SkipButton() { return Centered(0.1f, 0.36f, 0.12f); }

void Placard::Show(std::string caption, float seconds, std::function<void(bool)> onEnd) {
    caption_ = std::move(caption);
    duration_ = seconds;
    elapsed_ = 0;
    // A finger still held from an earlier card can set this after that card has ended.
    skipped_ = false;
    onEnd_ = std::move(onEnd);
}

bool Placard::Takes(const Touch& touch) {
    if (touch.Phase == TouchPhase::Began && IsShowing()) fingers_.insert(touch.FingerId);
    if (!fingers_.contains(touch.FingerId)) return false;
    if (touch.IsOver()) fingers_.erase(touch.FingerId);
    // What counts is where the finger lifts; it may have begun elsewhere on the card.
    skipped_ |= touch.Phase == TouchPhase::Ended && SkipButton().Contains(touch.Position);
    return true;
}

void Placard::Advance(float unscaledDelta) {
    if (!IsShowing()) return;
    elapsed_ += unscaledDelta;
    // The callback is taken out before it runs, so that it may show a new card. A skip wins over
    // the time running out in the same step.
    if (skipped_ || elapsed_ >= duration_) std::exchange(onEnd_, nullptr)(!skipped_);
}

void Placard::Draw(DrawList& list, const GuiSkin& skin) const {
    if (!IsShowing()) return;
    const auto write = [&](const Rect& area, std::string_view text, Color color) {
        list.AddText({.Area = area, .Tint = color, .Font = skin.Font, .FontSize = area.Height / 2}, text);
    };
    list.Screen.push_back({.Area = Screen::Area(), .Tint = kInk});
    write(Centered(0.7f, 1.25f, 0.14f), caption_, skin.LabelColor);
    // Rounded up: after 1.2 of 5 seconds, 3.8 are left and 4 is shown.
    write(Centered(0.36f, 1, 0.36f), std::to_string(CeilToInt(duration_ - elapsed_)), kLantern);

    Rect bar = Centered(0.33f, 0.9f, 0.012f);
    list.Screen.push_back({.Area = bar, .Tint = skin.LabelColor.WithAlpha(0.2f)});
    bar.Width *= elapsed_ / duration_;
    list.Screen.push_back({.Area = bar, .Tint = kLantern});

    list.Screen.push_back({.Area = SkipButton(), .Tint = skin.ButtonColor});
    write(SkipButton(), "Skip", skin.ButtonTextColor);
}

}  // namespace lanternfall
