#pragma once

namespace lanternfall {

class ComixLevel;

/// Builds the flat objects that a comic works, with every clip that it names, and the main camera that sees
/// them: the turning leaf, the strip, its buttons and the page counter.
///
/// The background's child "Cue" runs from x = -1 to 1 during a turn; at 0 the leaf hides the whole picture.
/// The play button has the faces "Face/Skip" and "Face/Onward".
void BuildComicControls(ComixLevel& comic);

/// The width of the framed page, in canvas units.
float ComicPageWidth();

}  // namespace lanternfall
