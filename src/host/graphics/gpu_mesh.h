#pragma once

#include <GLES3/gl3.h>

#include "platform/graphics/mesh.h"

namespace lanternfall {

class Texture;

/// A mesh's arrays on the graphics device. Each feeds the shader input whose location is its `Mesh::Array`.
class GpuMesh {
public:
    explicit GpuMesh(const Mesh& mesh);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    /// Sets what shaders read in place of an array that a mesh lacks.
    static void SetDefaults();

    /// Sends the arrays that changed and makes this the mesh to draw. A batch of sprites gives its `atlas`.
    void Bind(const Texture* atlas = nullptr);
    /// Draws a run of the triangles of the bound mesh.
    void Draw(int first, int count) const;
    int TriangleCount() const { return triangles_; }

private:
    bool IsStale(Mesh::Array array) const { return !sent_ || versions_[array] != mesh_.Version(array); }
    template <class T>
    void Send(Mesh::Array array, const std::vector<T>& values);
    const std::vector<Vector2>& PinnedUvs(const Texture& atlas);

    const Mesh& mesh_;
    GLuint vertexArray_ = 0;
    GLuint buffers_[Mesh::kArrayCount] = {};
    std::uint32_t versions_[Mesh::kArrayCount] = {};
    std::vector<Vector2> pinnedUvs_;
    int triangles_ = 0;
    bool indexed_ = false;
    bool sent_ = false;
};

}  // namespace lanternfall
