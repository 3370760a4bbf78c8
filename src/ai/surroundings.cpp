/*
 * Answers questions about the level without state of its own; the ray starts above the point so
 * that ground level with it is hit.
 */
#include "ai/surroundings.h"

#include "core/layers.h"
#include "game/mission.h"
#include "platform/physics/colliders.h"

namespace lanternfall {

bool HasGroundAt(Vector3 position) {
    constexpr float kRayLength = 5;
    return Physics::Raycast(position + Vector3::Up(), Vector3::Down(), kRayLength, kGroundMask).has_value();
}

GameZoneBaze* CurrentZone() { return Mission::Instance ? Mission::Instance->CurrentGameZone : nullptr; }

}  // namespace lanternfall
