#pragma once

#include "core/spawnable.h"
#include "platform/resources.h"
#include "platform/scene/behaviour.h"

namespace lanternfall {

class Animation;
class AudioSource;
class Material;
class SkinnedMeshRenderer;

/// What a critical hit leaves of an enemy: it falls apart, bleeds, fades and goes back to its pool.
class ComponentChoppedBody : public Behaviour, public ISpawnable {
public:
    /// Without one the body stays where it fell and never returns to its pool.
    Ref<Material> TransparentMaterial;
    Ref<Material> DiffuseMaterial;

    void OnCreate() override;
    void Activate(const Transform& spawn) override;

private:
    Routine Fadeout(float delay);

    Animation* Anims = nullptr;
    AudioSource* Audio = nullptr;
    SkinnedMeshRenderer* renderer_ = nullptr;
};

}  // namespace lanternfall
