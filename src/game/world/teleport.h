#pragma once

#include "platform/resources.h"
#include "platform/scene/behaviour.h"

namespace lanternfall {

class AudioClip;

/// A trigger volume that takes the player elsewhere behind a fade.
class Teleport : public Behaviour {
public:
    Transform* Destination = nullptr;
    float TeleportDelay = 0;
    float FadeOUtTime = 1;
    float FadeInTime = 1;
    Ref<AudioClip> Sound;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace lanternfall
