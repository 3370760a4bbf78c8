/*
 * Turns each call into a shader variant, a set of device switches and a draw. The switches are
 * mirrored in fields that start at OpenGL's own defaults, so a fresh context is needed, and code
 * that changes one of them elsewhere would make later calls skip a needed change. Shaders are made
 * at first use and kept.
 */
#include "host/graphics/pipeline.h"

#include <utility>

namespace lanternfall {
namespace {

void Switch(GLenum capability, bool& state, bool on) {
    if (std::exchange(state, on) != on) (on ? glEnable : glDisable)(capability);
}

int FeaturesOf(const Pipeline::Call& call) {
    return (call.Joints.empty() ? 0 : Shader::kSkinned) | (call.Texture ? Shader::kTextured : 0) |
           (call.Surface.Lit ? Shader::kLit : 0) | (call.Surface.Fogged ? Shader::kFogged : 0);
}

}  // namespace

Pipeline::Pipeline() {
    GpuMesh::SetDefaults();
    // Colours arrive already multiplied by alpha, hence a source factor of one.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    // Space is left-handed, so fronts run clockwise.
    glFrontFace(GL_CW);
}

void Pipeline::BeginPass(const CameraPass& pass) {
    pass_ = pass;
    // Each variant keeps its own pass values, so all must receive the new ones before they draw
    // again.
    knowsPass_.fill(false);
}

void Pipeline::ClearDepth() {
    // `glClear` obeys the depth mask: with writing off, it would leave the old depths.
    SetDepthWriting(true);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void Pipeline::Draw(const Call& call) {
    UseShader(FeaturesOf(call)).SetObject(call.Surface, call.World, call.Joints);
    SetSwitches(call.Surface, IsMirroring(call.World));
    if (call.Texture) call.Texture->Bind();
    call.Mesh.Draw(call.FirstTriangle, call.TriangleCount);
    ++Stats.DrawCalls;
    Stats.Triangles += call.TriangleCount;
}

const Shader& Pipeline::UseShader(int features) {
    std::optional<Shader>& shader = shaders_[features];
    if (!shader) shader.emplace(features);
    if (std::exchange(shader_, &*shader) != &*shader) shader->Use();
    if (!std::exchange(knowsPass_[features], true)) shader->SetPass(pass_);
    return *shader;
}

void Pipeline::SetSwitches(const Surface& surface, bool mirrored) {
    Switch(GL_BLEND, blending_, surface.Blend != BlendMode::Opaque);
    Switch(GL_CULL_FACE, culling_, !surface.TwoSided);
    Switch(GL_DEPTH_TEST, testingDepth_, surface.Depth != DepthMode::Off);
    SetDepthWriting(surface.Depth == DepthMode::Solid);
    // A mirroring transform reverses the winding of triangles, so culling would otherwise remove
    // the fronts.
    if (std::exchange(mirrored_, mirrored) != mirrored) glFrontFace(mirrored ? GL_CCW : GL_CW);
}

void Pipeline::SetDepthWriting(bool on) {
    if (std::exchange(writingDepth_, on) != on) glDepthMask(on);
}

}  // namespace lanternfall
