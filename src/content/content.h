#pragma once

#include <string>

namespace lanternfall {

/// Gives the running engine the game's settings, resources and scenes from a baked asset folder.
/// Throws `DataError` for a damaged asset, and so does loading one of the scenes.
void InstallContent(const std::string& assetFolder);

}  // namespace lanternfall
