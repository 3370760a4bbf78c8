#pragma once

#include <vector>

#include "core/fighter_enums.h"
#include "game/world/timed_effects.h"
#include "platform/resources.h"
#include "platform/scene/behaviour.h"

namespace lanternfall {

class AnimationClip;

/// Something in the level that the player uses or sets off: it plays a clip, sounds and a camera move, shows
/// some objects at the start and hides others at the end.
class InteractionGameObject : public Behaviour {
public:
    using InteractionParticle = lanternfall::InteractionParticle;
    using InteractionSound = lanternfall::InteractionSound;

    /// Chooses the user's own clip.
    const E_InteractionObjects InteractionType;
    std::vector<SceneObject*> ObjectsToShow;
    std::vector<SceneObject*> ObjectsToHide;
    std::vector<InteractionParticle> Emitters;
    std::vector<InteractionSound> Sounds;
    /// The camera plays its own clip of this name.
    Ref<const AnimationClip> CameraAnimation;
    /// Carries the `Animation` that holds the clips of the use.
    SceneObject* InteractionObject = nullptr;
    bool DisableAfterUse = true;
    bool InteractionObjectUsable = true;
    bool Enabled = true;

    void Start() override;

    Vector3 Position() const { return GetTransform().Position(); }
    bool IsActive() const { return InteractionObjectUsable; }
    bool IsEnabled() const { return Enabled; }
    void Enable(bool enable);

    /// Where the user stands, and facing which way.
    virtual Transform& GetEntryTransform() = 0;
    /// Returns how long the use takes.
    virtual float DoInteraction(E_InteractionType interaction) = 0;
    virtual void Restart();

protected:
    explicit InteractionGameObject(E_InteractionObjects type) : InteractionType(type) {}

    /// Starts the use, has `AnimationDone` called at the clip's end and returns its length.
    float Use(const Ref<const AnimationClip>& clip);
    virtual void AnimationDone();
    /// Brings the object back, posed as at the start of the clip.
    void Rewind(const Ref<const AnimationClip>& clip);

private:
    void OnInteractionStart();
    void OnInteractionEnd();

    /// Has switched itself off after its use; the end of a fight must not bring it back.
    bool spent_ = false;
};

}  // namespace lanternfall
