/*
 * Reads a font file and answers for its glyphs, advances, kerning and bitmaps. The constructor
 * sets emsPerUnit_ only after the file has passed its check, and the other methods look at that
 * scale before they touch info_, so a damaged font yields empty results. Find and Kerning remember
 * every answer, while Rasterize draws anew on each call and leaves keeping the result to its
 * caller.
 */
#include "host/graphics/typeface.h"

#include <cmath>

#include "host/graphics/font_check.h"
#include "platform/asset_files.h"
#include "platform/log.h"
#include "platform/ui/font.h"

namespace lanternfall {
namespace {

struct Box {
    float Left, Bottom, Right, Top;
};

/// The box around the outline's points, control points included, in font units.
Box Extent(std::span<const stbtt_vertex> outline) {
    // The outline must have at least one point. A quadratic curve stays within the triangle of its
    // ends and its control point, so the box is never too small, though it may be larger than the
    // ink.
    const float x = outline[0].x;
    const float y = outline[0].y;
    Box box{x, y, x, y};
    const auto take = [&](float x, float y) {
        box = {std::min(box.Left, x), std::min(box.Bottom, y), std::max(box.Right, x), std::max(box.Top, y)};
    };
    for (const stbtt_vertex& vertex : outline) {
        take(vertex.x, vertex.y);
        if (vertex.type == STBTT_vcurve) take(vertex.cx, vertex.cy);
    }
    return box;
}

}  // namespace

Typeface::Typeface(const Font& font) {
    AssetBytes read = ReadAsset(font.File, AssetKind::Font);
    // info_ keeps pointing into these bytes, so file_ must not change while the typeface lives.
    file_ = std::move(read.Bytes);
    if (!read.Fault.empty()) {
        Log::Error(font.File + ": " + read.Fault);
    } else if (IsWholeTrueTypeFont(file_) && stbtt_InitFont(&info_, file_.data(), 0)) {
        // For a font with 2048 units to the em this is 1 / 2048, and an advance of 1024 units
        // becomes 0.5 em.
        emsPerUnit_ = stbtt_ScaleForMappingEmToPixels(&info_, 1);
    } else {
        Log::Error(font.File + ": expected a whole TrueType font");
    }
}

Typeface::Glyph Typeface::Find(char32_t character) {
    const auto [entry, isNew] = glyphs_.try_emplace(character);
    if (isNew && emsPerUnit_ > 0) {
        // The character map may name any glyph; one that the font lacks would be looked for beyond its metrics.
        int index = stbtt_FindGlyphIndex(&info_, static_cast<int>(character));
        if (index < 0 || index >= info_.numGlyphs) index = 0;
        int advance = 0;
        stbtt_GetGlyphHMetrics(&info_, index, &advance, nullptr);
        entry->second = {index, advance * emsPerUnit_};
    }
    return entry->second;
}

float Typeface::Kerning(int leftGlyph, int rightGlyph) {
    // TrueType glyph numbers fit 16 bits, so a pair makes one key: 3 before 5 is 0x00030005. The
    // order matters.
    const auto [entry, isNew] = kernings_.try_emplace(static_cast<std::uint32_t>(leftGlyph) << 16 | rightGlyph);
    if (isNew && emsPerUnit_ > 0) {
        entry->second = stbtt_GetGlyphKernAdvance(&info_, leftGlyph, rightGlyph) * emsPerUnit_;
    }
    return entry->second;
}

// The bitmap's box is that of the outline itself, not the one written beside it in the file, so that no
// damaged file can make the outline overflow it.
Typeface::Bitmap Typeface::Rasterize(int glyph, int pixelsPerEm, float shift) const {
    if (emsPerUnit_ <= 0) return {};
    const float scale = emsPerUnit_ * static_cast<float>(pixelsPerEm);
    stbtt_vertex* vertices = nullptr;
    const int count = stbtt_GetGlyphShape(&info_, glyph, &vertices);
    if (count <= 0) return {};
    const Box box = Extent({vertices, static_cast<std::size_t>(count)});
    // Edges are rounded outward, and y is negated because stb counts rows downward. An outline
    // from -2.1 to 7.3 gets top -8 and height 3 + 8 = 11, so Bottom becomes 8 - 11 = -3.
    const int left = static_cast<int>(std::floor(box.Left * scale + shift));
    const int top = static_cast<int>(std::floor(-box.Top * scale));
    const int width = static_cast<int>(std::ceil(box.Right * scale + shift)) - left;
    const int height = static_cast<int>(std::ceil(-box.Bottom * scale)) - top;
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(width) * height);
    stbtt__bitmap target{width, height, width, coverage.data()};
    stbtt_Rasterize(&target, 0.35f, vertices, count, scale, scale, shift, 0, left, top, 1, nullptr);
    stbtt_FreeShape(&info_, vertices);
    Bitmap bitmap{Image::Filled(width, height, {}), left, -top - height};
    for (int i = 0; i < width * height; ++i) {
        // The coverage starts with the top row and the image with the bottom one, so the rows are
        // turned over.
        PackedColor& pixel = bitmap.Image.At(i % width, height - 1 - i / width);
        pixel.r = pixel.g = pixel.b = pixel.a = coverage[i];
    }
    return bitmap;
}

}  // namespace lanternfall
