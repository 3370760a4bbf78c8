#pragma once

#include <filesystem>

namespace lanternfall {

/// The assets beside the running program.
inline std::string BakedAssets() {
    return std::filesystem::canonical("/proc/self/exe").parent_path() / "assets";
}

}  // namespace lanternfall
