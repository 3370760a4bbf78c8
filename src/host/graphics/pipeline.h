#pragma once

#include <array>
#include <optional>

#include "host/graphics/gpu_mesh.h"
#include "host/graphics/gpu_texture.h"
#include "host/graphics/render_stats.h"
#include "host/graphics/shader.h"

namespace lanternfall {

/// Issues draw calls: picks the shader and sets the device's switches, but only those that change.
class Pipeline {
public:
    struct Call {
        const GpuMesh& Mesh;
        int FirstTriangle = 0;
        int TriangleCount = 0;
        const struct Surface& Surface;
        /// Stands for the surface's texture.
        const GpuTexture* Texture = nullptr;
        Matrix4 World;
        std::span<const Matrix4> Joints;
    };

    Pipeline();

    void BeginPass(const CameraPass& pass);
    void ClearDepth();
    /// The mesh must be bound.
    void Draw(const Call& call);

    RenderStats Stats;

private:
    const Shader& UseShader(int features);
    void SetSwitches(const Surface& surface, bool mirrored);
    void SetDepthWriting(bool on);

    std::array<std::optional<Shader>, Shader::kVariantCount> shaders_;
    std::array<bool, Shader::kVariantCount> knowsPass_{};
    const Shader* shader_ = nullptr;
    CameraPass pass_;
    bool blending_ = false;
    bool culling_ = false;
    bool testingDepth_ = false;
    bool writingDepth_ = true;
    bool mirrored_ = false;
};

}  // namespace lanternfall
