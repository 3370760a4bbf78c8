#pragma once

#include <memory>

#include "sim/bot/adventurer.h"
#include "sim/sim_player.h"

namespace lanternfall {

/// Plays the game to its end. It may read the world, but acts on it only by touches.
class Bot final : public SimPlayer {
public:
    /// With `startsStory` it begins a new story when it finds itself in the main menu.
    Bot(std::uint64_t seed, bool startsStory) : seed_(seed), startsStory_(startsStory) {}

    void Play(InputQueue& screen, float seconds) override;

private:
    void PlayLevel();
    void PlayScreen();

    std::uint64_t seed_;
    bool startsStory_;
    Hands hands_;
    Handle<Mission> mission_;
    std::unique_ptr<Adventurer> adventurer_;
    /// Screens are read at leisure.
    float untilNextLook_ = 0;
};

}  // namespace lanternfall
