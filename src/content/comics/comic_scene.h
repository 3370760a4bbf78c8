#pragma once

#include "content/data/data_node.h"

namespace lanternfall {

/// Builds a comic from its entry in the list of scenes: {"script": a file in comics/, "next": a scene}.
void BuildComicScene(const DataNode& entry);

}  // namespace lanternfall
