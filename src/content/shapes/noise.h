#pragma once

#include <cstdint>

#include "platform/math/vector.h"

namespace lanternfall {

/// A number from -1 to 1 that depends on nothing but its arguments.
constexpr float Jitter(int a, int b, int c = 0) {
    std::uint32_t h = static_cast<std::uint32_t>(a) * 0x9e3779b1u ^
                      static_cast<std::uint32_t>(b) * 0x85ebca77u ^
                      static_cast<std::uint32_t>(c + 1) * 0xc2b2ae3du;
    h = (h ^ h >> 15) * 0x2c1b3c6du;
    h = (h ^ h >> 12) * 0x297a2d39u;
    return static_cast<float>((h ^ h >> 15) >> 8) / (1 << 23) - 1;
}

/// Rolling values from -1 to 1, with hills about one unit apart.
inline float Noise(Vector2 point, int seed) {
    const Vector2 cell{std::floor(point.x), std::floor(point.y)};
    const int x = static_cast<int>(cell.x);
    const int y = static_cast<int>(cell.y);
    const auto smooth = [](float t) { return t * t * (3 - 2 * t); };
    const float across = smooth(point.x - cell.x);
    return Lerp(Lerp(Jitter(x, y, seed), Jitter(x + 1, y, seed), across),
                Lerp(Jitter(x, y + 1, seed), Jitter(x + 1, y + 1, seed), across), smooth(point.y - cell.y));
}

}  // namespace lanternfall
