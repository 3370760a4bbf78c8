#include "host/graphics/image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "platform/asset_files.h"
#include "platform/graphics/png_check.h"
#include "platform/log.h"

namespace lanternfall {
namespace {

constexpr int kChannels = sizeof(PackedColor);
constexpr int kSheetGap = 4;

PackedColor Rgba(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    PackedColor color;
    color.r = r;
    color.g = g;
    color.b = b;
    color.a = a;
    return color;
}

/// Of the three neighbours, the nearest to left + up - upLeft; a tie goes to left, then to up. Written as
/// choices of values rather than branches, for pixels follow no pattern that a branch could be predicted by.
int Paeth(int left, int up, int upLeft) {
    const int toLeft = std::abs(up - upLeft);
    const int toUp = std::abs(left - upLeft);
    const int toUpLeft = std::abs(left + up - 2 * upLeft);
    const int nearer = toUp <= toUpLeft ? up : upLeft;
    return toLeft <= toUp && toLeft <= toUpLeft ? left : nearer;
}

/// Undoes a row's filter in place, given the row above it in its pass, already undone, or zeros for the first;
/// `step` is the distance in bytes to the same sample of the pixel to the left. False for no known filter.
bool Unfilter(int filter, std::uint8_t* row, const std::uint8_t* above, std::size_t length, std::size_t step) {
    const auto add = [&](std::size_t i, int value) { row[i] = static_cast<std::uint8_t>(row[i] + value); };
    switch (filter) {
        case 0: return true;
        case 1:
            for (std::size_t i = step; i < length; ++i) add(i, row[i - step]);
            return true;
        case 2:
            for (std::size_t i = 0; i < length; ++i) add(i, above[i]);
            return true;
        case 3:
            for (std::size_t i = 0; i < std::min(step, length); ++i) add(i, above[i] / 2);
            for (std::size_t i = step; i < length; ++i) add(i, (row[i - step] + above[i]) / 2);
            return true;
        case 4:
            for (std::size_t i = 0; i < std::min(step, length); ++i) add(i, above[i]);
            for (std::size_t i = step; i < length; ++i) add(i, Paeth(row[i - step], above[i], above[i - step]));
            return true;
        default: return false;
    }
}

/// Turns the unfiltered rows of a picture into colours and alpha of eight bits.
class PixelReader {
public:
    explicit PixelReader(const PngPixelData& data) : header_(data.Header) {
        const std::span<const std::uint8_t> alpha = data.Transparency;
        if (header_.ColourType == 3) {
            // An index past the palette is damage; it shows black.
            palette_.fill(Rgba(0, 0, 0, 255));
            for (std::size_t i = 0; i < data.Palette.size() / 3; ++i) {
                const std::uint8_t* colour = &data.Palette[3 * i];
                palette_[i] = Rgba(colour[0], colour[1], colour[2], i < alpha.size() ? alpha[i] : 255);
            }
        } else if (!alpha.empty()) {
            keyed_ = true;
            for (std::size_t i = 0; i < alpha.size() / 2; ++i) key_[i] = alpha[2 * i] << 8 | alpha[2 * i + 1];
        }
    }

    /// Writes each pixel of the row to `out`, `step` apart.
    void Read(const std::uint8_t* row, std::size_t across, PackedColor* out, std::size_t step) const {
        const bool plain = header_.Depth == 8 && !keyed_;
        if (plain && header_.ColourType == 6 && step == 1) {
            std::memcpy(out, row, across * sizeof(PackedColor));
            return;
        }
        if (plain && (header_.ColourType == 6 || header_.ColourType == 2)) {
            const std::size_t channels = header_.ColourType == 6 ? 4 : 3;
            for (std::size_t i = 0; i < across; ++i, row += channels)
                out[i * step] = Rgba(row[0], row[1], row[2], channels == 4 ? row[3] : 255);
            return;
        }
        for (std::size_t i = 0; i < across; ++i) out[i * step] = Pixel(row, i);
    }

private:
    /// The `index`th sample of the row, of the picture's depth.
    int Sample(const std::uint8_t* row, std::size_t index) const {
        const int depth = header_.Depth;
        if (depth == 8) return row[index];
        if (depth == 16) return row[2 * index] << 8 | row[2 * index + 1];
        const std::size_t bit = index * static_cast<std::size_t>(depth);
        return row[bit / 8] >> (8 - depth - static_cast<int>(bit % 8)) & ((1 << depth) - 1);
    }

