#pragma once

#include "content/data/data_node.h"
#include "platform/animation/animation_clip.h"

namespace lanternfall {

/// Reads keyframes for plain objects: {"wrap": ..., "tracks": {"path": [{"t", "at", "turn", "scale",
/// "ease"}]}}. The clip is as long as its last key.
Ref<AnimationClip> ReadObjectClip(std::string name, const DataNode& clip);

}  // namespace lanternfall
