#pragma once

#include "game/enemy_type.h"
#include "game/game_enums.h"
#include "platform/resources.h"
#include "platform/scene/behaviour.h"

namespace lanternfall {

class AnimationClip;

/// Marks where somebody enters the level, and facing which way.
class SpawnPoint : public Behaviour {
public:
    /// Only its name counts: the enemy plays its own clip of that name.
    Ref<const AnimationClip> SpawnAnimation;

    void Start() override { SetComponentEnabled(false); }
};

class SpawnPointEnemy : public SpawnPoint {
public:
    E_EnemyType EnemyType = E_EnemyType::None;
    /// The lowest difficulty at which a spawner without rounds uses this point.
    E_GameDifficulty Difficulty = E_GameDifficulty::Normal;
};

class SpawnPointPlayer : public SpawnPoint {};

}  // namespace lanternfall
