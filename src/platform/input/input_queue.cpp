/*
 * Host events only mark fingers, and `BeginFrame` turns the marks into touches. A finger is first
 * reported as `Began`, then by its movement, and last as `Ended` or `Canceled`, after which it is
 * erased. Several moves between two frames merge into one delta.
 */
#include "platform/input/input_queue.h"

#include <utility>

namespace lanternfall {

// A lifted finger may still wait for its last report, so a new press of the same pointer gets a
// finger of its own.
InputQueue::Finger* InputQueue::Held(Pointer pointer) {
    for (Finger& finger : fingers_) {
        if (finger.Source == pointer && !finger.Lifted) return &finger;
    }
    return nullptr;
}

// With ids 0 and 2 taken, gives 1. A lifted finger keeps its id until it is erased.
int InputQueue::FreeId() const {
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& finger) { return finger.Id == id; }))
        ++id;
    return id;
}

void InputQueue::Press(Pointer pointer, Vector2 position) {
    if (!Held(pointer)) fingers_.push_back({pointer, FreeId(), position, position});
}

void InputQueue::Move(Pointer pointer, Vector2 position) {
    if (Finger* finger = Held(pointer)) finger->Latest = position;
}

void InputQueue::Lift(Pointer pointer) {
    if (Finger* finger = Held(pointer)) finger->Lifted = true;
}

void InputQueue::Cancel(Pointer pointer) {
    if (Finger* finger = Held(pointer)) finger->Lifted = finger->Canceled = true;
}

void InputQueue::CancelAll() {
    // The game has not seen these begin, so it needs no cancel for them.
    std::erase_if(fingers_, [](const Finger& finger) { return !finger.Announced; });
    for (Finger& finger : fingers_) finger.Lifted = finger.Canceled = true;
    backHeld_ = backPressed_ = false;
}

void InputQueue::SetBackKey(bool held) {
    backHeld_ = held;
    // Latched, so that a press and release between two frames still shows for one frame.
    backPressed_ |= held;
}

Touch InputQueue::Report(Finger& finger) {
    // Returns before `Gone` can be set, so a lift or move made before the first report waits for
    // the next frame.
    if (!std::exchange(finger.Announced, true)) return {finger.Id, TouchPhase::Began, finger.Reported};
    const Vector2 delta = finger.Latest - std::exchange(finger.Reported, finger.Latest);
    finger.Gone = finger.Lifted;
    const TouchPhase phase = finger.Canceled      ? TouchPhase::Canceled
                             : finger.Lifted      ? TouchPhase::Ended
                             : delta == Vector2{} ? TouchPhase::Stationary
                                                  : TouchPhase::Moved;
    return {finger.Id, phase, finger.Latest, delta};
}

void InputQueue::BeginFrame() {
    touches_.clear();
    for (Finger& finger : fingers_) touches_.push_back(Report(finger));
    std::erase_if(fingers_, [](const Finger& finger) { return finger.Gone; });
    backThisFrame_ = std::exchange(backPressed_, false) || backHeld_;
}

}  // namespace lanternfall
