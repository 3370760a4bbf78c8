#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace lanternfall {

/// Remembers what `make` gives for each name, so that what many ask for is made once. Copies share the memory.
template <class T>
std::function<T(std::string_view)> Kept(std::function<T(const std::string&)> make) {
    return [make, kept = std::make_shared<std::map<std::string, T>>()](std::string_view name) {
        const std::string key(name);
        const auto found = kept->find(key);
        return found != kept->end() ? found->second : kept->emplace(key, make(key)).first->second;
    };
}

}  // namespace lanternfall
