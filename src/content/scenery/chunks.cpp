/*
 * Sorts facets into one mesh for each square of the map, then turns each mesh into an object. All
 * `Add` calls must come before `CreateObjects`, which trims the meshes and works out their bounds.
 */
#include "content/scenery/chunks.h"

#include "content/scenery/light_map.h"
#include "platform/graphics/renderers.h"
#include "platform/scene/scene_object.h"

namespace lanternfall {
namespace {

// Smaller squares cull more closely but cost more draw calls. The view is wider than it is deep.
constexpr Vector2 kSquare{16, 11};

}  // namespace

void Chunks::Add(const Facet& facet, Vector3 anchor) {
    const std::pair square{CeilToInt(anchor.z / kSquare.y), CeilToInt(anchor.x / kSquare.x)};
    // The null test matters on the first call, when `lastSquare_` is still {0, 0} and could equal
    // a real square. An anchor at x 20, z 5 gives {1, 2}.
    if (!last_ || square != lastSquare_) {
        Ref<Mesh>& mesh = meshes_[lastSquare_ = square];
        if (!mesh) mesh = std::make_shared<Mesh>();
        last_ = mesh.get();
    }
    AppendFacet(*last_, facet);
}

void Chunks::CreateObjects(const std::string& name, Surface surface, const LightMap* lightMap,
                           SceneObject& parent) {
    const auto material = std::make_shared<Material>(std::move(surface));
    for (auto& entry : meshes_) {
        Mesh& mesh = *entry.second;
        mesh.Positions.shrink_to_fit();
        mesh.Normals.shrink_to_fit();
        mesh.Colors.shrink_to_fit();
        // Without a light map this empties the list, and the loop below does nothing.
        mesh.Uvs.resize(lightMap ? mesh.Positions.size() : 0);
        for (std::size_t i = 0; i < mesh.Uvs.size(); ++i) mesh.Uvs[i] = lightMap->UvOf(mesh.Positions[i]);
        mesh.RecalculateBounds();
        CreateMeshObject(name, entry.second, &parent).Get<MeshRenderer>()->Material = material;
    }
}

}  // namespace lanternfall
