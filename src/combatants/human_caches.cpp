/*
 * Fills pools of living enemies and of cut bodies from one table that maps an enemy type to its
 * template paths. Init of either cache looks up the row, loads the templates and adds MaxCount
 * copies, after which Get lends them out and Return takes them back. The dead cache keeps a
 * separate pool for each cut, so running out of one leaves the others available. EnemyType and
 * MaxCount must be set before Init, and a second Init would add further copies.
 */
#include "combatants/human_caches.h"

#include "core/agent.h"
#include "platform/log.h"

namespace lanternfall {

namespace {

constexpr float kSecondsUntilFree = 0.5f;
constexpr int kCutCount = static_cast<int>(E_DeadBodyType::Max);

/// A type's name and its templates: the living one, and the bodies in the order of `E_DeadBodyType`.
struct TypeRow {
    const char* Name;
    const char* Living = nullptr;
    // A row that lists fewer paths still compiles, and the rest stay null: MiniBoss01 has a living
    // template but no bodies.
    const char* Bodies[kCutCount] = {};
};

// In the order of `E_EnemyType`, from `None`.
// clang-format off
constexpr TypeRow kTypes[] = {
    {"None"},
    {"SwordsMan", "Enemies/EnemySwordsMan",
     {"Enemies/DeadSwordsmanHLegs", "Enemies/DeadSwordsmanHHead", "Enemies/DeadSwordsmanHBody",
      "Enemies/DeadSwordsmanVFront", "Enemies/DeadSwordsmanVSide"}},
    {"Peasant", "Enemies/EnemyPeasant",
     {"Enemies/DeadPeasantHLegs", "Enemies/DeadPeasantHHead", "Enemies/DeadPeasantHBody",
      "Enemies/DeadPeasantVFront", "Enemies/DeadPeasantVSide"}},
    {"TwoSwordsMan", "Enemies/EnemyDoubleSwordsman",
     {"Enemies/DeadTwoSwordsmanHLegs", "Enemies/DeadTwoSwordsmanHHead", "Enemies/DeadTwoSwordsmanHBody",
      "Enemies/DeadTwoSwordsmanVFront", "Enemies/DeadTwoSwordsmanVSide"}},
    {"Bowman", "Enemies/EnemyBowman",
     {"Enemies/DeadBowmanH", "Enemies/DeadBowmanH", "Enemies/DeadBowmanH",
      "Enemies/DeadBowmanV", "Enemies/DeadBowmanV"}},
    {"PeasantLow", "Enemies/EnemyPeasantEasy",
     {"Enemies/DeadPeasantLowHLegs", "Enemies/DeadPeasantLowHHead", "Enemies/DeadPeasantLowHBody",
      "Enemies/DeadPeasantLowVFront", "Enemies/DeadPeasantLowVSide"}},
    {"MiniBoss01", "Enemies/EnemyMiniBoss"},
    {"SwordsManLow", "Enemies/EnemySwordsManEasy",
     {"Enemies/DeadSwordsmanLowHLegs", "Enemies/DeadSwordsmanLowHHead", "Enemies/DeadSwordsmanLowHBody",
      "Enemies/DeadSwordsmanLowVFront", "Enemies/DeadSwordsmanLowVSide"}},
    {"notUsed03"},
    {"notUsed04"},
    {"notUsed05"},
    {"BossOrochi", "Enemies/EnemyBossOrochi"},
    {"Max"},
};
// clang-format on
static_assert(std::size(kTypes) == static_cast<std::size_t>(E_EnemyType::Max) + 2);

// None is -1, so the index is shifted by one: type 0 finds SwordsMan in row 1. There is no bounds
// check, so the type must lie between None and Max.
const TypeRow& RowOf(E_EnemyType type) { return kTypes[static_cast<int>(type) + 1]; }

}  // namespace

const char* LiveHumanCache::TemplatePath(E_EnemyType type) { return RowOf(type).Living; }

void LiveHumanCache::Init() {
    if (const char* path = TemplatePath(EnemyType)) {
        Prefab = Resources::Load<Template>(path);
    } else {
        // The error does not end Init: a Prefab that is already set still fills the pool, and
        // without one the loop adds nothing.
        Log::Error("HumanCache::Init -  Unknow enemy type");
    }
    for (int i = 0; Prefab && i < MaxCount; ++i) {
        if (Agent* agent = Cache.Add(*Prefab, i).Get<Agent>()) agent->EnemyType = EnemyType;
    }
}

bool LiveHumanCache::Return(SceneObject& enemy) { return Cache.Return(enemy, kSecondsUntilFree); }

const char* DeadHumanCache::TemplatePath(E_EnemyType type, E_DeadBodyType cut) {
    return RowOf(type).Bodies[static_cast<int>(cut)];
}

void DeadHumanCache::Init() {
    for (int cut = 0; cut < kCutCount; ++cut) {
        const char* path = TemplatePath(EnemyType, static_cast<E_DeadBodyType>(cut));
        if (!path) {
            Log::Error("DeadHumanCache Enemytype (" + std::string(RowOf(EnemyType).Name) + ") is not allowed");
            continue;
        }
        // A template that fails to load leaves only this cut's pool empty, and Get then returns
        // null for it.
        const Ref<Template> body = Resources::Load<Template>(path);
        for (int i = 0; body && i < MaxCount; ++i) Cache[cut].Add(*body, cut);
    }
}

SceneObject* DeadHumanCache::Get(E_DeadBodyType type) {
    // A negative value turns into a huge unsigned one, so the single comparison rejects it as
    // well.
    const auto cut = static_cast<std::size_t>(type);
    return cut < Cache.size() ? Cache[cut].Get() : nullptr;
}

bool DeadHumanCache::Return(SceneObject& body) {
    // The search stops at the first pool that recognises the body, which has then already begun to
    // take it back.
    return std::any_of(Cache.begin(), Cache.end(),
                       [&](ObjectCache& bodies) { return bodies.Return(body, kSecondsUntilFree); });
}

}  // namespace lanternfall
