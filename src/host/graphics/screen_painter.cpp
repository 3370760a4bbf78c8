#include "host/graphics/screen_painter.h"

namespace lanternfall {
namespace {

/// In ems: how far a shadow falls, and how far it and the tails of letters may reach out of their area.
constexpr float kShadowOffset = 0.05f;
constexpr float kOverhang = 0.2f;

CameraPass PixelPass(PixelSize size) {
    CameraPass pass;
    pass.ViewProjection.m[0] = 2.0f / size.Width;
    pass.ViewProjection.m[5] = 2.0f / size.Height;
    pass.ViewProjection.m[12] = pass.ViewProjection.m[13] = -1;
    return pass;
}

bool Overlap(const Rect& a, const Rect& b) {
    const Vector2 apart = a.Center() - b.Center();
    return std::abs(apart.x) * 2 < std::abs(a.Width) + std::abs(b.Width) &&
           std::abs(apart.y) * 2 < std::abs(a.Height) + std::abs(b.Height);
}

Rect Pinned(Rect uv, const Texture& texture) {
    float right = uv.x + uv.Width;
    float top = uv.y + uv.Height;
    PinSingleTexel(uv.x, right, texture.Width);
    PinSingleTexel(uv.y, top, texture.Height);
    return {uv.x, uv.y, right - uv.x, top - uv.y};
}

}  // namespace

void ScreenPainter::Paint(const DrawList& list, const Letterbox& box) {
    layout_.DropDeadFonts();
    pipeline_.BeginPass(PixelPass(box.Picture));
    const float x = static_cast<float>(box.Picture.Width) / box.Screen.Width;
    const float y = static_cast<float>(box.Picture.Height) / box.Screen.Height;
    for (const ScreenDraw& draw : list.Screen) {
        if (draw.Tint.a <= 0) continue;
        const Rect area{draw.Area.x * x, draw.Area.y * y, draw.Area.Width * x, draw.Area.Height * y};
        if (draw.TextLength == 0) {
            AddPicture(draw, area);
        } else {
            layout_.Set(list.TextOf(draw), draw, area, draw.FontSize * y);
            AddText(draw, area);
        }
    }
    Flush();
}

void ScreenPainter::AddPicture(const ScreenDraw& draw, const Rect& area) {
    if (!draw.Picture) return AddQuad({area, {}, draw.Tint, BatchFor(nullptr, area)});
    AddQuad({area, Pinned(draw.Uv, *draw.Picture), draw.Tint, BatchFor(&textures_.Get(draw.Picture), area)});
}

void ScreenPainter::AddText(const ScreenDraw& draw, const Rect& area) {
    const float margin = layout_.PixelsPerEm() * kOverhang;
    const Rect reach{area.x - margin, area.y - margin, area.Width + 2 * margin, area.Height + 2 * margin};
    const float drop = std::max(1.0f, std::round(layout_.PixelsPerEm() * kShadowOffset));
    if (draw.Shadow.a > 0) AddLetters(reach, {drop, -drop}, draw.Shadow);
    AddLetters(reach, {}, draw.Tint);
}

void ScreenPainter::AddLetters(const Rect& area, Vector2 offset, Color tint) {
    std::size_t batch = BatchFor(&glyphs_.GetTexture(), area);
    for (TextLayout::Letter letter : layout_.Letters()) {
        letter.Pen += offset;
        std::optional<GlyphAtlas::Quad> glyph = glyphs_.Find(letter, layout_.PixelsPerEm());
        if (!glyph) {
            Flush();
            glyphs_.Clear();
            batch = BatchFor(&glyphs_.GetTexture(), area);
            glyph = glyphs_.Find(letter, layout_.PixelsPerEm());
        }
        if (glyph && glyph->Area.Width > 0) AddQuad({glyph->Area, glyph->Uv, tint, batch});
    }
}

// Joins an earlier batch of the texture unless that would put it under something that it should cover. A row
// of labelled buttons thus takes two calls, not two for each.
std::size_t ScreenPainter::BatchFor(const GpuTexture* texture, const Rect& area) {
    std::size_t batch = 0;
    for (const Patch& patch : patches_) {
        if (patch.Batch > batch && Overlap(patch.Area, area)) batch = patch.Batch;
    }
    while (batch < batches_.size() && batches_[batch].Texture != texture) ++batch;
    if (batch == batches_.size()) batches_.push_back({texture});
    patches_.push_back({area, batch});
    return batch;
}

void ScreenPainter::AddQuad(const Quad& quad) {
    quads_.push_back(quad);
    ++batches_[quad.Batch].QuadCount;
}

void ScreenPainter::BuildMesh() {
    constexpr Vector2 kCorners[] = {{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}};
    mesh_.Clear();
    for (std::size_t batch = 0; batch < batches_.size(); ++batch) {
        for (const Quad& quad : quads_) {
            if (quad.Batch != batch) continue;
            for (const auto [x, y] : kCorners) {
                mesh_.Positions.push_back(
                    {quad.Area.x + quad.Area.Width * x, quad.Area.y + quad.Area.Height * y});
                mesh_.Uvs.push_back({quad.Uv.x + quad.Uv.Width * x, quad.Uv.y + quad.Uv.Height * y});
                mesh_.Colors.push_back(quad.Tint);
            }
        }
    }
}

void ScreenPainter::Flush() {
    const Surface flat{
        .Blend = BlendMode::Alpha, .Depth = DepthMode::Off, .Lit = false, .Fogged = false, .TwoSided = true};
    BuildMesh();
    gpuMesh_.Bind();
    int first = 0;
    for (const Batch& batch : batches_) {
        if (batch.QuadCount > 0) pipeline_.Draw({gpuMesh_, first, batch.QuadCount * 2, flat, batch.Texture});
        first += batch.QuadCount * 2;
    }
    batches_.clear();
    quads_.clear();
    patches_.clear();
}

}  // namespace lanternfall
