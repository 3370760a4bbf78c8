#pragma once

#include <cstdint>
#include <vector>

#include "platform/input/input.h"

namespace lanternfall {

/// Turns a host's pointer events into one touch a finger a frame. A tap shorter than a frame is spread over
/// two.
class InputQueue {
public:
    /// Any number that tells the host's pointers apart.
    using Pointer = std::int64_t;

    /// Events of a pointer that is not down are ignored, as is a second press of one that is.
    void Press(Pointer pointer, Vector2 position);
    void Move(Pointer pointer, Vector2 position);
    void Lift(Pointer pointer);
    void Cancel(Pointer pointer);
    void CancelAll();
    void SetBackKey(bool held);

    /// For the engine: makes this frame's touches from the events since the last one.
    void BeginFrame();
    std::span<const Touch> Touches() const { return touches_; }
    bool IsBackKeyHeld() const { return backThisFrame_; }

private:
    struct Finger {
        Pointer Source;
        int Id;
        Vector2 Reported;
        Vector2 Latest;
        bool Announced = false;
        bool Lifted = false;
        bool Canceled = false;
        bool Gone = false;
    };

    Finger* Held(Pointer pointer);
    int FreeId() const;
    static Touch Report(Finger& finger);

    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    bool backHeld_ = false;
    bool backPressed_ = false;
    bool backThisFrame_ = false;
};

}  // namespace lanternfall
