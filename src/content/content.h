#pragma once

#include <string>

namespace lanternfall {

/// Gives the running engine the game's settings, resources and scenes from a baked asset folder, and resolves
/// every name that code or data will ask for later. Throws `DataError` for a damaged asset or a missing name;
/// loading a scene can still refuse a level that breaks a rule of its own.
void InstallContent(const std::string& assetFolder);

}  // namespace lanternfall
