#pragma once

#include "content/data/data_node.h"

namespace lanternfall {

/// Builds the whole scene of a level from its file. `RunningLevel` then holds its plan.
void BuildLevel(const DataNode& file);
/// For an entry of the list of scenes: the level in "levels/<name>.json".
void BuildLevelScene(const DataNode& entry);

}  // namespace lanternfall
