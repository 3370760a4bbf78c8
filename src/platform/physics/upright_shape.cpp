#include "platform/physics/upright_shape.h"

namespace lanternfall {
namespace {

/// Feet this far past an edge still stand, so that the seam between two slabs is no hole.
constexpr float kEdgeMargin = 0.05f;
/// A body left exactly against a wall must not count as pressing on it.
constexpr float kMinPush = 1e-4f;

/// The stretch of a ray that lies behind every plane given so far.
struct RaySpan {
    Ray Local;
    float Enter = -std::numeric_limits<float>::infinity();
    float Leave = std::numeric_limits<float>::infinity();

    void Clip(Vector3 normal, float offset) {
        const float approach = Dot(normal, Local.Direction);
        const float gap = offset - Dot(normal, Local.Origin);
        if (approach < 0) Enter = std::max(Enter, gap / approach);
        if (approach > 0) Leave = std::min(Leave, gap / approach);
        if (approach == 0 && gap < 0) Leave = -1;
    }
};

}  // namespace

Vector3 UprightShape::Reach() const {
    const float sine = std::abs(Sine);
    const float cosine = std::abs(Cosine);
    return {Half.x * cosine + Half.z * sine + kEdgeMargin, Half.y,
            Half.x * sine + Half.z * cosine + kEdgeMargin};
}

float UprightShape::TopAt(float localZ) const {
    if (Kind != Volume::Shape::Ramp || Half.z <= 0) return Center.y + Half.y;
    return Center.y + Half.y * std::clamp(localZ / Half.z, -1.0f, 1.0f);
}

bool UprightShape::Overlaps(const Cylinder& body) const {
    const Vector3 local = ToLocal(body.Feet);
    const float above = std::max({0.0f, local.y, -local.y - body.Height});
    if (Kind != Volume::Shape::Sphere) {
        return above <= Half.y && Outside(local).SqrLength() < body.Radius * body.Radius;
    }
    const float beside = std::max(0.0f, local.Flat().Length() - body.Radius);
    return above * above + beside * beside < Half.x * Half.x;
}

std::optional<float> UprightShape::Support(Vector3 feet) const {
    const Vector3 local = ToLocal(feet);
    if (std::abs(local.x) > Half.x + kEdgeMargin || std::abs(local.z) > Half.z + kEdgeMargin) return {};
    const float top = TopAt(local.z);
    if (top > feet.y + kStepHeight) return {};
    return top;
}

std::optional<Vector3> UprightShape::PushOut(const Cylinder& body) const {
    const Vector3 local = ToLocal(body.Feet);
    if (TopAt(local.z) <= body.Feet.y + kStepHeight || Center.y - Half.y >= body.Feet.y + body.Height)
        return {};
    const Vector3 outside = Outside(local);
    const float distance = outside.Length();
    if (distance > body.Radius - kMinPush) return {};
    if (distance > kMinDirectionLength) return ToWorldDirection(outside * (body.Radius / distance - 1));

    const Vector3 depth = Half - Abs(local);
    if (depth.x < depth.z) return ToWorldDirection({std::copysign(depth.x + body.Radius, local.x), 0, 0});
    return ToWorldDirection({0, 0, std::copysign(depth.z + body.Radius, local.z)});
}

std::optional<float> UprightShape::Intersect(const Ray& ray) const {
    RaySpan span{{ToLocal(ray.Origin), ToLocalDirection(ray.Direction)}};
    for (const Vector3 axis : {Vector3::Right(), Vector3::Up(), Vector3::Forward()}) {
        // Feet stand on a margin around the footprint, so a ray down from them must find it too.
        const float extent = Dot(axis, Half) + (ray.Direction.Flat().IsZero() && axis.y == 0 ? kEdgeMargin : 0);
        span.Clip(axis, extent);
        span.Clip(-axis, extent);
    }
    if (Kind == Volume::Shape::Ramp) span.Clip({0, Half.z, -Half.y}, 0);
    if (span.Enter > span.Leave || span.Enter < -kSkin || span.Leave < 0) return {};
    return std::max(span.Enter, 0.0f);
}

}  // namespace lanternfall
