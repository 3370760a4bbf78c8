#include "platform/graphics/png_check.h"

#include <cstring>
#include <string_view>

#include "platform/graphics/material.h"

namespace lanternfall {
namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
/// A chunk's length and type come before its data, and its check sum after.
constexpr std::size_t kChunkFrame = 12;
constexpr std::uint32_t kHeaderLength = 13;

std::uint32_t BigEndian(const std::uint8_t* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 |
           bytes[3];
}

/// A chunk's type for a message, with '?' for each byte that is no letter, as in a damaged file.
std::string Shown(std::string_view type) {
    std::string shown(type);
    for (char& letter : shown) {
        if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) letter = '?';
    }
    return shown;
}

/// The header chunk comes first, and the readers take the picture's size from it.
std::string HeaderFault(std::string_view type, std::uint32_t length, const std::uint8_t* data) {
    if (type != "IHDR" || length != kHeaderLength) return "header: expected an IHDR chunk of 13 bytes first";
    for (const std::uint32_t side : {BigEndian(data), BigEndian(data + 4)}) {
        if (side == 0 || side > Texture::kLargestSide)
            return "header: expected a size from 1 to " + std::to_string(Texture::kLargestSide);
    }
    return {};
}

/// A chunk's type, and its data, which lie whole inside the file.
struct Chunk {
    std::string_view Type;
    std::span<const std::uint8_t> Data;
};

/// Calls `visit` with each chunk, up to and with the closing one, while it gives no fault; the fault of a chunk
/// that does not lie whole inside the file, or the one that `visit` gave.
template <class Visit>
std::string ForEachChunk(std::span<const std::uint8_t> file, Visit visit) {
    for (std::size_t at = kSignature.size();;) {
        const std::size_t left = file.size() - at;
        if (left < kChunkFrame) return "byte " + std::to_string(at) + ": expected a whole chunk, up to IEND";
        const std::uint32_t length = BigEndian(&file[at]);
        const std::string_view type(reinterpret_cast<const char*>(&file[at + 4]), 4);
        const std::string place = "chunk " + Shown(type) + " at byte " + std::to_string(at);
        if (length > left - kChunkFrame) {
            return place + ": expected at most " + std::to_string(left - kChunkFrame) +
                   " bytes, to the end of the file, not " + std::to_string(length);
        }
        if (std::string fault = visit(Chunk{type, file.subspan(at + 8, length)}, at, place); !fault.empty())
            return fault;
        if (type == "IEND") return {};
        at += kChunkFrame + length;
    }
}

/// Of the header's size, bit depth, colour type and interlace method.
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

}  // namespace

std::string PngFault(std::span<const std::uint8_t> file) {
    if (file.size() < kSignature.size() || std::memcmp(file.data(), kSignature.data(), kSignature.size()) != 0)
        return "header: expected a PNG picture";
    return ForEachChunk(file, [](const Chunk& chunk, std::size_t at, const std::string& place) -> std::string {
        if (at == kSignature.size()) {
            if (std::string fault = HeaderFault(chunk.Type, chunk.Data.size(), chunk.Data.data());
                !fault.empty())
                return fault;
        }
        if (chunk.Type == "IDAT" && chunk.Data.empty())
            return place + ": expected pixel data, not an empty chunk";
        return {};
    });
}

PngPixelData PixelDataOf(std::span<const std::uint8_t> file) {
    PngPixelData pixels;
    ForEachChunk(file, [&](const Chunk& chunk, std::size_t at, const std::string&) -> std::string {
        if (at == kSignature.size()) pixels.InflatedSize = InflatedSize(chunk.Data.data());
        if (chunk.Type == "IDAT")
            pixels.Compressed.insert(pixels.Compressed.end(), chunk.Data.begin(), chunk.Data.end());
        return {};
    });
    return pixels;
}

}  // namespace lanternfall
