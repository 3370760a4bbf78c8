#pragma once

#include <functional>
#include <set>

#include "platform/graphics/draw_list.h"
#include "platform/input/input.h"
#include "platform/ui/immediate_gui.h"

namespace lanternfall {

/// A full-screen card that stands where an ad would. It counts down in real time and has a button to skip it.
class Placard {
public:
    /// Where the button is, in pixels from the screen's lower left.
    static Rect SkipButton();

    bool IsShowing() const { return static_cast<bool>(onEnd_); }
    /// The callback learns whether the card was shown to its end.
    void Show(std::string caption, float seconds, std::function<void(bool finished)> onEnd);

    /// True for a finger that began on the card, which the game must not see.
    bool Takes(const Touch& touch);
    void Advance(float unscaledDelta);
    void Draw(DrawList& list, const GuiSkin& skin) const;

private:
    std::string caption_;
    float duration_ = 0;
    float elapsed_ = 0;
    bool skipped_ = false;
    std::function<void(bool)> onEnd_;
    std::set<int> fingers_;
};

}  // namespace lanternfall
