#include "host/graphics/image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "host/read_file.h"
#include "platform/graphics/material.h"

namespace lanternfall {
namespace {

constexpr int kChannels = sizeof(PackedColor);
constexpr int kSheetGap = 4;
constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";

/// The decoder reads other formats too, which the game's pictures never are, and it copies an empty chunk of
/// pixel data to nowhere when that comes first. The game's pictures never hold one.
bool IsPlainPng(std::span<const std::uint8_t> file) {
    if (file.size() < kSignature.size() || std::memcmp(file.data(), kSignature.data(), kSignature.size()) != 0)
        return false;
    constexpr std::size_t kChunkFrame = 12;
    for (std::size_t chunk = kSignature.size(); chunk + kChunkFrame <= file.size();) {
        const std::size_t length =
            std::size_t{file[chunk]} << 24 | file[chunk + 1] << 16 | file[chunk + 2] << 8 | file[chunk + 3];
        const std::string_view type(reinterpret_cast<const char*>(&file[chunk + 4]), 4);
        if (type == "IDAT" && length == 0) return false;
        if (type == "IEND") break;
        chunk += kChunkFrame + length;
    }
    return true;
}

}  // namespace

std::optional<Image> Image::LoadPng(const std::string& path) {
    const std::vector<std::uint8_t> file = ReadFile(path);
    if (!IsPlainPng(file)) return std::nullopt;
    const int size = static_cast<int>(file.size());
    int width = 0;
    int height = 0;
    if (!stbi_info_from_memory(file.data(), size, &width, &height, nullptr) || width > Texture::kLargestSide ||
        height > Texture::kLargestSide) {
        return std::nullopt;
    }
    Image image;
    stbi_set_flip_vertically_on_load(true);
    auto* pixels = reinterpret_cast<PackedColor*>(
        stbi_load_from_memory(file.data(), size, &image.Width, &image.Height, nullptr, kChannels));
    if (!pixels) return std::nullopt;
    image.Pixels.assign(pixels, pixels + static_cast<std::size_t>(image.Width) * image.Height);
    stbi_image_free(pixels);
    return image;
}

Image Image::Filled(int width, int height, PackedColor color) {
    return {width, height, std::vector<PackedColor>(static_cast<std::size_t>(width) * height, color)};
}

Image Image::Sheet(std::span<const Image> images, int columns) {
    int cellWidth = 0;
    int cellHeight = 0;
    for (const Image& image : images) {
        cellWidth = std::max(cellWidth, image.Width + kSheetGap);
        cellHeight = std::max(cellHeight, image.Height + kSheetGap);
    }
    const int count = static_cast<int>(images.size());
    columns = std::max(1, std::min(columns, count));
    const int rows = (count + columns - 1) / columns;
    Image sheet = Filled(columns * cellWidth + kSheetGap, rows * cellHeight + kSheetGap, Color::Black());
    for (int i = 0; i < count; ++i) {
        const int left = i % columns * cellWidth + kSheetGap;
        const int bottom = (rows - 1 - i / columns) * cellHeight + kSheetGap;
        for (int y = 0; y < images[i].Height; ++y) {
            std::copy_n(&images[i].At(0, y), images[i].Width, &sheet.At(left, bottom + y));
        }
    }
    return sheet;
}

void Image::SavePng(const std::string& path) const {
    stbi_flip_vertically_on_write(true);
    if (!stbi_write_png(path.c_str(), Width, Height, kChannels, Pixels.data(), Width * kChannels)) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace lanternfall
