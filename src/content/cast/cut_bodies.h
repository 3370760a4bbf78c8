#pragma once

#include "content/cast/character.h"

namespace lanternfall {

/// `Front` comes from the front and leaves a left and a right half; `Side` leaves a front and a back.
enum class Cut { Legs, Head, Body, Front, Side };

/// A character in two pieces, each on a copy of the skeleton, and the clip in which they fall.
struct CutBody {
    CutBody(const Character& character, Cut cut);

    Ref<const class Mesh> Mesh;
    Ref<const class Skeleton> Skeleton;
    Ref<const AnimationClip> Fall;
};

}  // namespace lanternfall
