#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace lanternfall {

/// What is wrong with a PNG file, as "place: expected ...", or empty when the picture decoder can be given it.
/// The decoder reserves the length that a chunk declares before it reads the chunk, so a chunk that runs past
/// the end of the file would have it reserve up to 4 GiB. Each chunk must therefore lie whole inside the file,
/// from the header, of a size from 1 to `Texture::kLargestSide` a side, up to the closing chunk. The decoder
/// gathers the pixel data of all the chunks in a buffer whose size it doubles, so it then reserves less than
/// twice the file for them; and it copies an empty chunk of pixel data to nowhere when that comes first, which
/// the game's pictures never hold.
std::string PngFault(std::span<const std::uint8_t> file);

/// What the decoder inflates, of a file that `PngFault` passed.
struct PngPixelData {
    /// The data of the pixel chunks, in their order, up to the closing chunk.
    std::vector<std::uint8_t> Compressed;
    /// The bytes of the picture's filtered rows, each led by its filter's byte, in seven passes of its pixels
    /// when it is interlaced; 0 for a colour type that no picture has. Honest data inflates to just these.
    std::size_t InflatedSize = 0;
};
PngPixelData PixelDataOf(std::span<const std::uint8_t> file);

}  // namespace lanternfall
