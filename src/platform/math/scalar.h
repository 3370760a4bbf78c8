#pragma once

#include <algorithm>
#include <cmath>

namespace lanternfall {

inline constexpr float kPi = 3.1415927f;
inline constexpr float kDegreesToRadians = kPi / 180;
inline constexpr float kRadiansToDegrees = 180 / kPi;

/// A NaN gives 0, so that 0 / 0 of a zero-length easing spreads no further.
constexpr float Clamp01(float value) { return value > 1 ? 1 : value > 0 ? value : 0; }

/// The factor is clamped to [0, 1].
constexpr float Lerp(float from, float to, float factor) { return from + (to - from) * Clamp01(factor); }

constexpr float MoveTowards(float from, float to, float maxStep) {
    return from < to ? std::min(from + maxStep, to) : std::max(from - maxStep, to);
}

inline int RoundToInt(float value) { return static_cast<int>(std::lround(value)); }
inline int CeilToInt(float value) { return static_cast<int>(std::ceil(value)); }

}  // namespace lanternfall
