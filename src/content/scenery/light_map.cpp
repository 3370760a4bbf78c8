/*
 * Works out shadows from two grids of heights that share one layout: the highest ground under each
 * texel, and the highest caster on each ray of the sun, filed where that ray meets the height 0. A
 * point is in shadow when the caster on its ray stands higher than the point does. Paint turns the
 * ground grid into a texture of shadow and lamp light, while Light asks the same caster grid about
 * a single facet and tints its colours. Casters, contacts and lamps therefore have to be added
 * before the results are asked for.
 */
#include "content/scenery/light_map.h"

#include <algorithm>

namespace lanternfall {
namespace {

// Marks a texel that nothing covers. Its negative also bounds the heights in Raise, so they stay
// within 320 m up or down and fit 16 bits.
constexpr std::int16_t kNothing = -32000;
constexpr float kPerMetre = 100;
constexpr float kBestDensity = 8;
constexpr float kMostTexels = 560000;
constexpr float kLongestSide = 2040;
// Without it a surface would shadow itself in stripes.
constexpr float kShadowBias = 0.17f;
constexpr float kLampPower = 0.8f;
constexpr float kContactShade = 150;

// One at the centre, a half at half the radius and zero at the rim; capping the ratio keeps it at
// zero further out.
float Falloff(float sqrDistance, float radius) {
    const float near = 1 - std::sqrt(std::min(1.0f, sqrDistance / (radius * radius)));
    return near * near * (3 - 2 * near);
}

/// A 1-4-6-4-1 blur between the texels that lie `step` apart.
void Soften(std::vector<std::uint8_t>& shade, std::size_t step) {
    // The sums read this copy, since texels already blurred would otherwise feed into the ones
    // after them.
    const std::vector<std::uint8_t> sharp = shade;
    const std::uint8_t* from = sharp.data();
    std::uint8_t* to = shade.data();
    // Two steps at either end stay unblurred, which keeps the outermost reads inside the array.
    for (std::size_t i = 2 * step, end = sharp.size(); i + 2 * step < end; ++i) {
        const unsigned sum =
            from[i - 2 * step] + from[i + 2 * step] + 4 * (from[i - step] + from[i + step]) + 6 * from[i];
        to[i] = static_cast<std::uint8_t>(sum / 16);
    }
}

PackedColor Stored(Color factor) { return factor.Shaded(1 / LightMap::kRange); }

Color Restored(PackedColor texel) {
    return Color{texel.r / 255.0f, texel.g / 255.0f, texel.b / 255.0f}.Shaded(LightMap::kRange);
}

}  // namespace

LightMap::LightMap(Patch extent, const Place& place) : place_(place), origin_(extent.Centre - extent.Size / 2) {
    const Vector2 size = extent.Size;
    // The tightest limit wins: a patch of 100 by 100 m gets sqrt(560000 / 10000), about 7.5 texels
    // a metre, and one of 300 by 10 m gets 2040 / 300 = 6.8.
    density_ = std::min(
        {kBestDensity, std::sqrt(kMostTexels / (size.x * size.y)), kLongestSide / std::max(size.x, size.y)});
    width_ = CeilToInt(size.x * density_);
    height_ = CeilToInt(size.y * density_);
    ground_.assign(static_cast<std::size_t>(width_) * height_, kNothing);
    casters_ = ground_;

    const Atmosphere& sky = place.Sky;
    // How far a ray moves across the map for each metre of height. The sun has to stand above the
    // horizon for this; ReadSky takes no height under 20 degrees.
    sunSlope_ = OnMap(sky.TowardSun) / sky.TowardSun.y;
    const Color sun = sky.Sun.Shaded(sky.TowardSun.y);
    // The floor of 0.1 keeps a dark place from multiplying lamp light more than tenfold.
    const auto over = [](float light) { return 1 / std::max(light, 0.1f); };
    perDaylight_ = {over(sun.r + sky.SkyFill.r), over(sun.g + sky.SkyFill.g), over(sun.b + sky.SkyFill.b)};
}

void LightMap::AddGround(const Facet& facet) {
    const auto& p = facet.Points;
    Raise(ground_, {OnMap(p[0]), OnMap(p[1]), OnMap(p[2])}, {p[0].y, p[1].y, p[2].y});
    AddCaster(facet);
}

// Points on one ray slide down to the same spot, so the highest one kept there is the one nearest
// to the sun.
void LightMap::AddCaster(const Facet& facet) {
    const auto& p = facet.Points;
    Raise(casters_, {AlongSun(p[0]), AlongSun(p[1]), AlongSun(p[2])}, {p[0].y, p[1].y, p[2].y});
}

void LightMap::Raise(std::vector<Centimetres>& heights, std::array<Vector2, 3> points, Vector3 ys) const {
    const Vector2 a = TexelOf(points[0]);
    const Vector2 b = TexelOf(points[1]);
    const Vector2 c = TexelOf(points[2]);
    const float area = Cross(c - a, b - a);
    // Only the fronts count: a solid's back covers the same texels, lower down.
    if (!(area > 1e-6f)) return;
    // Rounds to the first texel whose centre lies past the edge: 2.3 gives 2, centred on 2.5, and
    // 2.6 gives 3. Clamping before the cast leaves an empty range for a facet off the map.
    const auto index = [](float at, int count) {
        return static_cast<int>(std::clamp(at + 0.5f, 0.0f, static_cast<float>(count)));
    };
    const int left = index(std::min({a.x, b.x, c.x}), width_);
    const int right = index(std::max({a.x, b.x, c.x}), width_);
    const int top = index(std::max({a.y, b.y, c.y}), height_);
    const Vector3 perColumn{c.y - b.y, a.y - c.y, b.y - a.y};
    // The three weights add up to the area, so with that divided out here a dot product gives the
    // height in centimetres.
    ys = Max(Min(ys * kPerMetre, Vector3::One() * -kNothing), Vector3::One() * kNothing) / area;
    for (int row = index(std::min({a.y, b.y, c.y}), height_); row < top; ++row) {
        const Vector2 at{left + 0.5f, row + 0.5f};
        Vector3 weights{Cross(c - at, b - at), Cross(a - at, c - at), Cross(b - at, a - at)};
        for (int column = left; column < right; ++column, weights += perColumn) {
            Centimetres& height = heights[row * width_ + column];
            if (std::min({weights.x, weights.y, weights.z}) >= 0)
                height = std::max(height, static_cast<Centimetres>(Dot(weights, ys)));
        }
    }
}

bool LightMap::IsShaded(Vector3 point) const {
    const Vector2 texel = TexelOf(AlongSun(point));
    // Where the ray falls outside the grid nothing is known to block it, so the point counts as
    // lit.
    if (!(texel.x >= 0 && texel.y >= 0 && texel.x < width_ && texel.y < height_)) return false;
    return casters_[static_cast<int>(texel.y) * width_ + static_cast<int>(texel.x)] >
           (point.y + kShadowBias) * kPerMetre;
}

// Walks the square around the circle, clipped to the map; its corners get a strength of 0. A
// radius of 0 visits no texel, so Falloff never divides by it.
template <class Visit>
void LightMap::ForTexelsNear(Vector2 centre, float radius, Visit visit) const {
    const Vector2 low = TexelOf(centre - Vector2{radius, radius});
    const Vector2 high = TexelOf(centre + Vector2{radius, radius});
    for (int row = std::max(0, CeilToInt(low.y)); row < std::min(height_, CeilToInt(high.y)); ++row) {
        for (int column = std::max(0, CeilToInt(low.x)); column < std::min(width_, CeilToInt(high.x));
             ++column) {
            visit(row * width_ + column, Falloff((PointOf(column, row) - centre).SqrLength(), radius));
        }
    }
}

std::vector<std::uint8_t> LightMap::Shade() const {
    std::vector<std::uint8_t> shade(ground_.size());
    for (int row = 0, i = 0; row < height_; ++row) {
        for (int column = 0; column < width_; ++column, ++i) {
            if (ground_[i] > kNothing && IsShaded(AtHeight(PointOf(column, row), ground_[i] / kPerMetre)))
                shade[i] = 255;
        }
    }
    // Contacts go in before the blur, so that it softens their rims too. Halfway out one adds 2 *
    // 0.5 * 150 = 150; overlapping ones add up to 255 at most.
    for (const Vector3 contact : contacts_) {
        ForTexelsNear(OnMap(contact), contact.y, [&](int i, float near) {
            shade[i] = static_cast<std::uint8_t>(std::min(255.0f, shade[i] + 2 * near * kContactShade));
        });
    }
    Soften(shade, 1);
    Soften(shade, width_);
    return shade;
}

Color LightMap::Brightened(Color factor, const Prop::Lamp& lamp, float strength) const {
    // The renderer multiplies the factor by daylight, so dividing by daylight here keeps a lamp
    // equally strong in bright and dim places.
    const Color added = (lamp.Tint * perDaylight_).Shaded(strength * kLampPower);
    return {factor.r + added.r, factor.g + added.g, factor.b + added.b};
}

Ref<Texture> LightMap::Paint() const {
    auto texture = std::make_shared<Texture>();
    texture->Name = "LightMap";
    texture->Width = width_;
    texture->Height = height_;
    std::array<PackedColor, 256> shades;
    for (int i = 0; i < 256; ++i) shades[i] = Stored(Lerp(Color::White(), place_.Shadow, i / 255.0f));
    std::vector<PackedColor>& pixels = texture->Pixels;
    pixels.reserve(ground_.size());
    for (const std::uint8_t shade : Shade()) pixels.push_back(shades[shade]);
    // Lamps come after the shadows and add to them, so they light up shaded ground as well.
    for (const Prop::Lamp& lamp : lamps_) {
        ForTexelsNear(OnMap(lamp.At), lamp.Radius, [&](int i, float near) {
            // Full strength within half a radius of the lamp's height, none from one and a half:
            // with a radius of 4 m and ground 3 m below, 1.5 - 0.75 leaves 0.75.
            const float withinHeight =
                Clamp01(1.5f - std::abs(lamp.At.y - ground_[i] / kPerMetre) / lamp.Radius);
            pixels[i] = Stored(Brightened(Restored(pixels[i]), lamp, near * withinHeight));
        });
    }
    return texture;
}

Vector2 LightMap::UvOf(Vector3 point) const {
    const Vector2 texel = TexelOf(OnMap(point));
    return {texel.x / width_, texel.y / height_};
}

std::vector<Prop::Lamp> LightMap::LampsNear(Vector3 point, float radius) const {
    std::vector<Prop::Lamp> near;
    for (const Prop::Lamp& lamp : lamps_) {
        if (Distance(OnMap(lamp.At), OnMap(point)) < lamp.Radius + radius) near.push_back(lamp);
    }
    return near;
}

Facet LightMap::Unshadowed(Facet ground) const {
    if (Dot(ground.Normal(), place_.Sky.TowardSun) > 0) return ground;
    for (Color& color : ground.Colors) color = color.Shaded(1 / std::max(0.5f, place_.Shadow.g));
    return ground;
}

// Multiplies the colours in place, so a second call on the same facet would darken or brighten it
// again.
void LightMap::Light(Facet& facet, const std::vector<Prop::Lamp>& lamps) const {
    if (facet.Glow > kSelfLit) return;
    const Vector3 normal = facet.Normal();
    const float sunlit = Dot(normal, place_.Sky.TowardSun);
    // A long facet would flip as a whole, and only by its centre, so a shadow dims it by less than the ground.
    const bool shaded = sunlit > 0 && IsShaded(facet.Centre() + normal * 0.3f);
    const Color daylight = shaded ? Lerp(Color::White(), place_.Shadow, sunlit * 0.7f) : Color::White();
    for (int i = 0; i < 3; ++i) {
        Color factor = daylight;
        for (const Prop::Lamp& lamp : lamps) {
            const Vector3 toward = lamp.At - facet.Points[i];
            // Corners seen edge-on still get 0.35 of the light, which wraps it softly around a
            // shape.
            const float facing = Clamp01(0.35f + 0.65f * Dot(normal, toward.Normalized()));
            factor = Brightened(factor, lamp, Falloff(toward.SqrLength(), lamp.Radius) * facing);
        }
        facet.Colors[i] = facet.Colors[i] * factor;
    }
}

}  // namespace lanternfall