    /// A sample scaled to eight bits: a grey of one bit is black or white.
    std::uint8_t Eight(int sample) const {
        const int depth = header_.Depth;
        if (depth == 16) return static_cast<std::uint8_t>(sample >> 8);
        return static_cast<std::uint8_t>(depth == 8 ? sample : sample * 255 / ((1 << depth) - 1));
    }

    PackedColor Pixel(const std::uint8_t* row, std::size_t x) const {
        const std::size_t first = x * static_cast<std::size_t>(header_.Channels());
        const auto at = [&](std::size_t channel) { return Sample(row, first + channel); };
        switch (header_.ColourType) {
            case 0: {
                const std::uint8_t grey = Eight(at(0));
                return Rgba(grey, grey, grey, keyed_ && at(0) == key_[0] ? 0 : 255);
            }
            case 2: {
                const bool clear = keyed_ && at(0) == key_[0] && at(1) == key_[1] && at(2) == key_[2];
                return Rgba(Eight(at(0)), Eight(at(1)), Eight(at(2)), clear ? 0 : 255);
            }
            case 3: return palette_[static_cast<std::size_t>(at(0))];
            case 4: {
                const std::uint8_t grey = Eight(at(0));
                return Rgba(grey, grey, grey, Eight(at(1)));
            }
            default: return Rgba(Eight(at(0)), Eight(at(1)), Eight(at(2)), Eight(at(3)));
        }
    }

    PngHeader header_;
    std::array<PackedColor, 256> palette_;
    bool keyed_ = false;
    std::array<int, 3> key_{};
};

/// Inflates the pixel data once, into the rows that the header declares: the data of a file that `PngFault`
/// passed can fill them, and data that would inflate past them is refused when it reaches their end, before
/// anything more is reserved.
std::string Inflate(const PngPixelData& data, std::unique_ptr<std::uint8_t[]>& rows) {
    // Left as it comes: the data fills every byte of it, or the picture is refused.
    rows.reset(new std::uint8_t[data.InflatedSize]);
    const int size = static_cast<int>(data.InflatedSize);
    const auto* compressed = reinterpret_cast<const char*>(data.Compressed.data());
    const int inflated = stbi_zlib_decode_buffer(reinterpret_cast<char*>(rows.get()), size, compressed,
                                                 static_cast<int>(data.Compressed.size()));
    if (inflated == size) return {};
    return "pixel data: expected what inflates to the " + std::to_string(size) +
           " bytes of a picture of its size";
}

/// Undoes the filters of each pass's rows and puts its pixels in their places, the first row at the top.
std::string Decode(const PngPixelData& data, std::uint8_t* row, Image& image) {
    const PngHeader& header = data.Header;
    const PixelReader reader(data);
    const std::size_t step = std::max(1, header.Channels() * header.Depth / 8);
    image.Width = static_cast<int>(header.Width);
    image.Height = static_cast<int>(header.Height);
    image.Pixels.assign(header.Width * header.Height, Rgba(0, 0, 0, 0));
    std::vector<std::uint8_t> zeros;
    for (const PngPass& pass : PassesOf(header)) {
        zeros.assign(pass.RowBytes, 0);
        const std::uint8_t* above = zeros.data();
        for (std::size_t y = 0; y < pass.Down; ++y, above = row + 1, row += 1 + pass.RowBytes) {
            if (!Unfilter(row[0], row + 1, above, pass.RowBytes, step)) {
                return "pixel data: row " + std::to_string(pass.FirstY + y * pass.StepY) +
                       ": expected a filter from 0 to 4, not " + std::to_string(row[0]);
            }
            const std::size_t down = header.Height - 1 - (pass.FirstY + y * pass.StepY);
            reader.Read(row + 1, pass.Across, &image.Pixels[down * header.Width + pass.FirstX], pass.StepX);
        }
    }
    return {};
}

}  // namespace

std::optional<Image> Image::LoadPng(const std::string& path) {
    const AssetBytes read = ReadAsset(path, AssetKind::Picture);
    std::string fault = read.Fault.empty() ? PngFault(read.Bytes) : read.Fault;
    Image image;
    if (fault.empty()) {
        const PngPixelData data = PixelDataOf(read.Bytes);
        std::unique_ptr<std::uint8_t[]> rows;
        fault = Inflate(data, rows);
        if (fault.empty()) fault = Decode(data, rows.get(), image);
    }
    if (!fault.empty()) {
        Log::Error(path + ": " + fault);
        return std::nullopt;
    }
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
