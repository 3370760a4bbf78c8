#pragma once

#include <span>

#include "platform/math/vector.h"

namespace lanternfall {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame, in pixels from the screen's lower left.
struct Touch {
    /// Small, never negative, and the same from `Began` to the end.
    int FingerId = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vector2 Position;
    /// The movement since the last frame.
    Vector2 Delta;

    bool IsOver() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }
};

/// All that the game sees of the player: touches and the back key.
namespace Input {

/// The oldest finger first.
std::span<const Touch> Touches();
bool IsBackKeyHeld();
/// A finger or the back key is down.
bool IsAnythingHeld();

}  // namespace Input

}  // namespace lanternfall
