#pragma once

#include "content/levels/level_plan.h"

namespace lanternfall {

/// Reads the "path" of an area that is not yet in the plan, and works out its outline and its ramps.
Way ReadWay(const LevelPlan& plan, int from, const Area& to);

}  // namespace lanternfall
