#pragma once

#include <string>
#include <vector>

namespace lanternfall {

/// The sprite GUI. It must be built before the player and the zones, which use it when they start.
void BuildGui();
/// The pools of effects and arrows, and the blood and shadows on the ground.
void BuildEffects();
/// The effects that `BuildEffects` loads, each as "Effects/<name>".
std::vector<std::string> CombatEffectNames();

}  // namespace lanternfall
