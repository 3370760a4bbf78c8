#pragma once

#include "content/scenery/outlines.h"
#include "content/scenery/place.h"
#include "platform/graphics/material.h"

namespace lanternfall {

/// Sun shadows and lamp light, worked out once and painted onto the scenery.
///
/// Colours here are factors on what the renderer's own sun and sky give: white changes nothing.
class LightMap {
public:
    /// The texture holds the factors divided by this, so that lamps can brighten the ground.
    static constexpr float kRange = 4;
    /// A facet that glows more than this is left as it is.
    static constexpr float kSelfLit = 0.8f;

    LightMap(Patch extent, const Place& place);

    /// Ground takes shadows; everything casts them.
    void AddGround(const Facet& facet);
    void AddCaster(const Facet& facet);
    void AddLamp(const Prop::Lamp& lamp) { lamps_.push_back(lamp); }
    /// Darkens the ground around something that stands on it.
    void AddContact(Vector2 at, float radius) { contacts_.push_back({at.x, radius, at.y}); }

    Ref<Texture> Paint() const;
    Vector2 UvOf(Vector3 point) const;
    /// A bank that faces away from the sun would be darkened twice, by the renderer and by its own shadow.
    Facet Unshadowed(Facet ground) const;
    /// Gives a facet that is not ground its shadow and the light of `lamps`.
    void Light(Facet& facet, const std::vector<Prop::Lamp>& lamps) const;
    const std::vector<Prop::Lamp>& Lamps() const { return lamps_; }
    std::vector<Prop::Lamp> LampsNear(Vector3 point, float radius) const;

private:
    using Centimetres = std::int16_t;

    Vector2 TexelOf(Vector2 point) const { return (point - origin_) * density_; }
    Vector2 PointOf(int column, int row) const {
        return origin_ + Vector2{column + 0.5f, row + 0.5f} / density_;
    }
    /// Where the sun's ray through the point meets the height 0.
    Vector2 AlongSun(Vector3 point) const { return OnMap(point) - sunSlope_ * point.y; }
    void Raise(std::vector<Centimetres>& heights, std::array<Vector2, 3> points, Vector3 ys) const;
    bool IsShaded(Vector3 point) const;
    std::vector<std::uint8_t> Shade() const;
    Color Brightened(Color factor, const Prop::Lamp& lamp, float strength) const;
    template <class Visit>
    void ForTexelsNear(Vector2 centre, float radius, Visit visit) const;

    const Place& place_;
    Vector2 origin_;
    /// Texels a metre.
    float density_ = 0;
    int width_ = 0;
    int height_ = 0;
    Vector2 sunSlope_;
    /// One over the light on level ground.
    Color perDaylight_;
    /// The highest ground under each texel, and the highest thing on each ray of the sun.
    std::vector<Centimetres> ground_;
    std::vector<Centimetres> casters_;
    std::vector<Prop::Lamp> lamps_;
    /// The radius is in y.
    std::vector<Vector3> contacts_;
};

}  // namespace lanternfall
