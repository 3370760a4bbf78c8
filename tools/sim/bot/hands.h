#pragma once

#include <optional>

#include "platform/input/input_queue.h"
#include "platform/ui/canvas.h"

namespace lanternfall {

/// The bot's two thumbs: one on the stick, and one that taps no faster than a person's.
class Hands {
public:
    /// Starts a frame. A stick that is not steered again in it is let go.
    void Begin(InputQueue& screen, float seconds);
    void End();

    /// Pushes the stick so that the player goes that way in the world.
    void Steer(Vector3 direction, float force = 1);
    bool CanTap() const { return untilTap_ <= 0; }
    /// Each is false when the thumb is not ready or there is nothing to tap.
    bool Tap(Vector2 pixel);
    bool Tap(Control control);
    bool Tap(const CanvasButton* button);

private:
    InputQueue* screen_ = nullptr;
    float untilTap_ = 0;
    float untilLift_ = 0;
    bool steered_ = false;
};

}  // namespace lanternfall
