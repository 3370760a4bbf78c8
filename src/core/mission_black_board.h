#pragma once

#include "platform/scene/behaviour.h"

namespace lanternfall {

/// What all enemies of a level share.
class MissionBlackBoard : public Behaviour {
public:
    static inline Handle<MissionBlackBoard> Instance;

    /// When an enemy last began an attack, in seconds since the level was loaded; the others wait their turn.
    float LastAttackTime = 0;

    void OnCreate() override { Instance = this; }
    void Reset() { LastAttackTime = 0; }
};

}  // namespace lanternfall
