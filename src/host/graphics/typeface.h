#pragma once

#include <stb/stb_truetype.h>

#include <unordered_map>

#include "host/graphics/image.h"

namespace lanternfall {

class Font;

/// The outlines and measures of one font file. Measures are in ems.
class Typeface {
public:
    struct Glyph {
        /// 0 for a character that the font lacks.
        int Index = 0;
        float Advance = 0;
    };
    struct Bitmap {
        /// White, multiplied by its coverage.
        struct Image Image;
        /// From the pen to the lower-left corner.
        int Left = 0;
        int Bottom = 0;
    };

    /// A file that is no font is a logged error and has no glyphs.
    explicit Typeface(const Font& font);
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    /// Never used twice, unlike an address.
    int Id() const { return id_; }
    Glyph Find(char32_t character);
    float Kerning(int leftGlyph, int rightGlyph);
    /// `shift` is the fraction of a pixel by which the pen stands to the right.
    Bitmap Rasterize(int glyph, int pixelsPerEm, float shift) const;

private:
    static inline int count_ = 0;

    int id_ = ++count_;
    std::vector<std::uint8_t> file_;
    stbtt_fontinfo info_{};
    /// 0 for a damaged file.
    float emsPerUnit_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<std::uint32_t, float> kernings_;
};

}  // namespace lanternfall
