#pragma once

#include <vector>

#include "platform/resources.h"
#include "platform/scene/behaviour.h"

namespace lanternfall {

class AudioClip;

/// A hazard: a box around its object that hurts the player at intervals and throws him back.
class ObjectDamage : public Behaviour {
public:
    float Damage = 10;
    float NextDamageDelay = 1;
    float Impuls = 0;
    /// In the object's own space.
    Vector3 Size;
    /// Played on the object's `AudioSource`.
    std::vector<Ref<AudioClip>> SoundHit;
    float SoundRange = 2;

    void Update() override;
    bool PointInsideObject(Vector3 point) const;

private:
    float TestTime = 0;
};

}  // namespace lanternfall
