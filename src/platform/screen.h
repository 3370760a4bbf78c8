#pragma once

#include "platform/math/geometry.h"

namespace lanternfall {

enum class ScreenOrientation { Portrait, Landscape };

/// The game's screen in pixels. It is fixed for a run; the host scales it to its window.
class Screen {
public:
    static int Width() { return width_; }
    static int Height() { return height_; }
    static Rect Area() { return {0, 0, static_cast<float>(width_), static_cast<float>(height_)}; }
    static float Aspect() { return static_cast<float>(width_) / static_cast<float>(height_); }
    static ScreenOrientation Orientation() {
        return width_ >= height_ ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
    }

private:
    friend class Engine;

    static inline int width_ = 1280;
    static inline int height_ = 720;
};

}  // namespace lanternfall
