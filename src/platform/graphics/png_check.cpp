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

}  // namespace

std::string PngFault(std::span<const std::uint8_t> file) {
    if (file.size() < kSignature.size() || std::memcmp(file.data(), kSignature.data(), kSignature.size()) != 0)
        return "header: expected a PNG picture";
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
        if (at == kSignature.size()) {
            if (std::string fault = HeaderFault(type, length, &file[at + 8]); !fault.empty()) return fault;
        }
        if (type == "IDAT" && length == 0) return place + ": expected pixel data, not an empty chunk";
        if (type == "IEND") return {};
        at += kChunkFrame + length;
    }
}

}  // namespace lanternfall
