#pragma once

namespace lanternfall {

/// Resolves every name beyond the cast's that code or the data will ask for once the game runs: music, sounds,
/// pictures and fonts, the props of each level and of every place's kit, and the links between scenes. It reads
/// the files but builds nothing, so that the game can refuse a damaged asset before it starts and then run
/// without checks. Throws `DataError` for the first name that is missing.
void CheckContent();

}  // namespace lanternfall
