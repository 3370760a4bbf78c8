/*
 * Checks a PNG file's structure without decoding it, and gathers the parts that a decoder needs.
 * `PngFault` compares the signature and walks the chunks with `ForEachChunk`, while `ChunkOrder`
 * remembers the header, palette size and amount of pixel data that later chunks are judged by; an
 * empty string means no fault. `PixelDataOf` walks the same chunks but drops the faults, so it
 * needs a file that `PngFault` has passed. `PassesOf` gives the row layout behind the inflated
 * size in both.
 */
#include "platform/graphics/png_check.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/graphics/material.h"

namespace lanternfall {
namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
/// A chunk's length and type come before its data, and its check sum after.
constexpr std::size_t kChunkFrame = 12;
// Two sides of 4 bytes each, then five single bytes: depth, colour type, compression, filter and
// interlace.
constexpr std::uint32_t kHeaderLength = 13;

std::uint32_t BigEndian(const std::uint8_t* bytes) {
    // Widened before the shift, because a byte of 128 or more shifted by 24 would not fit a signed
    // int. The bytes 0, 0, 5, 0 give 1280.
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

/// The bit depths that each colour type may have, by colour type; none for a type that does not exist.
std::vector<int> DepthsOf(int colourType) {
    switch (colourType) {
        case 0: return {1, 2, 4, 8, 16};
        case 3: return {1, 2, 4, 8};
        case 2:
        case 4:
        case 6: return {8, 16};
        default: return {};
    }
}

std::string Listed(const std::vector<int>& values, const char* last) {
    std::string listed;
    for (std::size_t i = 0; i < values.size(); ++i) {
        listed += (i == 0 ? "" : i + 1 == values.size() ? last : ", ") + std::to_string(values[i]);
    }
    return listed;
}

/// The header chunk comes first, and the decoder lays out the rows of pixels by it.
std::string HeaderFault(std::string_view type, std::uint32_t length, const std::uint8_t* data) {
    // The length is checked before any byte of the data is read: the lines below reach up to
    // `data[12]`.
    if (type != "IHDR" || length != kHeaderLength) return "header: expected an IHDR chunk of 13 bytes first";
    for (const std::uint32_t side : {BigEndian(data), BigEndian(data + 4)}) {
        if (side == 0 || side > Texture::kLargestSide)
            return "header: expected a size from 1 to " + std::to_string(Texture::kLargestSide);
    }
    const int depth = data[8];
    const int colourType = data[9];
    const std::vector<int> depths = DepthsOf(colourType);
    if (depths.empty())
        return "header: expected colour type 0, 2, 3, 4 or 6, not " + std::to_string(colourType);
    if (std::find(depths.begin(), depths.end(), depth) == depths.end()) {
        return "header: expected a bit depth of " + Listed(depths, " or ") + " for colour type " +
               std::to_string(colourType) + ", not " + std::to_string(depth);
    }
    if (data[10] != 0) return "header: expected compression method 0, not " + std::to_string(data[10]);
    if (data[11] != 0) return "header: expected filter method 0, not " + std::to_string(data[11]);
    if (data[12] > 1) return "header: expected interlace method 0 or 1, not " + std::to_string(data[12]);
    return {};
}

PngHeader HeaderOf(const std::uint8_t* data) {
    return {.Width = BigEndian(data),
            .Height = BigEndian(data + 4),
            .Depth = data[8],
            .ColourType = data[9],
            .Interlaced = data[12] == 1};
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
    // The file must hold the whole signature, or `left` would wrap around. After that `at` never
    // passes the end, since each step is at most `left`.
    for (std::size_t at = kSignature.size();;) {
        const std::size_t left = file.size() - at;
        if (left < kChunkFrame) return "byte " + std::to_string(at) + ": expected a whole chunk, up to IEND";
        const std::uint32_t length = BigEndian(&file[at]);
        const std::string_view type(reinterpret_cast<const char*>(&file[at + 4]), 4);
        const std::string place = "chunk " + Shown(type) + " at byte " + std::to_string(at);
        // Compared by subtracting from what is left, which the check above keeps from wrapping; a
        // sum with a length near 4 GB could overflow a 32-bit size.
        if (length > left - kChunkFrame) {
            return place + ": expected at most " + std::to_string(left - kChunkFrame) +
                   " bytes, to the end of the file, not " + std::to_string(length);
        }
        if (std::string fault = visit(Chunk{type, file.subspan(at + 8, length)}, at, place); !fault.empty())
            return fault;
        if (type == "IEND") return {};
        // Steps over length, type, data and check sum: the header at byte 8 puts the next chunk at
        // 8 + 12 + 13 = 33.
        at += kChunkFrame + length;
    }
}

std::size_t InflatedSize(const PngHeader& header) {
    std::size_t size = 0;
    // Each row carries one filter byte before its pixels: 100 by 50 pixels of 4 bytes make 50 *
    // 401 = 20050 bytes.
    for (const PngPass& pass : PassesOf(header)) size += pass.Down * (1 + pass.RowBytes);
    return size;
}

/// Whether the chunks before the pixel data are those that the colour type needs, in their order and of their
/// sizes, and whether the pixel data can fill the rows.
class ChunkOrder {
public:
    std::string FaultOf(const Chunk& chunk, std::size_t at, const std::string& place) {
        // The first chunk is known by its place, not its type. Its fields must be stored before
        // the other checks, which read `header_`.
        if (at == kSignature.size()) {
            if (std::string fault = HeaderFault(chunk.Type, chunk.Data.size(), chunk.Data.data());
                !fault.empty())
                return fault;
            header_ = HeaderOf(chunk.Data.data());
        }
        if (chunk.Type == "PLTE") return PaletteFault(chunk.Data.size(), place);
        if (chunk.Type == "tRNS") return TransparencyFault(chunk.Data.size(), place);
        if (chunk.Type == "IDAT") return PixelDataFault(chunk.Data.size(), place);
        if (chunk.Type == "IEND") return FillFault();
        return {};
    }

private:
    std::string PaletteFault(std::size_t length, const std::string& place) {
        constexpr std::size_t kMostColours = 256;
        if (length == 0 || length % 3 != 0 || length > 3 * kMostColours) {
            return place + ": expected 1 to 256 colours of 3 bytes each, not " + std::to_string(length) +
                   " bytes";
        }
        // Zero stands for no palette yet, as an accepted one has at least one colour.
        colours_ = length / 3;
        return {};
    }

    std::string TransparencyFault(std::size_t length, const std::string& place) const {
        const int type = header_.ColourType;
        if (type == 4 || type == 6)
            return place + ": expected no transparency in a picture of colour type " + std::to_string(type);
        if (type == 3 && colours_ == 0) return place + ": expected the palette before the transparency";
        if (type == 3 && length > colours_) {
            return place + ": expected at most " + std::to_string(colours_) +
                   " bytes, one for each colour, not " + std::to_string(length);
        }
        // One 2-byte sample for grey, three for red, green and blue: the one colour that is shown
        // as transparent.
        const std::size_t key = type == 0 ? 2 : 6;
        if (type != 3 && length != key) {
            return place + ": expected " + std::to_string(key) + " bytes for colour type " +
                   std::to_string(type) + ", not " + std::to_string(length);
        }
        return {};
    }

    std::string PixelDataFault(std::size_t length, const std::string& place) {
        if (length == 0) return place + ": expected pixel data, not an empty chunk";
        if (header_.ColourType == 3 && colours_ == 0)
            return place + ": expected the palette before the pixel data";
        // The data may be split over many chunks, so only the sum can be judged, at `IEND`.
        compressed_ += length;
        return {};
    }

    /// The densest code of the data's compression gives 258 bytes for two bits.
    std::string FillFault() const {
        constexpr std::size_t kMostInflatedPerByte = 1032;
        const std::size_t rows = InflatedSize(header_);
        // Rounded up: 20050 bytes of rows need at least 20 compressed bytes. A file with no pixel
        // data fails here too, as the least is never zero.
        const std::size_t least = (rows + kMostInflatedPerByte - 1) / kMostInflatedPerByte;
        if (compressed_ >= least) return {};
        return "pixel data: expected at least " + std::to_string(least) + " bytes, to inflate to the " +
               std::to_string(rows) + " bytes of the picture's rows, not " + std::to_string(compressed_);
    }

    PngHeader header_;
    std::size_t colours_ = 0;
    std::size_t compressed_ = 0;
};

}  // namespace

int PngHeader::Channels() const {
    // The zeros fill the places of types 1 and 5, for which `DepthsOf` gives no depths; a type
    // above 6 would read past the end.
    constexpr int kChannelsOfType[] = {1, 0, 3, 1, 2, 0, 4};
    return kChannelsOfType[ColourType];
}

std::vector<PngPass> PassesOf(const PngHeader& header) {
    const auto pass = [&](std::size_t x0, std::size_t dx, std::size_t y0, std::size_t dy) {
        // Counts the pixels x0, x0 + dx and so on that lie inside, rounding up: from 4 in steps of
        // 8, a width of 5 gives 1 and a width of 4 gives 0.
        const std::size_t across = header.Width > x0 ? (header.Width - x0 + dx - 1) / dx : 0;
        const std::size_t down = header.Height > y0 && across > 0 ? (header.Height - y0 + dy - 1) / dy : 0;
        const std::size_t bits = across * static_cast<std::size_t>(header.Channels() * header.Depth);
        // A pass without pixels has no rows, and so no filter bytes in `InflatedSize`.
        return PngPass{x0, dx, y0, dy, down == 0 ? 0 : across, down, down == 0 ? 0 : (bits + 7) / 8};
    };
    if (!header.Interlaced) return {pass(0, 1, 0, 1)};
    // The seven passes in the order in which their rows follow each other in the data; a picture
    // of one pixel fills only the first.
    return {pass(0, 8, 0, 8), pass(4, 8, 0, 8), pass(0, 4, 4, 8), pass(2, 4, 0, 4),
            pass(0, 2, 2, 4), pass(1, 2, 0, 2), pass(0, 1, 1, 2)};
}

std::string PngFault(std::span<const std::uint8_t> file) {
    if (file.size() < kSignature.size() || std::memcmp(file.data(), kSignature.data(), kSignature.size()) != 0)
        return "header: expected a PNG picture";
    ChunkOrder order;
    return ForEachChunk(file, [&](const Chunk& chunk, std::size_t at, const std::string& place) {
        return order.FaultOf(chunk, at, place);
    });
}

PngPixelData PixelDataOf(std::span<const std::uint8_t> file) {
    PngPixelData pixels;
    ForEachChunk(file, [&](const Chunk& chunk, std::size_t at, const std::string&) -> std::string {
        if (at == kSignature.size()) pixels.Header = HeaderOf(chunk.Data.data());
        if (chunk.Type == "PLTE") pixels.Palette = chunk.Data;
        if (chunk.Type == "tRNS") pixels.Transparency = chunk.Data;
        // The chunks cut one compressed stream at arbitrary places, so they are joined in file
        // order before inflating.
        if (chunk.Type == "IDAT")
            pixels.Compressed.insert(pixels.Compressed.end(), chunk.Data.begin(), chunk.Data.end());
        return {};
    });
    pixels.InflatedSize = InflatedSize(pixels.Header);
    return pixels;
}

}  // namespace lanternfall
