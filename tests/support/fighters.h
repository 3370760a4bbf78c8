#pragma once

#include "game/enemy_type.h"
#include "platform/scene/template.h"

namespace lanternfall {

// Fighters made of the game's real components, without assets. Their clips have a length and no poses: one
// second, except for the few that `fighters.cpp` lists. Nothing here places or activates them.

/// Call these while a scene or a template is being built, so that the components are created together.
void BuildPlayer(SceneObject& root);
void BuildEnemy(SceneObject& root, E_EnemyType type);

Ref<Template> EnemyTemplate(E_EnemyType type);
/// Offers the running engine every enemy and cut body under the path from which its pool loads it.
void AddEnemyResources();

}  // namespace lanternfall
