#pragma once

#include <map>
#include <vector>

#include "content/data/data_node.h"
#include "platform/animation/animation_clip.h"

namespace lanternfall {

class ComixLevel;

/// "comics/clips.json", read: the clips of each part of a comic's controls, which every copy of a part plays
/// under their names, and the turn of a page forward and backward, which plays under the name of each turn.
struct ComicClips {
    std::map<std::string, std::vector<Ref<AnimationClip>>> Parts;
    Ref<AnimationClip> Forward;
    Ref<AnimationClip> Backward;
};

ComicClips ReadComicClips(const DataNode& file);

/// Builds the flat objects that a comic works, with every clip that it names, and the main camera that sees
/// them: the turning leaf, the strip, its buttons and the page counter.
///
/// The background's child "Cue" runs from x = -1 to 1 during a turn; at 0 the leaf hides the whole picture.
/// The play button has the faces "Face/Skip" and "Face/Onward".
void BuildComicControls(ComixLevel& comic);

/// The width of the framed page, in canvas units.
float ComicPageWidth();

}  // namespace lanternfall
