#pragma once

#include "host/graphics/pipeline.h"
#include "host/graphics/screen_atlas.h"
#include "host/letterbox.h"

namespace lanternfall {

using TextureCache = ResourceCache<Texture, GpuTexture>;

/// Draws the flat part of a frame, pictures and texts, as one mesh of quads. The layout's fonts outlive it.
class ScreenPainter {
public:
    ScreenPainter(Pipeline& pipeline, TextureCache& textures, TextLayout& layout)
        : pipeline_(pipeline), textures_(textures), layout_(layout) {}

    void Paint(const DrawList& list, const Letterbox& box);

private:
    /// Triangles in a row that share a texture, and so a call.
    struct Batch {
        const GpuTexture* Texture = nullptr;
        int TriangleCount = 0;
    };

    void AddPicture(const ScreenDraw& draw, const Rect& area);
    void AddText(const ScreenDraw& draw);
    void AddLetters(Vector2 offset, Color tint);
    /// Makes room in the atlas when it is full.
    template <class... Query>
    auto FindInAtlas(const Query&... query);
    void AddQuad(const Rect& area, const Rect& uv, PackedColor tint, const GpuTexture* texture);
    void Flush();

    Pipeline& pipeline_;
    TextureCache& textures_;
    TextLayout& layout_;
    ScreenAtlas atlas_;
    std::vector<Batch> batches_;
    Mesh mesh_;
    GpuMesh gpuMesh_{mesh_};
};

}  // namespace lanternfall
