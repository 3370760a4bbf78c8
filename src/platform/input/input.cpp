/*
 * Reads touches and the back key from the current `Systems`, holding no state itself.
 */
#include "platform/input/input.h"

#include "platform/systems.h"

namespace lanternfall {

std::span<const Touch> Input::Touches() { return Systems::Current().Touches; }

bool Input::IsBackKeyHeld() { return Systems::Current().Input.IsBackKeyHeld(); }

// A touch in its `Ended` or `Canceled` frame still counts, as only emptiness is tested.
bool Input::IsAnythingHeld() { return IsBackKeyHeld() || !Touches().empty(); }

}  // namespace lanternfall
