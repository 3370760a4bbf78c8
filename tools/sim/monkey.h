/*
 * Declares a player whose every choice is drawn from one seeded RandomSource, so adding or
 * reordering draws changes all the later touches of a seed.
 */
#pragma once

#include <array>

#include "platform/math/vector.h"
#include "platform/random.h"
#include "sim/sim_player.h"

namespace lanternfall {

/// Throws random fingers at everything: taps, holds, drags, cancelled touches, several at once.
class Monkey final : public SimPlayer {
public:
    explicit Monkey(std::uint64_t seed) : random_(seed) {}

    void Play(InputQueue& screen, float seconds) override;

private:
    struct Finger {
        bool Down = false;
        // Seconds until the next change; starting at 0, all fingers press in the first Play.
        float Remaining = 0;
        Vector2 Position;
        Vector2 Velocity;
    };

    bool Chance(float share) { return random_.Range(0.0f, 1.0f) < share; }
    // Braces evaluate left to right, which fixes the order of the two draws.
    Vector2 Scatter(float reach) { return {random_.Range(-reach, reach), random_.Range(-reach, reach)}; }
    Vector2 ChooseSpot();
    void Press(InputQueue& screen, int index);
    void Release(InputQueue& screen, int index);

    RandomSource random_;
    std::array<Finger, 4> fingers_;
};

}  // namespace lanternfall
