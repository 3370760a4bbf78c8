#include "host/graphics/image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "host/read_file.h"
#include "platform/graphics/png_check.h"
#include "platform/log.h"

namespace lanternfall {
namespace {

constexpr int kChannels = sizeof(PackedColor);
constexpr int kSheetGap = 4;
constexpr std::size_t kSignatureLength = 8;
/// A chunk's length and type come before its data, and its check sum after.
constexpr std::size_t kChunkFrame = 12;

std::uint32_t BigEndian(const std::uint8_t* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 |
           bytes[3];
}

/// The bytes of the filtered rows of a picture with this header, each row led by its filter's byte: in seven
/// passes of its pixels when it is interlaced. Zero for a colour type that no picture has.
std::size_t InflatedSize(const std::uint8_t* header) {
    const std::size_t width = BigEndian(header);
    const std::size_t height = BigEndian(header + 4);
    const std::size_t depth = header[8];
    constexpr std::size_t kChannelsOfType[] = {1, 0, 3, 1, 2, 0, 4};
    const std::size_t channels = header[9] < std::size(kChannelsOfType) ? kChannelsOfType[header[9]] : 0;
    const auto rows = [&](std::size_t x0, std::size_t dx, std::size_t y0, std::size_t dy) -> std::size_t {
        const std::size_t across = width > x0 ? (width - x0 + dx - 1) / dx : 0;
        const std::size_t down = height > y0 ? (height - y0 + dy - 1) / dy : 0;
        return across == 0 ? 0 : down * (1 + (across * channels * depth + 7) / 8);
    };
    if (header[12] == 0) return rows(0, 1, 0, 1);
    return rows(0, 8, 0, 8) + rows(4, 8, 0, 8) + rows(0, 4, 4, 8) + rows(2, 4, 0, 4) + rows(0, 2, 2, 4) +
           rows(1, 2, 0, 2) + rows(0, 1, 1, 2);
}

/// The decoder inflates the pixel data into a buffer that it doubles for as long as the data gives more, so a
/// megabyte of data that inflates to more than the picture holds would have it reserve gigabytes. Inflated once
/// into a buffer of the picture's own size, it must fit. The file has passed `PngFault`.
std::string InflationFault(const std::vector<std::uint8_t>& file) {
    std::vector<char> data;
    for (std::size_t at = kSignatureLength; at + kChunkFrame <= file.size();) {
        const std::size_t length = BigEndian(&file[at]);
        const std::string_view type(reinterpret_cast<const char*>(&file[at + 4]), 4);
        if (type == "IEND" || length > file.size() - at - kChunkFrame) break;
        const std::uint8_t* chunk = file.data() + at + 8;
        if (type == "IDAT") data.insert(data.end(), chunk, chunk + length);
        at += kChunkFrame + length;
    }
    std::vector<char> pixels(InflatedSize(&file[kSignatureLength + 8]));
    const int size = static_cast<int>(pixels.size());
    if (stbi_zlib_decode_buffer(pixels.data(), size, data.data(), static_cast<int>(data.size())) >= 0)
        return {};
    return "pixel data: expected what inflates to the " + std::to_string(size) +
           " bytes of a picture of its size";
}

}  // namespace

std::optional<Image> Image::LoadPng(const std::string& path) {
    const std::vector<std::uint8_t> file = ReadFile(path);
    std::string fault = PngFault(file);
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
