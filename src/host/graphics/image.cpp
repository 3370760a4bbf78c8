#include "host/graphics/image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <stdexcept>

#include "platform/asset_files.h"
#include "platform/graphics/png_check.h"
#include "platform/log.h"

namespace lanternfall {
namespace {

constexpr int kChannels = sizeof(PackedColor);
constexpr int kSheetGap = 4;

/// The decoder inflates the pixel data into a buffer that it doubles for as long as the data gives more, so a
/// megabyte of data that inflates to more than the picture holds would have it reserve gigabytes. Inflated once
/// into a buffer of the picture's own size, it must fit. The file has passed `PngFault`.
std::string InflationFault(const std::vector<std::uint8_t>& file) {
    const PngPixelData data = PixelDataOf(file);
    std::vector<char> pixels(data.InflatedSize);
    const int size = static_cast<int>(pixels.size());
    const auto* compressed = reinterpret_cast<const char*>(data.Compressed.data());
    if (stbi_zlib_decode_buffer(pixels.data(), size, compressed, static_cast<int>(data.Compressed.size())) >= 0)
        return {};
    return "pixel data: expected what inflates to the " + std::to_string(size) +
           " bytes of a picture of its size";
}

}  // namespace

std::optional<Image> Image::LoadPng(const std::string& path) {
    const AssetBytes read = ReadAsset(path, AssetKind::Picture);
    const std::vector<std::uint8_t>& file = read.Bytes;
    std::string fault = read.Fault.empty() ? PngFault(file) : read.Fault;
    if (fault.empty()) fault = InflationFault(file);
    if (!fault.empty()) {
        Log::Error(path + ": " + fault);
        return std::nullopt;
    }
    Image image;
    stbi_set_flip_vertically_on_load(true);
    auto* pixels = reinterpret_cast<PackedColor*>(stbi_load_from_memory(
        file.data(), static_cast<int>(file.size()), &image.Width, &image.Height, nullptr, kChannels));
    if (!pixels) {
        Log::Error(path + ": expected a whole PNG picture");
        return std::nullopt;
    }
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
