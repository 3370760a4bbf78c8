#pragma once

#include "host/graphics/gpu_texture.h"
#include "host/graphics/text_layout.h"

namespace lanternfall {

/// Keeps glyphs in one texture, each drawn at the very size at which it is shown, so that text is crisp in
/// any window.
class GlyphAtlas {
public:
    struct Quad {
        /// In the window's pixels; empty for a blank.
        Rect Area;
        Rect Uv;
    };

    GlyphAtlas();

    /// None when the atlas is full: draw what uses it, call `Clear` and ask again.
    std::optional<Quad> Find(const TextLayout::Letter& letter, int pixelsPerEm);
    void Clear();
    const GpuTexture& GetTexture() const { return texture_; }

private:
    std::optional<Quad> Add(const Typeface::Bitmap& bitmap);

    GpuTexture texture_;
    /// The areas count from the pen.
    std::unordered_map<std::uint64_t, Quad> quads_;
    int shelfEnd_ = 0;
    int shelfBottom_ = 0;
    int shelfHeight_ = 0;
};

}  // namespace lanternfall
