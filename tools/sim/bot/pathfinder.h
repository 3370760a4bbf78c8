#pragma once

#include <optional>
#include <vector>

#include "platform/handle.h"
#include "platform/math/vector.h"

namespace lanternfall {

class ObjectDamage;
class Teleport;

/// Finds ways through the running level by feeling it with rays. It knows nothing of how the level was
/// written, so a gap in a wall or a gate that never opens is as real to it as to a player.
class Pathfinder {
public:
    /// Takes note of the running scene's hazards and teleports.
    Pathfinder();

    /// The points to pass, the last within `reach` of the goal; none when there is no way there now.
    std::optional<std::vector<Vector3>> FindWay(Vector3 from, Vector3 goal, float reach) const;
    /// Whether a body can walk straight there, past no wall, drop, hazard or teleport.
    bool IsClear(Vector3 from, Vector3 to) const;
    bool IsHazardous(Vector3 feet) const;

private:
    class Search;

    /// Where a teleport takes somebody who stands there.
    std::optional<Vector3> TeleportFrom(Vector3 feet) const;

    std::vector<Handle<ObjectDamage>> hazards_;
    std::vector<Handle<Teleport>> teleports_;
};

}  // namespace lanternfall
