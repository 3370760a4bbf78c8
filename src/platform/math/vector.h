/*
 * Supplies the float vectors that the other math and the physics compute with, as plain values
 * whose operators return new vectors. Compound operators go through the simple ones. `Length` and
 * `Distance` rest on `SqrLength`, and `Normalized` returns zero for input too short to divide by.
 * The blends pass their factor through `Clamp01`, so they stay between their ends and a NaN factor
 * gives `from`.
 */
#pragma once

#include "platform/math/scalar.h"

namespace lanternfall {

/// Shorter vectors have no direction: they normalise to zero.
inline constexpr float kMinDirectionLength = 1e-5f;

struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr float SqrLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SqrLength()); }
    Vector2 Normalized() const {
        const float length = Length();
        // The guard keeps a zero vector from becoming 0 / 0. A NaN length fails the comparison too
        // and gives zero. {3, 4} has length 5 and gives {0.6, 0.8}.
        return length > kMinDirectionLength ? *this / length : Vector2{};
    }

    constexpr Vector2 operator+(Vector2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vector2 operator-(Vector2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 v) { return *this = *this + v; }
    constexpr Vector2& operator-=(Vector2 v) { return *this = *this - v; }
    constexpr bool operator==(const Vector2&) const = default;
};

/// Space is left-handed: x right, y up, z forward.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    static constexpr Vector3 Zero() { return {}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }

    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SqrLength()); }
    Vector3 Normalized() const {
        const float length = Length();
        // Callers must expect a zero result, not a unit vector, when the length is at or below the
        // limit.
        return length > kMinDirectionLength ? *this / length : Vector3{};
    }
    /// True for a vector too short to have a direction.
    constexpr bool IsZero() const { return SqrLength() < kMinDirectionLength * kMinDirectionLength; }
    /// Without its vertical part.
    constexpr Vector3 Flat() const { return {x, 0, z}; }

    constexpr Vector3 operator+(Vector3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vector3 operator-(Vector3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 v) { return *this = *this + v; }
    constexpr Vector3& operator-=(Vector3 v) { return *this = *this - v; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    // Exact, with no tolerance: one rounded bit makes two vectors differ. `PhysicsWorld::Move`
    // relies on this to tell whether a body moved at all.
    constexpr bool operator==(const Vector3&) const = default;
};

constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
inline float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
constexpr Vector2 Lerp(Vector2 from, Vector2 to, float factor) { return from + (to - from) * Clamp01(factor); }

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }
constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// The order of the arguments sets the sign: `Right` with `Up` gives {0, 0, 1}, which is `Forward`,
// and swapping them gives its opposite. Parallel vectors give zero.
constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
/// The product axis by axis.
constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
// Works axis by axis, so the result may be neither input. Together with `Max` it clamps a point
// into a box, as `UprightShape::Outside` does.
constexpr Vector3 Min(Vector3 a, Vector3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}
constexpr Vector3 Max(Vector3 a, Vector3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}
constexpr Vector3 Abs(Vector3 v) { return Max(v, -v); }
// Saves the square root, so compare it with a squared limit.
constexpr float SqrDistance(Vector3 a, Vector3 b) { return (a - b).SqrLength(); }
inline float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }
constexpr Vector3 Lerp(Vector3 from, Vector3 to, float factor) { return from + (to - from) * Clamp01(factor); }

/// Unsigned, in degrees from 0 to 180; 0 when either vector is zero.
inline float Angle(Vector3 a, Vector3 b) {
    const float lengths = std::sqrt(a.SqrLength() * b.SqrLength());
    // Without this a zero vector would divide 0 by 0 below.
    if (lengths < 1e-15f) return 0;
    // Rounding can carry the cosine of parallel vectors just past 1, where `acos` gives NaN, hence
    // the clamp. `Right` and `Up` have a dot product of 0 and give 90.
    return std::acos(std::clamp(Dot(a, b) / lengths, -1.0f, 1.0f)) * kRadiansToDegrees;
}

}  // namespace lanternfall
