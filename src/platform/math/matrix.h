#pragma once

#include <array>

#include "platform/math/quaternion.h"

namespace lanternfall {

/// Column-major, as OpenGL reads it. The default is the identity.
struct Matrix4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    /// Scales, then rotates, then translates.
    static Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale = Vector3::One());
    /// Both projections look along +z and give depths from -1 to 1.
    static Matrix4 Perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane);
    static Matrix4 Orthographic(float halfHeight, float aspect, float nearPlane, float farPlane);

    Matrix4 operator*(const Matrix4& other) const;
    Matrix4 Inverse() const;

    Vector3 TransformVector(Vector3 v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }
    Vector3 TransformPoint(Vector3 p) const { return TransformVector(p) + Vector3{m[12], m[13], m[14]}; }
    /// With the perspective division.
    Vector3 Project(Vector3 p) const {
        return TransformPoint(p) / (m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15]);
    }
};

}  // namespace lanternfall
