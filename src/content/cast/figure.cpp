/*
 * Puts built characters into the scene as skinned meshes. AddFigure makes a complete figure that
 * plays one clip or holds a pose, while Dress gives an existing object the skin and all the clips
 * and leaves the playing to others. Both go through Show.
 */
#include "content/cast/figure.h"

#include "content/cast/character.h"
#include "platform/animation/animation.h"

namespace lanternfall {
namespace {

SkinnedMeshRenderer& Show(SceneObject& object, const Character& character) {
    SkinnedMeshRenderer& skin = AddSkin(object);
    skin.Mesh = character.Mesh;
    skin.SetSkeleton(character.Skeleton);
    // Only enlarges: a scale of 1.5 makes the bounds half as large again, while 0.7 leaves them as
    // they are.
    skin.VisibilityBounds.Size *= std::max(1.0f, character.Rig.Scale);
    return skin;
}

}  // namespace

SceneObject& AddFigure(std::string_view name, std::string_view clipName, std::optional<float> frozenAt,
                       SceneObject* parent) {
    // Character and clip come before the object, so an unknown name throws without leaving an
    // empty figure behind.
    const Ref<const Character> character = Character::Named(name);
    const Ref<const AnimationClip> clip = character->Clip(std::string(clipName));
    SceneObject& figure = SceneObject::Create(std::string(name), parent);
    // A figure that will move is posed too, at time 0.
    clip->SamplePose(frozenAt.value_or(0), Show(figure, *character).Pose);
    if (!frozenAt) {
        Animation& animation = figure.Add<Animation>();
        animation.AddClip(clip);
        animation.PlaysByItself = true;
        animation.Play();
    }
    return figure;
}

SkinnedMeshRenderer& AddSkin(SceneObject& object) {
    SkinnedMeshRenderer& skin = object.CreateChild("root").Add<SkinnedMeshRenderer>();
    // A new material for each skin, so that a change to one does not show on the others.
    skin.Material = std::make_shared<Material>();
    return skin;
}

SkinnedMeshRenderer& Dress(SceneObject& object, const Character& character) {
    SkinnedMeshRenderer& skin = Show(object, character);
    Animation& animation = object.Add<Animation>();
    for (const Ref<const AnimationClip>& clip : character.Clips) animation.AddClip(clip);
    return skin;
}

Ref<Material> MakeFadingMaterial() { return std::make_shared<Material>(Surface{.Blend = BlendMode::Alpha}); }

}  // namespace lanternfall
