#pragma once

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

}  // namespace lanternfall
