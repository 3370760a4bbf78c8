/*
 * Lends out particle effects from pools and takes them back once a frame. A one-shot effect is
 * tracked in `playing_` until its particles have died, while the whirl and the roll stay with
 * their caller until handed back. Both ways end in `InUse`, which `Recycle` empties into `Cache`
 * during `AfterUpdate`.
 */
#include "combatants/combat_effects_manager.h"

#include "platform/graphics/particle_emitter.h"
#include "platform/log.h"

namespace lanternfall {

namespace {

using Manager = CombatEffectsManager;

struct Pool {
    Manager::CombatEffect Manager::*Effect;
    int InitialSize;
};

// Creation and recycling both walk this table. An effect left out of it would still grow on
// demand, but its instances would never come back.
constexpr Pool kPools[] = {
    {&Manager::Blood, 10},   {&Manager::BloodBig, 10}, {&Manager::BlockHit, 5}, {&Manager::BlockBreak, 3},
    {&Manager::Critical, 4}, {&Manager::Knockdown, 4}, {&Manager::Whirl, 3},    {&Manager::Roll, 3},
    {&Manager::Spawn, 5},    {&Manager::Disappear, 5},
};
constexpr int kGrowth = 2;

Manager::CacheData* Show(Manager::CombatEffect& effect, Transform* parent, Vector3 position,
                         Vector3 direction) {
    Manager::CacheData* instance = effect.Get();
    instance->Transform->SetParent(parent);
    instance->Transform->SetPosition(position);
    instance->Transform->SetForward(direction);
    // Switched on last, when the instance already has its parent, place and direction.
    instance->GameObject->SetActiveRecursively(true);
    return instance;
}

/// Detaching at once keeps the effect from being switched off, or on again, with a pooled character.
void HandBack(Manager::CombatEffect& effect, Manager::CacheData* instance) {
    if (!instance) return;
    instance->Transform->SetParent(nullptr);
    effect.Return(instance);
}

}  // namespace

void CombatEffectsManager::CombatEffect::Init(int count) {
    for (int i = 0; i < count; ++i) {
        SceneObject& object = Prefab ? Prefab->Instantiate() : SceneObject::Create("Effect");
        object.SetActiveRecursively(false);
        // The queue holds pointers into `instances_`. A deque leaves its elements where they are
        // when it grows at the end, so they stay valid; a vector would move them.
        Cache.Enqueue(&instances_.emplace_back(CacheData{&object, &object.GetTransform()}));
    }
}

CombatEffectsManager::CacheData* CombatEffectsManager::CombatEffect::Get() {
    // With 3 whirls out of a pool of 3, a fourth request creates 2 more and takes one of them.
    if (Cache.IsEmpty()) Init(kGrowth);
    return Cache.Dequeue();
}

void CombatEffectsManager::CombatEffect::Play(Vector3 position, Vector3 direction) {
    playing_.push_back(Show(*this, nullptr, position, direction));
}

void CombatEffectsManager::CombatEffect::Recycle() {
    // `Return` adds to `InUse`, not to the list being erased from. This pass runs first so that
    // the loop below already switches off what ended in this frame.
    std::erase_if(playing_, [this](CacheData* instance) {
        const bool ended = !ParticleEmitter::AnyAlive(*instance->GameObject);
        if (ended) Return(instance);
        return ended;
    });
    for (; !InUse.empty(); InUse.pop_back()) {
        InUse.back()->Transform->SetParent(nullptr);
        InUse.back()->GameObject->SetActiveRecursively(false);
        Cache.Enqueue(InUse.back());
    }
}

void CombatEffectsManager::OnCreate() {
    if (Instance) Log::Error(Object().Name + " is singleton, somebody is creating another instance !!");
    Instance = this;
    for (const Pool& pool : kPools) (this->*pool.Effect).Init(pool.InitialSize);
}

void CombatEffectsManager::AfterUpdate() {
    for (const Pool& pool : kPools) (this->*pool.Effect).Recycle();
}

CombatEffectsManager::CacheData* CombatEffectsManager::PlayWhirlEffect(Transform& parent) {
    constexpr Vector3 kBladeHeight{0, 1.6f, 0};
    return Show(Whirl, &parent, parent.Position() + kBladeHeight, parent.Forward());
}

void CombatEffectsManager::ReturnWhirlEffect(CacheData* instance) { HandBack(Whirl, instance); }

CombatEffectsManager::CacheData* CombatEffectsManager::PlayRollEffect(Transform& parent) {
    return Show(Roll, &parent, parent.Position(), -parent.Forward());
}

void CombatEffectsManager::ReturnRolllEffect(CacheData* instance) { HandBack(Roll, instance); }

}  // namespace lanternfall
