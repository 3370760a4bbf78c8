#pragma once

#include <optional>
#include <string_view>

#include "platform/graphics/material.h"

namespace lanternfall {

class Character;
class SceneObject;
class SkinnedMeshRenderer;

/// Puts a character that has no part in the game into the scene, at its parent's origin and facing +z.
/// The clip is one of the character's own or of `assets/clips/acting.json`. It plays whenever the figure is
/// switched on, or stands still at `frozenAt`, in the clip's seconds. Throws for an unknown character or clip.
SceneObject& AddFigure(std::string_view character, std::string_view clip, std::optional<float> frozenAt = {},
                       SceneObject* parent = nullptr);

/// Gives the object the child "root", which draws a skinned mesh in a material of its own.
SkinnedMeshRenderer& AddSkin(SceneObject& object);
/// As `AddSkin`, showing the character, and an `Animation` with all its clips.
SkinnedMeshRenderer& Dress(SceneObject& object, const Character& character);
/// For a body that fades in or out.
Ref<Material> MakeFadingMaterial();

}  // namespace lanternfall
