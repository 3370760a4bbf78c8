#pragma once

#include "content/data/data_node.h"

namespace lanternfall {

/// Checks a comic's title and the number of its pages, and gives the pages, which are read as they are turned.
DataNode ReadComicScript(const DataNode& script);
/// Builds a comic from its entry in the list of scenes: {"script": a file in comics/, "next": a scene}.
void BuildComicScene(const DataNode& entry);

}  // namespace lanternfall
