#pragma once

#include <bitset>
#include <string_view>

#include "platform/input/input_queue.h"

namespace lanternfall {

/// Lets a keyboard play a touch game: each key is a finger on the control that the scene shows for it.
class KeyFingers {
public:
    /// The keys' fingers lie below this; it and everything above are free for real pointers.
    static constexpr InputQueue::Pointer kMouse = INT64_MIN + 64;

    explicit KeyFingers(InputQueue& input) : input_(input) {}

    /// Keys are named by their place on a US keyboard ("W", "Up", "Space"), so that they lie alike on all.
    /// False for a key that the game does not use.
    bool SetKey(std::string_view name, bool down);
    /// Keeps the stick's finger on the stick as that comes, moves and goes. Call it before every frame.
    void Steer();
    /// For when the window stops hearing the keyboard, and so would miss the keys' release.
    void ReleaseAll();

private:
    InputQueue& input_;
    std::bitset<16> held_;
};

}  // namespace lanternfall
