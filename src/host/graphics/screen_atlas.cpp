#include "host/graphics/screen_atlas.h"

namespace lanternfall {
namespace {

/// The largest texture that every OpenGL ES 3 device has.
constexpr int kSide = 2048;
/// With larger ones, a single menu could fill the atlas, which would then be refilled in every frame.
constexpr int kLargestPicture = 320;
/// Small letters set on whole pixels look unevenly spaced, so they are kept at several shifts.
constexpr int kShiftsOfSmallText = 3;
constexpr int kSmallText = 36;

Image Halved(const Image& image) {
    Image half = Image::Filled(image.Width / 2, image.Height / 2, {});
    for (int y = 0; y < half.Height; ++y) {
        for (int x = 0; x < half.Width; ++x) {
            const PackedColor* low = &image.At(2 * x, 2 * y);
            const PackedColor* high = low + image.Width;
            for (const auto channel : {&PackedColor::r, &PackedColor::g, &PackedColor::b, &PackedColor::a}) {
                half.At(x, y).*channel =
                    (low[0].*channel + low[1].*channel + high[0].*channel + high[1].*channel + 2) / 4;
            }
        }
    }
    return half;
}

/// Repeats the outermost texels once, so that filtering at the edge does not reach the next picture.
Image WithMargin(const Image& image) {
    Image wider = Image::Filled(image.Width + 2, image.Height + 2, {});
    for (int y = 0; y < wider.Height; ++y) {
        for (int x = 0; x < wider.Width; ++x) {
            wider.At(x, y) =
                image.At(std::clamp(x - 1, 0, image.Width - 1), std::clamp(y - 1, 0, image.Height - 1));
        }
    }
    return wider;
}

}  // namespace

ScreenAtlas::ScreenAtlas() : texture_(kSide, kSide) {}

std::optional<ScreenAtlas::Quad> ScreenAtlas::Find(const TextLayout::Letter& letter, int pixelsPerEm) {
    const float shifts = pixelsPerEm <= kSmallText ? kShiftsOfSmallText : 1;
    const float steps = std::round(letter.Pen.x * shifts);
    const float x = std::floor(steps / shifts);
    const int shift = static_cast<int>(steps - x * shifts);
    std::uint64_t key = 0;
    for (const int part : {letter.Face->Id(), letter.Glyph, pixelsPerEm, shift}) key = key << 16 | part;

    auto found = glyphs_.find(key);
    if (found == glyphs_.end()) {
        const Typeface::Bitmap bitmap = letter.Face->Rasterize(letter.Glyph, pixelsPerEm, shift / shifts);
        // Drawn texel for pixel, a glyph needs no margin.
        const std::optional<Rect> uv = Add(bitmap.Image, 0);
        if (!uv) return std::nullopt;
        const Rect area{static_cast<float>(bitmap.Left), static_cast<float>(bitmap.Bottom), uv->Width * kSide,
                        uv->Height * kSide};
        found = glyphs_.emplace(key, Quad{area, *uv}).first;
    }
    Quad quad = found->second;
    quad.Area.x += x;
    quad.Area.y += std::round(letter.Pen.y);
    return quad;
}

std::optional<Rect> ScreenAtlas::Find(const Ref<const Texture>& picture, float pixelsPerTexel) {
    const int halvings = HalvingsFor(*picture, pixelsPerTexel);
    std::optional<Rect>& uv = pictures_.Get(picture).Uvs[halvings];
    if (uv) return uv;
    Image image = DecodePremultiplied(*picture);
    for (int i = 0; i < halvings && std::min(image.Width, image.Height) > 1; ++i) image = Halved(image);
    return uv = Add(WithMargin(image), 1);
}

bool ScreenAtlas::Takes(const Texture& picture, float pixelsPerTexel) {
    return std::max(picture.Width, picture.Height) >> HalvingsFor(picture, pixelsPerTexel) <= kLargestPicture;
}

// Filtering shrinks a picture to nearly half its size without harm. An odd size would lose a row when halved.
int ScreenAtlas::HalvingsFor(const Texture& picture, float pixelsPerTexel) {
    constexpr float kSmallestScale = 0.53f;
    int halvings = 0;
    while (halvings < kMostHalvings && pixelsPerTexel * (1 << halvings) < kSmallestScale &&
           (picture.Width | picture.Height) % (2 << halvings) == 0) {
        ++halvings;
    }
    return halvings;
}

void ScreenAtlas::Clear() {
    glyphs_.clear();
    pictures_ = {};
    shelfEnd_ = shelfBottom_ = shelfHeight_ = 0;
}

std::optional<Rect> ScreenAtlas::Add(const Image& image, int margin) {
    if (image.Pixels.empty() || std::max(image.Width, image.Height) > kSide) return Rect{};
    if (shelfEnd_ + image.Width > kSide) {
        shelfBottom_ += shelfHeight_;
        shelfEnd_ = shelfHeight_ = 0;
    }
    if (shelfBottom_ + image.Height > kSide) return std::nullopt;
    texture_.Paste(image, shelfEnd_, shelfBottom_);
    constexpr float kTexel = 1.0f / kSide;
    const Rect uv{(shelfEnd_ + margin) * kTexel, (shelfBottom_ + margin) * kTexel,
                  (image.Width - 2 * margin) * kTexel, (image.Height - 2 * margin) * kTexel};
    shelfEnd_ += image.Width + 1;
    shelfHeight_ = std::max(shelfHeight_, image.Height + 1);
    return uv;
}

}  // namespace lanternfall
