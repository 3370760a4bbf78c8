#pragma once

#include "game/world/interaction_game_object.h"

namespace lanternfall {

/// A lever that the player walks up to and pulls with the use button, once until it is restarted.
class InteractionLever : public InteractionGameObject {
public:
    enum class E_State { E_OFF, E_GOING_ON, E_ON, E_GOING_OFF, E_DISABLED };

    InteractionLever() : InteractionGameObject(E_InteractionObjects::UseLever) {}

    Transform* RootTransform = nullptr;
    Ref<const AnimationClip> AnimON;
    Ref<const AnimationClip> AnimOFF;
    E_State State = E_State::E_OFF;

    void OnCreate() override;

    Transform& GetEntryTransform() override { return *RootTransform; }
    float DoInteraction(E_InteractionType interaction) override;
    void Restart() override;

private:
    void AnimationDone() override;
};

}  // namespace lanternfall
