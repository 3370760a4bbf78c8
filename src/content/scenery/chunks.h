#pragma once

#include <map>

#include "content/shapes/mesh_builder.h"
#include "platform/graphics/material.h"

namespace lanternfall {

class LightMap;
class SceneObject;

/// Facets of one material, merged into one mesh for each square of the map.
class Chunks {
public:
    /// The facet goes to the square that holds `anchor`, so that a prop is never split.
    void Add(const Facet& facet, Vector3 anchor);
    /// With a light map, the meshes get their places in it.
    void CreateObjects(const std::string& name, Surface surface, const LightMap* lightMap, SceneObject& parent);

private:
    std::map<std::pair<int, int>, Ref<Mesh>> meshes_;
    /// Most facets go where the one before them went.
    std::pair<int, int> lastSquare_;
    Mesh* last_ = nullptr;
};

}  // namespace lanternfall
