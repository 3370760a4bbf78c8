/*
 * Colours are worked on as four floats and stored as four bytes. Products and shading do not
 * clamp, so they can leave the range from 0 to 1. Turning a `Color` into a `PackedColor`, which
 * happens implicitly, clamps and rounds each channel.
 */
#pragma once

#include <cstdint>

#include "platform/math/scalar.h"

namespace lanternfall {

/// Display (sRGB) values from 0 to 1, not premultiplied. The default is opaque white.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White(float alpha = 1) { return {1, 1, 1, alpha}; }
    static constexpr Color Black(float alpha = 1) { return {0, 0, 0, alpha}; }
    // 0xFF8000 gives 1, 128 / 255 and 0. Bits above the lowest 24 are ignored, and the alpha stays
    // at its default of 1.
    static constexpr Color FromHex(std::uint32_t rgb) {
        return {static_cast<float>(rgb >> 16 & 255) / 255, static_cast<float>(rgb >> 8 & 255) / 255,
                static_cast<float>(rgb & 255) / 255};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Lighter or darker; the alpha stays.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr bool operator==(const Color&) const = default;
};

// Colour and alpha blend separately: halfway from opaque white to clear black is mid grey at half
// alpha, not white.
constexpr Color Lerp(Color from, Color to, float factor) {
    return {Lerp(from.r, to.r, factor), Lerp(from.g, to.g, factor), Lerp(from.b, to.b, factor),
            Lerp(from.a, to.a, factor)};
}

/// A colour as a vertex stores it.
struct PackedColor {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr PackedColor() = default;
    constexpr PackedColor(Color c) : r(Pack(c.r)), g(Pack(c.g)), b(Pack(c.b)), a(Pack(c.a)) {}

private:
    // The half rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128, and 1 becomes 255.5, cut
    // to 255. Clamping comes first because converting a float beyond the byte's range is
    // undefined.
    static constexpr std::uint8_t Pack(float value) {
        return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f);
    }
};

}  // namespace lanternfall
