#pragma once

#include <array>

#include "platform/scene/behaviour.h"

namespace lanternfall {

/// Where the game reports what the player has achieved.
class Achievements : public Behaviour {
public:
    /// The social service's identifier for each of the game's indices, from the settings; 0 where none is set.
    static std::array<int, 24> achievements();

    /// No service is connected to this hook, so it reports nothing.
    static void UnlockAchievement(int /*index*/) {}
};

}  // namespace lanternfall
