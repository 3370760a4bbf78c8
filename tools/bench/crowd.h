#pragma once

#include "platform/engine.h"

namespace lanternfall {

/// The real game with a crowd of enemies, all in view, around a player who runs in circles on a walled 40 m
/// floor with 20 obstacles and 10 trigger volumes. He cannot be hurt, so the fight never ends.
class CrowdScene {
public:
    /// Returns with the fight in full swing.
    explicit CrowdScene(int enemies);

    void Frame();
    /// The enemies that are alive, visible and after the player.
    int CountEngaged() const;
    Engine& GetEngine() { return engine_; }

private:
    Engine engine_;
    int frames_ = 0;
};

}  // namespace lanternfall
