#pragma once

#include <vector>

#include "content/data/data_node.h"

namespace lanternfall {

/// The bare faces of one solid. Each is convex and runs clockwise as seen from outside.
struct SolidShape {
    std::vector<std::vector<Vector3>> Faces;
    bool TwoSided = false;
};

/// Reads a box, prism, lathe, loft, ball, extrude, blade or sheet, in its own space.
SolidShape ReadSolidShape(const DataNode& solid);

}  // namespace lanternfall
