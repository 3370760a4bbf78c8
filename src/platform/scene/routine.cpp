/*
 * Advances a routine through the innermost one it awaits, whose wait also counts for the whole
 * chain.
 */
#include "platform/scene/routine.h"

namespace lanternfall {

bool Routine::Resume() {
    if (!frame_ || frame_.done()) return false;
    Routine*& awaited = frame_.promise().Awaited;
    if (awaited && awaited->Resume()) return true;
    // Cleared first, since the resumed frame may await another.
    awaited = nullptr;
    frame_.resume();
    return !frame_.done();
}

const RoutineWait& Routine::Wait() const {
    const promise_type& promise = frame_.promise();
    return promise.Awaited ? promise.Awaited->Wait() : promise.Wait;
}

}  // namespace lanternfall
