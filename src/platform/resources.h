#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lanternfall {

template <class T>
using Ref = std::shared_ptr<T>;

/// The base of shared assets: meshes, materials, textures, fonts, sounds, clips and templates.
class Resource {
public:
    virtual ~Resource() = default;

    std::string Name;
};

/// Assets by path. What was loaded once stays until `UnloadUnused` finds nobody holding it.
namespace Resources {

/// Gets the path without its prefix; returns null for one that it does not know.
using Loader = std::function<Ref<Resource>(std::string_view name)>;

void AddLoader(std::string prefix, Loader loader);
/// Offers an asset made in code; it is never unloaded.
void Add(std::string path, Ref<Resource> resource);

/// Null, and a line in the log, for an unknown path. An asset without a name gets the path's last part.
Ref<Resource> LoadAny(std::string_view path);
/// Null also when the asset is of another kind.
template <class T>
Ref<T> Load(std::string_view path) {
    return std::dynamic_pointer_cast<T>(LoadAny(path));
}

void UnloadUnused();
/// In the order of their paths.
std::vector<Ref<Resource>> Loaded();

}  // namespace Resources

}  // namespace lanternfall
