/*
 * Renders draw lists through EGL without a surface and copies the result back to memory. A device
 * holds the context, the renderer and its framebuffers: a frame is drawn to the target and, with
 * smooth edges, resolved into a plain framebuffer, which is the one that gets read. Drawing,
 * reading and destruction first make the device's context current, since another may have become
 * current on the thread.
 */
#include "host/offscreen/offscreen.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <optional>
#include <stdexcept>

#include "host/graphics/renderer.h"
#include "platform/screen.h"

namespace lanternfall {
namespace {

constexpr int kSamples = 4;

/// A context that draws to no surface. Its framebuffers and their storage end with it.
class Context {
public:
    Context() : display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
        const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        if (eglInitialize(display_, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
            // If the display does not start or the API is refused, the context stays
            // EGL_NO_CONTEXT, so the one check below covers these failures too.
            context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
        }
        if (context_ == EGL_NO_CONTEXT) throw std::runtime_error("cannot draw off-screen: no OpenGL ES 3");
        MakeCurrent();
    }
    ~Context() {
        // A context that is still current would live on after its destruction until it is
        // released.
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display_, context_);
    }
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    void MakeCurrent() const { eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_); }

private:
    EGLDisplay display_;
    EGLContext context_ = EGL_NO_CONTEXT;
};

void AttachStorage(GLenum attachment, GLenum format, PixelSize size, int samples) {
    GLuint storage = 0;
    glGenRenderbuffers(1, &storage);
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.Width, size.Height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
}

GLuint MakeFramebuffer(PixelSize size, int samples) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    AttachStorage(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    AttachStorage(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("cannot draw off-screen at " + std::to_string(size.Width) + "x" +
                                 std::to_string(size.Height));
    }
    return framebuffer;
}

}  // namespace

struct Offscreen::Device {
    Device(PixelSize size, Edges edges) : Size(size), Samples(edges == Edges::Smooth ? kSamples : 0) { Open(); }

    void Open() {
        Context.emplace();
        Resolved = MakeFramebuffer(Size, 0);
        // Without samples both names are the same framebuffer, by which Draw knows that there is
        // nothing to resolve.
        Target = Samples > 0 ? MakeFramebuffer(Size, Samples) : Resolved;
    }

    std::optional<class Context> Context;
    PixelSize Size;
    int Samples;
    GLuint Resolved = 0;
    GLuint Target = 0;
    class Renderer Renderer;
};

Offscreen::Offscreen(int width, int height, Edges edges)
    : device_(std::make_unique<Device>(PixelSize{width, height}, edges)) {}

// The device is destroyed after this body, the renderer before the context, so the context must be
// current by then.
Offscreen::~Offscreen() { device_->Context->MakeCurrent(); }

void Offscreen::ReplaceContext() {
    // The old context goes first and takes its framebuffers along; the renderer forgets its
    // objects once the new context is current.
    device_->Context.reset();
    device_->Open();
    device_->Renderer.ForgetDevice();
}

RenderStats Offscreen::Draw(const DrawList& list) {
    const PixelSize size = device_->Size;
    device_->Context->MakeCurrent();
    glBindFramebuffer(GL_FRAMEBUFFER, device_->Target);
    const RenderStats stats =
        device_->Renderer.Draw(list, Letterbox({Screen::Width(), Screen::Height()}, size));
    if (device_->Target != device_->Resolved) {
        // The blit reads from the target, bound above for reading as well as drawing, so the
        // renderer must leave that binding as it is.
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, device_->Resolved);
        glBlitFramebuffer(0, 0, size.Width, size.Height, 0, 0, size.Width, size.Height, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    glFinish();
    return stats;
}

Image Offscreen::Read() {
    Image image = Image::Filled(device_->Size.Width, device_->Size.Height, {});
    device_->Context->MakeCurrent();
    glBindFramebuffer(GL_FRAMEBUFFER, device_->Resolved);
    // Rows come from the bottom up; at four bytes a pixel, the default alignment adds no padding.
    glReadPixels(0, 0, image.Width, image.Height, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels.data());
    for (PackedColor& pixel : image.Pixels) pixel.a = 255;
    return image;
}

}  // namespace lanternfall
