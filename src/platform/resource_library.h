/*
 * Pairs the loaded assets, kept by path, with the prefixed loaders that are asked for the rest.
 */
#pragma once

#include <map>

#include "platform/resources.h"

namespace lanternfall {

/// The state behind `Resources`.
struct ResourceLibrary {
    struct Entry {
        Ref<Resource> Asset;
        bool Pinned = false;
    };

    std::map<std::string, Entry, std::less<>> Loaded;
    std::vector<std::pair<std::string, Resources::Loader>> Loaders;
};

}  // namespace lanternfall
