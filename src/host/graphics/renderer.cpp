/*
 * Draws a frame from a draw list: clears the window, runs the camera passes in order, then paints
 * the screen layer over them. Everything on the graphics device lives in `Device`, which the first
 * `Draw` creates and `ForgetDevice` drops, while the text layout outlives it. Meshes and textures
 * are fetched from caches as each draw needs them.
 */
#include "host/graphics/renderer.h"

#include "host/graphics/device_loss.h"

namespace lanternfall {
namespace {

std::string DeviceText(GLenum name) {
    const GLubyte* text = glGetString(name);
    // `glGetString` gives null on an error, which becomes an empty string here.
    return text ? reinterpret_cast<const char*>(text) : "";
}

void ClearWindow(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void ClearPicture(Color color, const Letterbox& box) {
    if (!box.HasBars()) return ClearWindow(color);
    // Clearing ignores the viewport but obeys the scissor, so this keeps the colour off the bars.
    // The test is switched off again, or later clears and draws would be cut too.
    glScissor(box.Left, box.Bottom, box.Picture.Width, box.Picture.Height);
    glEnable(GL_SCISSOR_TEST);
    ClearWindow(color);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace

/// All that the graphics device holds for the renderer, made from what stays in memory.
class Renderer::Device {
public:
    explicit Device(TextLayout& layout) : painter_(pipeline_, textures_, layout) {}

    RenderStats Draw(const DrawList& list, const Letterbox& box);

private:
    void DrawPass(const DrawList& list, const CameraPass& pass);
    void DrawMesh(const DrawList& list, const MeshDraw& draw);

    // The order matters: `painter_` is built with the pipeline and the textures, so they must be
    // declared before it, to be constructed first and destroyed last.
    Pipeline pipeline_;
    ResourceCache<Mesh, GpuMesh> meshes_;
    TextureCache textures_;
    ScreenPainter painter_;
};

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

RenderStats Renderer::Draw(const DrawList& list, const Letterbox& box) {
    if (!device_) device_ = std::make_unique<Device>(layout_);
    return device_->Draw(list, box);
}

void Renderer::ForgetDevice() {
    // Must be alive while `reset` runs, for the destructors ask `DeviceLoss` whether to skip their
    // calls to the device.
    const DeviceLoss loss;
    device_.reset();
}

std::string Renderer::Vendor() { return DeviceText(GL_VENDOR); }

bool Renderer::IsSoftware() {
    // Both names belong to Mesa's software rasterizers.
    const std::string name = DeviceText(GL_RENDERER);
    return name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos;
}

RenderStats Renderer::Device::Draw(const DrawList& list, const Letterbox& box) {
    meshes_.DropDead();
    textures_.DropDead();
    pipeline_.Stats = {};
    glViewport(box.Left, box.Bottom, box.Picture.Width, box.Picture.Height);
    // Without bars, a first pass that has a background clears the whole window itself, so clearing
    // here would be done twice. In the other cases the bars or the picture would keep old pixels.
    if (box.HasBars() || list.Passes.empty() || !list.Passes[0].Background) ClearWindow(Color::Black());
    for (const CameraPass& pass : list.Passes) {
        if (pass.Background) ClearPicture(*pass.Background, box);
        DrawPass(list, pass);
    }
    painter_.Paint(list, box);
    pipeline_.Stats.ResidentMeshes = meshes_.Size();
    pipeline_.Stats.ResidentTextures = textures_.Size();
    return pipeline_.Stats;
}

void Renderer::Device::DrawPass(const DrawList& list, const CameraPass& pass) {
    const auto draws = std::span(list.Meshes).subspan(pass.FirstMesh, pass.MeshCount);
    const auto usesDepth = [](const MeshDraw& draw) { return draw.Surface.Depth != DepthMode::Off; };
    // Each pass starts with fresh depths, so nothing drawn by an earlier camera hides its meshes.
    // A pass that is empty or only has draws with depth off saves the clear.
    if (std::any_of(draws.begin(), draws.end(), usesDepth)) pipeline_.ClearDepth();
    pipeline_.BeginPass(pass);
    for (const MeshDraw& draw : draws) DrawMesh(list, draw);
}

void Renderer::Device::DrawMesh(const DrawList& list, const MeshDraw& draw) {
    const Surface& surface = draw.Surface;
    // Leaves before the cache is asked, so an empty or invisible mesh takes up nothing on the
    // device. An opaque surface is drawn even at alpha 0, since it does not blend.
    if (draw.Mesh->TriangleCount() == 0 || (surface.Blend != BlendMode::Opaque && surface.Tint.a <= 0)) return;
    GpuMesh& mesh = meshes_.Get(draw.Mesh);
    const bool isSpriteBatch = surface.Depth == DepthMode::Off;
    // Comes before `pipeline_.Draw`, which draws whatever mesh is bound.
    mesh.Bind(isSpriteBatch ? surface.MainTexture.get() : nullptr);
    pipeline_.Draw({.Mesh = mesh,
                    .TriangleCount = mesh.TriangleCount(),
                    .Surface = surface,
                    .Texture = surface.MainTexture ? &textures_.Get(surface.MainTexture) : nullptr,
                    .World = draw.World,
                    .Joints = std::span(list.Joints).subspan(draw.FirstJoint, draw.JointCount)});
}

}  // namespace lanternfall
