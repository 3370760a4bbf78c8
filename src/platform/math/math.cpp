/*
 * Does the rotation and matrix work through GLM, with `ToGlm` and `FromGlm` converting on the way
 * in and out. Callers give and get degrees, which are turned to and from radians here. Directions
 * that fix no rotation axis, such as zero or opposite ones, are handled before they reach the
 * general formula.
 */
#include <cstring>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/math/matrix.h"

namespace lanternfall {
namespace {

glm::vec3 ToGlm(Vector3 v) { return {v.x, v.y, v.z}; }
// GLM's constructor takes w first, while `Quaternion` lists it last.
glm::quat ToGlm(Quaternion q) { return {q.w, q.x, q.y, q.z}; }
glm::mat4 ToGlm(const Matrix4& matrix) { return glm::make_mat4(matrix.m.data()); }
Quaternion FromGlm(glm::quat q) { return {q.x, q.y, q.z, q.w}; }

Matrix4 FromGlm(const glm::mat4& matrix) {
    Matrix4 result;
    // Both sides are column-major, so the floats are copied without transposing.
    std::memcpy(result.m.data(), glm::value_ptr(matrix), sizeof result.m);
    return result;
}

// Within about 26 degrees of vertical, the cross product with up grows short and at last vanishes,
// so forward replaces it.
Vector3 AnyPerpendicular(Vector3 unit) {
    return Cross(std::abs(unit.y) < 0.9f ? Vector3::Up() : Vector3::Forward(), unit).Normalized();
}

}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    if (axis.IsZero()) return {};
    return FromGlm(glm::angleAxis(degrees * kDegreesToRadians, ToGlm(axis.Normalized())));
}

// The rightmost factor acts first: roll about z, then pitch about x, then yaw.
Quaternion Quaternion::Euler(Vector3 degrees) {
    return FromYaw(degrees.y) * AngleAxis(degrees.x, Vector3::Right()) *
           AngleAxis(degrees.z, Vector3::Forward());
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    forward = forward.Normalized();
    if (forward.IsZero()) return {};
    Vector3 right = Cross(up, forward).Normalized();
    // `up` lies along `forward` or is zero, so any sideways axis will do.
    if (right.IsZero()) right = AnyPerpendicular(forward);
    // The columns are right, up and forward. Up is derived again, since the given one need not be
    // perpendicular to `forward`.
    return FromGlm(glm::quat_cast(glm::mat3(ToGlm(right), ToGlm(Cross(forward, right)), ToGlm(forward))));
}

Quaternion Quaternion::FromTo(Vector3 from, Vector3 to) {
    from = from.Normalized();
    to = to.Normalized();
    const float cosine = Dot(from, to);
    // For opposite directions the cross product and 1 + cosine both vanish, leaving no axis to
    // normalise.
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(from));
    const Vector3 axis = Cross(from, to);
    // The axis has the sine as its length, and sine to 1 + cosine is the tangent of half the
    // angle. At 90 degrees both are 1, which normalises to 0.707 each, the sine and cosine of 45.
    return Quaternion{axis.x, axis.y, axis.z, 1 + cosine}.Normalized();
}

// Measured from +z towards +x, so a heading of (1, 0, 0) gives 90.
float Quaternion::Yaw() const {
    Vector3 heading = *this * Vector3::Forward();
    // Looking straight down, the top of the view shows the heading; looking straight up, its bottom does.
    if (heading.Flat().SqrLength() < 1e-8f) heading = *this * Vector3::Up() * -heading.y;
    return std::atan2(heading.x, heading.z) * kRadiansToDegrees;
}

Quaternion Slerp(Quaternion from, Quaternion to, float factor) {
    return FromGlm(glm::slerp(ToGlm(from), ToGlm(to), Clamp01(factor))).Normalized();
}

float Angle(Quaternion a, Quaternion b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. Rounding can
    // lift the dot product above 1, where `acos` gives NaN, or leave it just below, where equal
    // rotations would seem slightly apart.
    return a == b ? 0 : 2 * std::acos(std::min(std::abs(Dot(a, b)), 1.0f)) * kRadiansToDegrees;
}

Matrix4 Matrix4::Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    // Scaling the rotation's columns applies the scale first, without multiplying whole matrices.
    const glm::mat3 axes = glm::mat3_cast(ToGlm(rotation));
    const glm::vec3 x = axes[0] * scale.x;
    const glm::vec3 y = axes[1] * scale.y;
    const glm::vec3 z = axes[2] * scale.z;
    return {{x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, position.x, position.y, position.z, 1}};
}

Matrix4 Matrix4::Perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane) {
    return FromGlm(glm::perspectiveLH_NO(verticalDegrees * kDegreesToRadians, aspect, nearPlane, farPlane));
}

Matrix4 Matrix4::Orthographic(float halfHeight, float aspect, float nearPlane, float farPlane) {
    // A half height of 5 at aspect 2 shows 20 across and 10 up.
    const float halfWidth = halfHeight * aspect;
    return FromGlm(glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearPlane, farPlane));
}

// `other` acts first, which is why a joint's matrix is its parent's times its local one.
Matrix4 Matrix4::operator*(const Matrix4& other) const { return FromGlm(ToGlm(*this) * ToGlm(other)); }

Matrix4 Matrix4::Inverse() const { return FromGlm(glm::inverse(ToGlm(*this))); }

}  // namespace lanternfall
