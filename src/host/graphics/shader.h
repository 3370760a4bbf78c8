#pragma once

#include <GLES3/gl3.h>

#include <span>

#include "platform/graphics/draw_list.h"

namespace lanternfall {

/// One variant of the only shader there is. Light and fog are worked out per vertex, which leaves a pixel
/// one texture read at most: that is what lets a software renderer keep up.
class Shader {
public:
    enum Feature { kSkinned = 1, kTextured = 2, kLit = 4, kFogged = 8, kVariantCount = 16 };

    /// Throws `std::runtime_error` when the device refuses it.
    explicit Shader(int features);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    void Use() const;
    /// These need the shader to be in use.
    void SetPass(const CameraPass& pass) const;
    void SetObject(const Surface& surface, const Matrix4& world, std::span<const Matrix4> joints) const;

private:
    GLuint program_ = 0;
    GLint viewProjection_ = -1;
    GLint pass_ = -1;
    GLint world_ = -1;
    GLint object_ = -1;
    GLint joints_ = -1;
};

/// Whether the matrix swaps left and right, and with them the fronts and backs of triangles.
bool IsMirroring(const Matrix4& matrix);

}  // namespace lanternfall
