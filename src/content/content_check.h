#pragma once

namespace lanternfall {

/// Resolves every name that code or the data will ask for once the game runs: templates and bodies, each
/// fighter's clips, camera shakes, music, sounds, pictures, fonts, effects and the links between scenes. It
/// reads the files but builds nothing, so that the game can refuse a damaged asset before it starts and then
/// run without checks. Throws `DataError` for the first name that is missing.
void CheckContent();

}  // namespace lanternfall
