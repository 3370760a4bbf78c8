#pragma once

#include <array>

#include "host/graphics/gpu_texture.h"
#include "host/graphics/text_layout.h"

namespace lanternfall {

/// Keeps glyphs and small pictures in one texture, so that a screen full of them takes one call. Each is kept
/// for the size at which it is shown, which makes text crisp in any window.
///
/// A `Find` gives none when the atlas is full: draw what uses it, call `Clear` and ask again.
class ScreenAtlas {
public:
    struct Quad {
        /// In the window's pixels; empty for a blank.
        Rect Area;
        Rect Uv;
    };

    ScreenAtlas();

    std::optional<Quad> Find(const TextLayout::Letter& letter, int pixelsPerEm);
    /// Where the picture lies, made smaller by halves to suit the scale. It must be one that the atlas `Takes`.
    std::optional<Rect> Find(const Ref<const Texture>& picture, float pixelsPerTexel);
    static bool Takes(const Texture& picture, float pixelsPerTexel);

    void Clear();
    const GpuTexture& GetTexture() const { return texture_; }

private:
    static constexpr int kMostHalvings = 3;

    /// A picture's places, by how often it was halved.
    struct Copies {
        explicit Copies(const Texture& /*picture*/) {}

        std::array<std::optional<Rect>, kMostHalvings + 1> Uvs;
    };

    static int HalvingsFor(const Texture& picture, float pixelsPerTexel);
    /// Gives the texture coordinates of the image without its margin.
    std::optional<Rect> Add(const Image& image, int margin);

    GpuTexture texture_;
    /// The areas count from the pen.
    std::unordered_map<std::uint64_t, Quad> glyphs_;
    ResourceCache<Texture, Copies> pictures_;
    int shelfEnd_ = 0;
    int shelfBottom_ = 0;
    int shelfHeight_ = 0;
};

}  // namespace lanternfall
