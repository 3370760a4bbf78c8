#pragma once

#include "host/graphics/screen_painter.h"

namespace lanternfall {

/// Draws draw lists with OpenGL ES 3. It needs a context of its own, current whenever it is made, used or
/// destroyed.
class Renderer {
public:
    /// Draws into the bound framebuffer, which is the letterbox's window.
    RenderStats Draw(const DrawList& list, const Letterbox& box);

    /// Of the current context.
    static std::string Vendor();
    /// No graphics processor does the work, so multisampling would cost more than the rest of the frame.
    static bool IsSoftware();

private:
    void DrawPass(const DrawList& list, const CameraPass& pass);
    void DrawMesh(const DrawList& list, const MeshDraw& draw);

    Pipeline pipeline_;
    ResourceCache<Mesh, GpuMesh> meshes_;
    TextureCache textures_;
    ScreenPainter painter_{pipeline_, textures_};
};

}  // namespace lanternfall
