#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/math/color.h"

namespace lanternfall {

/// Pixels in memory. Like the screen's, they count from the lower left.
struct Image {
    int Width = 0;
    int Height = 0;
    std::vector<PackedColor> Pixels;

    /// None, and an error in the log that says what is wrong, for a file that is missing, no PNG or damaged.
    static std::optional<Image> LoadPng(const std::string& path);
    static Image Filled(int width, int height, PackedColor color);
    /// The images side by side in reading order, `columns` to a row.
    static Image Sheet(std::span<const Image> images, int columns);

    PackedColor& At(int x, int y) { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
    const PackedColor& At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
    /// Throws `std::runtime_error` when the file cannot be written.
    void SavePng(const std::string& path) const;
};

}  // namespace lanternfall
