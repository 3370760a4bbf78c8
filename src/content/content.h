#pragma once

#include <string>

namespace lanternfall {

/// Gives the running engine the game's settings, resources and scenes from a baked asset folder, resolves every
/// name that code or data will ask for later and reads every value of its files. Throws `DataError` for a
/// damaged asset or a missing name; loading a level can still refuse a prop that would hide the player, which
/// only its built scenery shows.
void InstallContent(const std::string& assetFolder);
/// The same, without checking any file again, for a folder that `InstallContent` has taken in this run: a
/// host that checks the folder on an engine of its own before it opens a window need not pay for the check
/// twice.
void InstallCheckedContent(const std::string& assetFolder);
/// Gives the application the values of settings.json, as both do first.
void InstallSettings();
/// Lists the scenes of scenes.json, each to be built by its kind, as both do last.
void InstallScenes();

}  // namespace lanternfall
