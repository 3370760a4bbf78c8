#pragma once

namespace lanternfall {

/// What one frame cost.
struct RenderStats {
    int DrawCalls = 0;
    int Triangles = 0;
    /// The meshes and textures that the graphics device holds.
    int ResidentMeshes = 0;
    int ResidentTextures = 0;
};

}  // namespace lanternfall
