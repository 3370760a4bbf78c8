/*
 * Serves assets by path from one shared library and fills it on demand. `LoadAny` looks among the
 * loaded ones, then asks the loaders, and files what they return through `Keep`, as `Add` does.
 * The pin that `Add` sets is what `UnloadUnused` respects.
 */
#include "platform/resources.h"

#include "platform/log.h"
#include "platform/systems.h"

namespace lanternfall {
namespace {

ResourceLibrary& Library() { return Systems::Current().Resources; }

Ref<Resource> AskLoaders(std::string_view path) {
    for (const auto& [prefix, load] : Library().Loaders) {
        if (!path.starts_with(prefix)) continue;
        // A null passes the path on to the next loader with a fitting prefix, in the order of
        // adding.
        if (Ref<Resource> resource = load(path.substr(prefix.size()))) return resource;
    }
    return nullptr;
}

void Keep(std::string path, Ref<Resource> resource, bool pinned) {
    // For "fonts/title" the name is "title". Without a slash `rfind` gives `npos`, which plus one
    // wraps to 0, so the whole path is taken.
    if (resource->Name.empty()) resource->Name = path.substr(path.rfind('/') + 1);
    Library().Loaded[std::move(path)] = {std::move(resource), pinned};
}

}  // namespace

void Resources::AddLoader(std::string prefix, Loader loader) {
    Library().Loaders.emplace_back(std::move(prefix), std::move(loader));
}

void Resources::Add(std::string path, Ref<Resource> resource) {
    Keep(std::move(path), std::move(resource), true);
}

Ref<Resource> Resources::LoadAny(std::string_view path) {
    if (const auto found = Library().Loaded.find(path); found != Library().Loaded.end())
        return found->second.Asset;
    Ref<Resource> resource = AskLoaders(path);
    if (resource) {
        Keep(std::string(path), resource, false);
    } else {
        Log::Missing("no resource \"" + std::string(path) + "\"");
    }
    return resource;
}

void Resources::UnloadUnused() {
    const auto unused = [](const auto& entry) {
        // A count of one is the library's own reference.
        return !entry.second.Pinned && entry.second.Asset.use_count() == 1;
    };
    // Unloading a material can leave its texture unused.
    while (std::erase_if(Library().Loaded, unused) > 0) {
    }
}

std::vector<Ref<Resource>> Resources::Loaded() {
    std::vector<Ref<Resource>> loaded;
    for (const auto& entry : Library().Loaded) loaded.push_back(entry.second.Asset);
    return loaded;
}

}  // namespace lanternfall
