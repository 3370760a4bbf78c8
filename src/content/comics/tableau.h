#pragma once

#include "content/data/data_node.h"

namespace lanternfall {

class Camera;
class SceneObject;

/// Builds the picture of one page, as `docs/comics.md` describes it: a set in some light, with its props and
/// posed figures. It works the camera for as long as the returned object lives.
SceneObject& BuildTableau(const DataNode& page, Camera& camera);

}  // namespace lanternfall
