#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace lanternfall {

/// What is wrong with a PNG file, as "place: expected ...", or empty when the host's decoder can be given it.
/// A decoder reserves the length that a chunk declares before it reads the chunk, so a chunk that runs past
/// the end of the file would have it reserve up to 4 GiB. Each chunk must therefore lie whole inside the file,
/// from the header, of a size from 1 to `Texture::kLargestSide` a side and a pair of bit depth and colour type
/// that pictures can have, up to the closing chunk. A palette picture has its palette before its pixel data,
/// and transparency is given only in the form that its colour type takes. The pixel data must be large enough
/// to inflate to the rows that the header declares, for the decoder reserves those rows before it inflates
/// it; an empty chunk of it is refused.
std::string PngFault(std::span<const std::uint8_t> file);

/// The header of a picture that `PngFault` passed.
struct PngHeader {
    std::size_t Width = 0;
    std::size_t Height = 0;
    int Depth = 0;
    /// 0 grey, 2 colour, 3 palette, 4 grey and alpha, 6 colour and alpha.
    int ColourType = 0;
    bool Interlaced = false;

    /// The samples of one pixel: 1 for grey and palette, 3 for colour, and one more with alpha.
    int Channels() const;
};

/// One pass over a picture's pixels: every `StepX`th of every `StepY`th row, from (`FirstX`, `FirstY`), from
/// the top left. A picture that is not interlaced has one pass of every pixel; an interlaced one has seven.
struct PngPass {
    std::size_t FirstX, StepX, FirstY, StepY;
    /// The pixels of a row and the rows; a pass of none holds no bytes, not even a row's filter.
    std::size_t Across, Down;
    /// The bytes of a row's pixels, after the byte of its filter.
    std::size_t RowBytes;
};
std::vector<PngPass> PassesOf(const PngHeader& header);

/// What the decoder needs of a file that `PngFault` passed.
struct PngPixelData {
    PngHeader Header;
    /// The data of the pixel chunks, in their order, up to the closing chunk.
    std::vector<std::uint8_t> Compressed;
    /// The colours of a palette picture, three bytes each, and the transparency chunk's data, within the file.
    std::span<const std::uint8_t> Palette, Transparency;
    /// The bytes of the rows of all the passes, each row led by its filter's byte. Honest data inflates to
    /// just these.
    std::size_t InflatedSize = 0;
};
PngPixelData PixelDataOf(std::span<const std::uint8_t> file);

}  // namespace lanternfall
