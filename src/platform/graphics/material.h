#pragma once

#include "platform/math/color.h"
#include "platform/resources.h"

namespace lanternfall {

/// A picture. Only the host reads its pixels, so a run without a display never decodes one.
class Texture : public Resource {
public:
    /// A picture file of a larger side is refused: the graphics of every phone that runs OpenGL ES 3 hold this,
    /// twice the game's largest, and the host decodes even the deepest picture of this size in under 50 MB.
    static constexpr int kLargestSide = 2048;

    int Width = 0;
    int Height = 0;
    /// A PNG file.
    std::string File;
    /// For a picture made at run time, in place of a file: its rows from the bottom up.
    std::vector<PackedColor> Pixels;
};

enum class BlendMode { Opaque, Alpha, Additive };

/// `Solid` tests and writes depth, `TestOnly` only tests, `Decal` tests with a bias toward the camera so that
/// it never flickers on the ground, and `Off` draws over everything before it.
enum class DepthMode { Solid, TestOnly, Decal, Off };

/// Everything that decides how a mesh is drawn.
struct Surface {
    /// Multiplied with the vertex colours and the texture.
    Color Tint;
    Ref<const Texture> MainTexture;
    BlendMode Blend = BlendMode::Opaque;
    DepthMode Depth = DepthMode::Solid;
    /// Takes the sun and the sky by the mesh's normals.
    bool Lit = true;
    bool Fogged = true;
    bool TwoSided = false;
};

/// A surface that renderers share. Copy it to change one of them alone.
class Material : public Resource, public Surface {
public:
    Material() = default;
    explicit Material(Surface surface) : Surface(std::move(surface)) {}

    /// "_Color" (bodies, buttons) and "_TintColor" (trails) both name the tint; any other is a logged error.
    void SetColor(std::string_view property, Color color);
    /// "_MainTex" names the main texture; any other gives null.
    const Texture* GetTexture(std::string_view property) const;
};

}  // namespace lanternfall
