#pragma once

#include "platform/math/vector.h"

// What sensors, goals and actions ask about the level around a character.

namespace lanternfall {

class GameZoneBaze;

/// Whether a fighter could stand there: ground from a metre above the point to four below it.
bool HasGroundAt(Vector3 position);
/// The mission's current zone, or null.
GameZoneBaze* CurrentZone();

}  // namespace lanternfall
