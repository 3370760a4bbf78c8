#pragma once

#include "platform/input/input.h"
#include "platform/scene/running_list.h"
#include "platform/ui/canvas.h"

namespace lanternfall {

/// Draws the canvases and hands touches to their buttons.
class CanvasSystem {
public:
    RunningList<ControlAnchor> Anchors;

    void Set(Canvas& canvas, bool running);
    void Draw(DrawList& list) const;

    void Handle(std::span<const Touch> touches);
    /// The topmost button at a pixel; null when there is none or a panel covers it.
    CanvasButton* ButtonAt(Vector2 pixel) const;
    bool IsHeld(const CanvasButton& button) const;
    void Release(CanvasButton& button);
    void ReleaseAll();

private:
    struct Hold {
        CanvasButton* Button;
        int FingerId;
    };

    void Press(const Touch& touch);
    void Lift(const Touch& touch);

    /// In drawing order.
    std::vector<Canvas*> canvases_;
    std::vector<Hold> holds_;
};

}  // namespace lanternfall
