#pragma once

namespace lanternfall {

class InputQueue;

/// Somebody who plays the simulated game. All that he can do to it is touch the screen.
class SimPlayer {
public:
    virtual ~SimPlayer() = default;

    /// Called before every frame, with that frame's real duration.
    virtual void Play(InputQueue& screen, float seconds) = 0;
};

}  // namespace lanternfall
