#pragma once

#include "content/cast/cast.h"
#include "content/scenery/prop.h"

namespace lanternfall {

/// Reads the header of every picture, sound and piece of music, and the size of every font, as its first load
/// will. Throws `DataError` for the first that the host would refuse.
void CheckMedia();

/// Resolves every name beyond the cast's that code or the data will ask for once the game runs (music, sounds,
/// pictures and fonts, props and the links between scenes) and reads every value of the data files with the
/// readers that play uses: every character, level, place, prop, comic page, screen and scene entry. It builds
/// nothing, so that the game can refuse a damaged asset before it starts and then run without checks. It reads
/// only the names of the other files and the texts of the data files. Throws `DataError` for the first fault.
void CheckContent();

/// What `CheckContent` reads of one entry of the list of scenes: the scene after it, and the files and values
/// that the entry of a level, a comic, a splash screen, a dialog test or a service test names.
void CheckSceneEntry(const DataNode& entry, const PropSources& sources, const ReadCharacters& cast);
/// Refuses a list of scenes that lacks one that code loads by name.
void CheckScenesOfCode(const DataNode& scenes);

}  // namespace lanternfall
