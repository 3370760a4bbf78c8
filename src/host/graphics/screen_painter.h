#pragma once

#include "host/graphics/glyph_atlas.h"
#include "host/graphics/pipeline.h"
#include "host/letterbox.h"

namespace lanternfall {

using TextureCache = ResourceCache<Texture, GpuTexture>;

/// Draws the flat part of a frame, pictures and texts, as one mesh of quads.
class ScreenPainter {
public:
    ScreenPainter(Pipeline& pipeline, TextureCache& textures) : pipeline_(pipeline), textures_(textures) {}

    void Paint(const DrawList& list, const Letterbox& box);

private:
    /// Quads of one texture that go out in one call.
    struct Batch {
        const GpuTexture* Texture = nullptr;
        int QuadCount = 0;
    };
    struct Quad {
        Rect Area;
        Rect Uv;
        PackedColor Tint;
        std::size_t Batch = 0;
    };
    /// The room that a picture or a whole text takes in its batch.
    struct Patch {
        Rect Area;
        std::size_t Batch = 0;
    };

    void AddPicture(const ScreenDraw& draw, const Rect& area);
    void AddText(const ScreenDraw& draw, const Rect& area);
    void AddLetters(const Rect& area, Vector2 offset, Color tint);
    std::size_t BatchFor(const GpuTexture* texture, const Rect& area);
    void AddQuad(const Quad& quad);
    void BuildMesh();
    void Flush();

    Pipeline& pipeline_;
    TextureCache& textures_;
    TextLayout layout_;
    GlyphAtlas glyphs_;
    std::vector<Batch> batches_;
    std::vector<Quad> quads_;
    std::vector<Patch> patches_;
    Mesh mesh_;
    GpuMesh gpuMesh_{mesh_};
};

}  // namespace lanternfall
