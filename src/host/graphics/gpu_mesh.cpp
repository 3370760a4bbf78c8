/*
 * Mirrors a mesh in OpenGL buffers and sends an array again only when its version has changed.
 * `Bind` must come before `Draw`: it brings the buffers up to date and leaves the vertex array
 * bound. An array that the mesh lacks is switched off, and the shader then reads the constant set
 * by `SetDefaults`.
 */
#include "host/graphics/gpu_mesh.h"

#include "host/graphics/device_loss.h"
#include "host/graphics/gpu_texture.h"
#include "platform/graphics/material.h"

namespace lanternfall {
namespace {

struct Format {
    GLint Components;
    GLenum Type;
    GLboolean Normalized;
};

/// By `Mesh::Array`.
constexpr Format kFormats[] = {{3, GL_FLOAT, false},
                               {4, GL_BYTE, true},
                               {4, GL_UNSIGNED_BYTE, true},
                               {2, GL_FLOAT, false},
                               {1, GL_UNSIGNED_BYTE, false}};

}  // namespace

GpuMesh::GpuMesh(const Mesh& mesh) : mesh_(mesh) { glGenVertexArrays(1, &vertexArray_); }

GpuMesh::~GpuMesh() {
    if (DeviceLoss::IsUnderway()) return;
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(Mesh::kArrayCount, buffers_);
}

void GpuMesh::SetDefaults() {
    // These constants belong to the context, not to a vertex array, so a new context needs them
    // set again.
    glVertexAttrib4f(Mesh::kNormals, 0, 1, 0, 0);
    glVertexAttrib4f(Mesh::kColors, 1, 1, 1, 1);
}

template <class T>
void GpuMesh::Send(Mesh::Array array, const std::vector<T>& values) {
    if (!IsStale(array)) return;
    versions_[array] = mesh_.Version(array);
    const bool isAttribute = array != Mesh::kIndices;
    if (values.empty()) {
        if (isAttribute) glDisableVertexAttribArray(array);
        return;
    }
    const GLenum target = isAttribute ? GL_ARRAY_BUFFER : GL_ELEMENT_ARRAY_BUFFER;
    if (!buffers_[array]) glGenBuffers(1, &buffers_[array]);
    glBindBuffer(target, buffers_[array]);
    // The first sending expects the mesh to stay as it is; a mesh that is sent again has shown
    // that it changes.
    glBufferData(target, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(),
                 sent_ ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
    if (!isAttribute) return;
    const Format& format = kFormats[array];
    glVertexAttribPointer(array, format.Components, format.Type, format.Normalized, 0, nullptr);
    glEnableVertexAttribArray(array);
}

void GpuMesh::Bind(const Texture* atlas) {
    glBindVertexArray(vertexArray_);
    // Must precede the calls of `Send`, which record the new versions and so end the staleness.
    if (IsStale(Mesh::kPositions) || IsStale(Mesh::kIndices)) {
        triangles_ = static_cast<int>(mesh_.TriangleCount());
        indexed_ = !mesh_.Indices.empty();
    }
    Send(Mesh::kPositions, mesh_.Positions);
    Send(Mesh::kNormals, mesh_.Normals);
    Send(Mesh::kColors, mesh_.Colors);
    // Pins only when the coordinates will be sent; otherwise `Send` returns before it looks at the
    // values.
    Send(Mesh::kUvs, atlas && IsStale(Mesh::kUvs) ? PinnedUvs(*atlas) : mesh_.Uvs);
    Send(Mesh::kJoints, mesh_.Joints);
    Send(Mesh::kIndices, mesh_.Indices);
    sent_ = true;
}

void GpuMesh::Draw(int first, int count) const {
    if (!indexed_) return glDrawArrays(GL_TRIANGLES, first * 3, count * 3);
    // Both arguments count triangles, while OpenGL wants bytes and indices: from triangle 2, 5
    // triangles start at byte 24 and take 15 indices.
    const std::size_t offset = sizeof(std::uint32_t) * 3 * first;
    glDrawElements(GL_TRIANGLES, count * 3, GL_UNSIGNED_INT, reinterpret_cast<const void*>(offset));
}

// A sprite is four vertices in a row.
const std::vector<Vector2>& GpuMesh::PinnedUvs(const Texture& atlas) {
    // Starts from the mesh's own coordinates each time, so that pinning never builds upon earlier
    // pinning.
    pinnedUvs_ = mesh_.Uvs;
    for (std::size_t first = 0; first + 4 <= pinnedUvs_.size(); first += 4) {
        const std::span<Vector2> quad(&pinnedUvs_[first], 4);
        const auto pin = [&](float Vector2::*axis, int texels) {
            // Works for corners in any order, and so for mirrored sprites: the clamp moves only
            // those outside the pinned range.
            auto [low, high] =
                std::pair(std::minmax({quad[0].*axis, quad[1].*axis, quad[2].*axis, quad[3].*axis}));
            PinSingleTexel(low, high, texels);
            for (Vector2& uv : quad) uv.*axis = std::clamp(uv.*axis, low, high);
        };
        pin(&Vector2::x, atlas.Width);
        pin(&Vector2::y, atlas.Height);
    }
    return pinnedUvs_;
}

}  // namespace lanternfall
