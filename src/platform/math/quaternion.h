#pragma once

#include "platform/math/vector.h"

namespace lanternfall {

/// A rotation; the default is none. Angles are in degrees, and a positive yaw turns forward toward right.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static Quaternion AngleAxis(float degrees, Vector3 axis);
    static Quaternion FromYaw(float degrees) { return AngleAxis(degrees, Vector3::Up()); }
    /// Turns about z, then x, then y. A positive x pitches forward down.
    static Quaternion Euler(Vector3 degrees);
    /// Points the forward axis along `forward`; a zero vector gives no rotation.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    /// The shortest turn that takes one direction to the other.
    static Quaternion FromTo(Vector3 from, Vector3 to);

    /// The heading of the forward axis about world up.
    float Yaw() const;
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion Normalized() const {
        const float length = std::sqrt(x * x + y * y + z * z + w * w);
        if (length < kMinDirectionLength) return {};
        const float s = 1 / length;
        return {x * s, y * s, z * s, w * s};
    }

    constexpr Quaternion operator*(Quaternion q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    constexpr Vector3 operator*(Vector3 v) const {
        const Vector3 axis{x, y, z};
        const Vector3 twice = Cross(axis, v) * 2;
        return v + twice * w + Cross(axis, twice);
    }
};

constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

/// Rotations are equal when rounding alone could explain their difference.
inline bool operator==(Quaternion a, Quaternion b) { return std::abs(Dot(a, b)) > 1 - 1e-6f; }

/// The normalised linear blend along the shorter way; the factor is clamped.
inline Quaternion Lerp(Quaternion from, Quaternion to, float factor) {
    const float keep = 1 - Clamp01(factor);
    const float take = Dot(from, to) < 0 ? keep - 1 : 1 - keep;
    return Quaternion{from.x * keep + to.x * take, from.y * keep + to.y * take, from.z * keep + to.z * take,
                      from.w * keep + to.w * take}
        .Normalized();
}

/// The spherical blend along the shorter way; the factor is clamped.
Quaternion Slerp(Quaternion from, Quaternion to, float factor);

/// In degrees, from 0 to 180.
float Angle(Quaternion a, Quaternion b);

}  // namespace lanternfall
