#pragma once

#include <memory>

#include "host/graphics/screen_painter.h"

namespace lanternfall {

/// Draws draw lists with OpenGL ES 3. It needs a context of its own, current whenever it is used or destroyed.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Draws into the bound framebuffer, which is the letterbox's window.
    RenderStats Draw(const DrawList& list, const Letterbox& box);
    /// For a context that was lost and given back, or replaced: drops all that the graphics device held,
    /// without a call to it. The next `Draw` makes it again from the meshes, pictures and fonts, which stay in
    /// memory.
    void ForgetDevice();

    /// Of the current context.
    static std::string Vendor();
    /// No graphics processor does the work, so multisampling would cost more than the rest of the frame.
    static bool IsSoftware();

private:
    class Device;

    /// Fonts and their measures hold nothing on the device, so a loss does not make them read again.
    TextLayout layout_;
    std::unique_ptr<Device> device_;
};

}  // namespace lanternfall
