#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace lanternfall {

/// What is wrong with a PNG file, as "place: expected ...", or empty when the picture decoder can be given it.
/// The decoder reserves the length that a chunk declares before it reads the chunk, so a chunk that runs past
/// the end of the file would have it reserve up to 4 GiB. Each chunk must therefore lie whole inside the file,
/// from the header, of a size from 1 to `Texture::kLargestSide` a side, up to the closing chunk. The decoder
/// gathers the pixel data of all the chunks in a buffer whose size it doubles, so it then reserves less than
/// twice the file for them; and it copies an empty chunk of pixel data to nowhere when that comes first, which
/// the game's pictures never hold.
std::string PngFault(std::span<const std::uint8_t> file);

}  // namespace lanternfall
