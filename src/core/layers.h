/*
 * Numbers the scene layers and derives the ground's ray mask from its layer.
 */
#pragma once

#include "platform/scene/scene_object.h"

namespace lanternfall {

inline constexpr int kSpriteGuiLayer = 5;
inline constexpr int kLeverLayer = 9;
inline constexpr int kGroundLayer = 10;
inline constexpr LayerMask kGroundMask = MaskOf(kGroundLayer);

}  // namespace lanternfall
