#pragma once

#include "game/world/interaction_game_object.h"

namespace lanternfall {

/// A volume that the player uses by walking into it: he goes to its entry and acts there.
class InteractionTrigger : public InteractionGameObject {
public:
    InteractionTrigger() : InteractionGameObject(E_InteractionObjects::Trigger) {}

    Transform* RootTransform = nullptr;
    Ref<const AnimationClip> Anim;

    Transform& GetEntryTransform() override { return *RootTransform; }
    float DoInteraction(E_InteractionType /*interaction*/) override { return Use(Anim); }
    void Restart() override;
};

/// A volume that plays its clip when the player enters, without holding him up.
class InteractionTriggerAnim : public InteractionGameObject {
public:
    InteractionTriggerAnim() : InteractionGameObject(E_InteractionObjects::TriggerAnim) {}

    Ref<const AnimationClip> Anim;
    bool Useable = true;

    void OnTriggerEnter(Collider& other) override;

    /// Nobody walks to one of these: asking is a logged error.
    Transform& GetEntryTransform() override;
    float DoInteraction(E_InteractionType interaction) override;
    void Restart() override;
};

}  // namespace lanternfall
