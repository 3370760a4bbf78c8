/*
 * Turns a draw list into one mesh of coloured quads and sends it off in runs that share a texture.
 * Paint scales each draw from the screen to the picture's pixels and hands it to AddPicture or
 * AddText, which look up places in the atlas and end in AddQuad. Quads wait in mesh_ and batches_
 * until Flush draws and empties both, at the end of Paint or earlier when the atlas is full. Quads
 * are kept in list order, so later ones cover earlier ones.
 */
#include "host/graphics/screen_painter.h"

namespace lanternfall {
namespace {

constexpr float kShadowEms = 0.05f;

CameraPass PixelPass(PixelSize size) {
    CameraPass pass;
    pass.ViewProjection.m[0] = 2.0f / size.Width;
    pass.ViewProjection.m[5] = 2.0f / size.Height;
    pass.ViewProjection.m[12] = pass.ViewProjection.m[13] = -1;
    return pass;
}

float PixelsPerTexel(float pixels, float texels) { return std::abs(pixels) / std::max(std::abs(texels), 1.0f); }

// PinSingleTexel works on the two edges of an axis, so the size is taken anew from the edges that
// it leaves.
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
        // This also skips the shadow of a text whose own tint is clear.
        if (draw.Tint.a <= 0) continue;
        const Rect area{draw.Area.x * x, draw.Area.y * y, draw.Area.Width * x, draw.Area.Height * y};
        if (draw.TextLength == 0) {
            AddPicture(draw, area);
        } else {
            layout_.Set(list.TextOf(draw), draw, area, draw.FontSize * y);
            AddText(draw);
        }
    }
    Flush();
}

// Waiting quads still point at places in the atlas, so they must be drawn before Clear gives those
// places away. The second Find is not checked: whatever is asked for must fit into an empty atlas.
template <class... Query>
auto ScreenPainter::FindInAtlas(const Query&... query) {
    if (const auto found = atlas_.Find(query...)) return *found;
    Flush();
    atlas_.Clear();
    return *atlas_.Find(query...);
}

void ScreenPainter::AddPicture(const ScreenDraw& draw, const Rect& area) {
    if (!draw.Picture) return AddQuad(area, {}, draw.Tint, nullptr);
    const Texture& picture = *draw.Picture;
    const Rect uv = Pinned(draw.Uv, picture);
    // The axis shown larger decides, so neither loses detail: 100 texels on 50 pixels across and
    // on 100 pixels upward give max(0.5, 1) = 1.
    const float scale = std::max(PixelsPerTexel(area.Width, uv.Width * picture.Width),
                                 PixelsPerTexel(area.Height, uv.Height * picture.Height));
    if (!ScreenAtlas::Takes(picture, scale)) return AddQuad(area, uv, draw.Tint, &textures_.Get(draw.Picture));
    const Rect cell = FindInAtlas(draw.Picture, scale);
    const Rect inCell{cell.x + uv.x * cell.Width, cell.y + uv.y * cell.Height, uv.Width * cell.Width,
                      uv.Height * cell.Height};
    AddQuad(area, inCell, draw.Tint, &atlas_.GetTexture());
}

void ScreenPainter::AddText(const ScreenDraw& draw) {
    // At 40 pixels per em the shadow falls 2 pixels, and small text still gets a whole one. It is
    // added first, so that the letters cover it.
    const float drop = std::max(1.0f, std::round(layout_.PixelsPerEm() * kShadowEms));
    if (draw.Shadow.a > 0) AddLetters({drop, -drop}, draw.Shadow);
    AddLetters({}, draw.Tint);
}

void ScreenPainter::AddLetters(Vector2 offset, Color tint) {
    for (TextLayout::Letter letter : layout_.Letters()) {
        letter.Pen += offset;
        const ScreenAtlas::Quad glyph = FindInAtlas(letter, layout_.PixelsPerEm());
        if (glyph.Area.Width > 0) AddQuad(glyph.Area, glyph.Uv, tint, &atlas_.GetTexture());
    }
}

void ScreenPainter::AddQuad(const Rect& area, const Rect& uv, PackedColor tint, const GpuTexture* texture) {
    constexpr Vector2 kCorners[] = {{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}};
    for (const auto [x, y] : kCorners) {
        mesh_.Positions.push_back({area.x + area.Width * x, area.y + area.Height * y});
        mesh_.Uvs.push_back({uv.x + uv.Width * x, uv.y + uv.Height * y});
        mesh_.Colors.push_back(tint);
    }
    // Only the last batch may grow, which keeps the order: textures A, B, A make three batches.
    if (batches_.empty() || batches_.back().Texture != texture) batches_.push_back({texture});
    batches_.back().TriangleCount += 2;
}

void ScreenPainter::Flush() {
    const Surface flat{
        .Blend = BlendMode::Alpha, .Depth = DepthMode::Off, .Lit = false, .Fogged = false, .TwoSided = true};
    gpuMesh_.Bind();
    int first = 0;
    for (const Batch& batch : batches_) {
        pipeline_.Draw({gpuMesh_, first, batch.TriangleCount, flat, batch.Texture});
        first += batch.TriangleCount;
    }
    batches_.clear();
    mesh_.Clear();
}

}  // namespace lanternfall
