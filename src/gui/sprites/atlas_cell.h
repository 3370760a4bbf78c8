#pragma once

namespace lanternfall {

/// A picture in an atlas, in texels. `Bottom` is the row of its lower edge, counted from the atlas's top.
struct AtlasCell {
    int Left = 0;
    int Bottom = 0;
    int Width = 0;
    int Height = 0;

    /// The cell that many places to the right in a strip of equal cells.
    constexpr AtlasCell Along(int places) const { return {Left + places * Width, Bottom, Width, Height}; }
};

}  // namespace lanternfall
