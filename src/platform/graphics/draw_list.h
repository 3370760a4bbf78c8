#pragma once

#include "platform/graphics/atmosphere.h"
#include "platform/graphics/material.h"
#include "platform/graphics/mesh.h"
#include "platform/math/matrix.h"
#include "platform/ui/font.h"

namespace lanternfall {

struct MeshDraw {
    Ref<const class Mesh> Mesh;
    struct Surface Surface;
    Matrix4 World;
    /// A run of `DrawList::Joints`, applied before `World`; none for a rigid mesh.
    int FirstJoint = 0;
    int JointCount = 0;
};

/// One camera's picture. The depth buffer is always cleared first.
struct CameraPass {
    Matrix4 ViewProjection;
    Vector3 Eye;
    std::optional<Color> Background;
    struct Atmosphere Atmosphere;
    /// A run of `DrawList::Meshes`, culled and in drawing order.
    int FirstMesh = 0;
    int MeshCount = 0;
};

/// A picture, or a text when it has a `TextLength`, in pixels from the screen's lower left.
struct ScreenDraw {
    Rect Area;
    Color Tint;

    /// Null fills the area with the tint.
    Ref<const Texture> Picture;
    Rect Uv{0, 0, 1, 1};

    /// UTF-8, wrapped at the area's width (between words, or between Chinese characters) and at "\n".
    /// A text too long for the area is drawn smaller until it fits. It lives in `DrawList::Characters`.
    std::size_t TextStart = 0;
    std::size_t TextLength = 0;
    Ref<const class Font> Font;
    /// The height of an em.
    float FontSize = 0;
    TextAlign Align = TextAlign::Center;
    TextAnchor Anchor = TextAnchor::Middle;
    /// Drawn under the text, a little down and to the right.
    Color Shadow = Color::Black(0);
};

/// All that a frame shows: the cameras' passes in order, then the flat things in order.
struct DrawList {
    std::vector<CameraPass> Passes;
    std::vector<MeshDraw> Meshes;
    std::vector<Matrix4> Joints;
    std::vector<ScreenDraw> Screen;
    std::string Characters;

    std::string_view TextOf(const ScreenDraw& draw) const {
        return std::string_view(Characters).substr(draw.TextStart, draw.TextLength);
    }
    void AddText(ScreenDraw draw, std::string_view text);
    /// Keeps a border of `texels` of the picture unstretched, `pixels` wide on the screen.
    void AddSliced(const ScreenDraw& draw, float texels, float pixels);
    void Clear();
};

}  // namespace lanternfall
