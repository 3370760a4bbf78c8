#pragma once

#include "content/cast/character.h"
#include "platform/scene/template.h"

namespace lanternfall {

/// The rig of sword trails: one child for each move of `assets/clips/player.json` that has a "trail", shaped
/// like the path of that move's blade. {"name", "from", "to"} give the child's name and the seconds that it
/// covers; "dust" adds a ring of it that many metres ahead.
Ref<Template> MakeTrails(const Character& player, const DataNode& moves);

/// A trail of a move, read.
struct TrailShape {
    std::string Name;
    std::string Move;
    float From = 0;
    float To = 0;
    std::optional<float> Dust;
};

std::vector<TrailShape> ReadTrails(const DataNode& moves);

}  // namespace lanternfall
