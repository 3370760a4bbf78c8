/*
 * Draws a glyph the first time it is asked for at a size and shift, packs it into the texture and
 * remembers its quad by a key. Glyphs fill a shelf from left to right, and a new shelf starts
 * above the tallest glyph of the last. `Find` moves the remembered quad to the letter's pen.
 */
#include "host/graphics/glyph_atlas.h"

namespace lanternfall {
namespace {

constexpr int kWidth = 2048;
constexpr int kHeight = 1024;
/// Small letters set on whole pixels look unevenly spaced, so they are kept at several shifts.
constexpr int kShiftsOfSmallText = 3;
constexpr int kSmallText = 36;

}  // namespace

GlyphAtlas::GlyphAtlas() : texture_(kWidth, kHeight) {}

std::optional<GlyphAtlas::Quad> GlyphAtlas::Find(const TextLayout::Letter& letter, int pixelsPerEm) {
    const float shifts = pixelsPerEm <= kSmallText ? kShiftsOfSmallText : 1;
    // Splits the pen into a whole pixel and a shift. For small text at 10.4, the steps are
    // round(31.2) = 31, the pixel is 10 and the shift 1, so the glyph is drawn a third of a pixel
    // to the right.
    const float steps = std::round(letter.Pen.x * shifts);
    const float x = std::floor(steps / shifts);
    const int shift = static_cast<int>(steps - x * shifts);
    std::uint64_t key = 0;
    // Each part has 16 bits of the key to itself.
    for (const int part : {letter.Face->Id(), letter.Glyph, pixelsPerEm, shift}) key = key << 16 | part;

    auto found = quads_.find(key);
    if (found == quads_.end()) {
        const std::optional<Quad> added =
            Add(letter.Face->Rasterize(letter.Glyph, pixelsPerEm, shift / shifts));
        if (!added) return std::nullopt;
        found = quads_.emplace(key, *added).first;
    }
    Quad quad = found->second;
    quad.Area.x += x;
    quad.Area.y += std::round(letter.Pen.y);
    return quad;
}

// The old texels may stay: glyphs are drawn texel for pixel, so none reads its neighbours.
void GlyphAtlas::Clear() {
    quads_.clear();
    shelfEnd_ = shelfBottom_ = shelfHeight_ = 0;
}

std::optional<GlyphAtlas::Quad> GlyphAtlas::Add(const Typeface::Bitmap& bitmap) {
    const Image& image = bitmap.Image;
    // The empty quad is remembered like any other, so a space is not rasterized again.
    if (image.Pixels.empty() || image.Width > kWidth) return Quad{};
    if (shelfEnd_ + image.Width > kWidth) {
        shelfBottom_ += shelfHeight_;
        shelfEnd_ = shelfHeight_ = 0;
    }
    if (shelfBottom_ + image.Height > kHeight) return std::nullopt;
    texture_.Paste(image, shelfEnd_, shelfBottom_);
    const float width = image.Width, height = image.Height, left = shelfEnd_, bottom = shelfBottom_;
    // Leaves one free texel beside and above each glyph.
    shelfEnd_ += image.Width + 1;
    shelfHeight_ = std::max(shelfHeight_, image.Height + 1);
    return Quad{{static_cast<float>(bitmap.Left), static_cast<float>(bitmap.Bottom), width, height},
                {left / kWidth, bottom / kHeight, width / kWidth, height / kHeight}};
}

}  // namespace lanternfall
