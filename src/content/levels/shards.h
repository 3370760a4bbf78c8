#pragma once

#include "content/scenery/prop.h"

namespace lanternfall {

/// Gives the object the prop's looks, torn into shards that still sit together, and an `Animation` with the
/// returned clip, in which they burst apart and vanish.
Ref<const AnimationClip> AddShards(const Prop& prop, SceneObject& object);

}  // namespace lanternfall
