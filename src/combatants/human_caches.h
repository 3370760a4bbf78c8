#pragma once

#include <array>

#include "combatants/dead_body_type.h"
#include "combatants/object_cache.h"
#include "game/enemy_type.h"

namespace lanternfall {

/// The living enemies of one type that a level can have on the field at once.
struct LiveHumanCache {
    E_EnemyType EnemyType = E_EnemyType::None;
    int MaxCount = 0;
    /// Loaded by `Init`; scene data only for a type without a template of its own.
    Ref<const Template> Prefab;
    ObjectCache Cache;

    /// Null for a type without a template of its own.
    static const char* TemplatePath(E_EnemyType type);

    void Init();
    /// Null when all are taken.
    SceneObject* Get() { return Cache.Get(); }
    /// False for an object of another pool. A returned enemy is free again half a second later.
    bool Return(SceneObject& enemy);
};

/// The cut bodies of one enemy type, `MaxCount` of each cut.
struct DeadHumanCache {
    E_EnemyType EnemyType = E_EnemyType::None;
    int MaxCount = 0;
    std::array<ObjectCache, static_cast<std::size_t>(E_DeadBodyType::Max)> Cache;

    /// Null for a type that cannot be cut.
    static const char* TemplatePath(E_EnemyType type, E_DeadBodyType cut);

    void Init();
    /// Null when all of that cut are taken.
    SceneObject* Get(E_DeadBodyType type);
    bool Return(SceneObject& body);
};

}  // namespace lanternfall
