/*
 * Draws repeatable pseudo-random numbers: `Next` advances a 64-bit state, and each range scales
 * one draw, so equal states and calls give equal results.
 */
#include "platform/random.h"

#include "platform/systems.h"

namespace lanternfall {

// SplitMix64: neighbouring seeds give unrelated sequences.
std::uint32_t RandomSource::Next() {
    std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((mixed ^ mixed >> 31) >> 32);
}

int RandomSource::Range(int low, int high) {
    if (high <= low) return low;
    // Widened first, because the difference of two ints can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    // The high end is excluded: for 0 to 6, a draw of 2^31 gives 3.
    return static_cast<int>(low + static_cast<std::int64_t>(Next() * span >> 32));
}

float RandomSource::Range(float low, float high) {
    // A float holds 24 bits exactly, so the fraction never rounds up to 1.
    constexpr float kSteps = 1 << 24;
    return low + (high - low) * (static_cast<float>(Next() >> 8) / kSteps);
}

RandomSource& Random::Source() { return Systems::Current().Random; }

}  // namespace lanternfall
