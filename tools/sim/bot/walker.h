#pragma once

#include "sim/bot/hands.h"
#include "sim/bot/pathfinder.h"

namespace lanternfall {

/// Steers the player along a way to a goal, and looks for a new way when the goal moves or he gets nowhere.
class Walker {
public:
    enum class Progress { Walking, Arrived, NoWay };

    Progress GoTo(Hands& hands, Vector3 from, Vector3 goal, float reach);
    const Pathfinder& Level() const { return level_; }

private:
    void Plan(Vector3 from, Vector3 goal, float reach);

    Pathfinder level_;
    std::optional<std::vector<Vector3>> way_;
    std::size_t next_ = 0;
    std::optional<Vector3> goal_;
    float lastAdvance_ = 0;
};

}  // namespace lanternfall
