#pragma once

#include <vector>

#include "combatants/object_cache.h"
#include "platform/scene/behaviour.h"

namespace lanternfall {

class Agent;

/// An arrow. It flies straight through everything but the player.
class ArrowProjectile {
public:
    explicit ArrowProjectile(SceneObject& object) : Transform(&object.GetTransform()) {}

    class Transform* Transform;
    Agent* Owner = nullptr;
    float Damage = 0;
    float Speed = 0;
    /// Seconds flown.
    float Timer = 0;
    bool Hit = false;

    void Init(Agent* owner, Vector3 pos, Vector3 dir, float speed, float damage);
    bool IsFinished() const;
    void Update();

private:
    bool Reaches(const Agent& player, Vector3 from) const;
};

/// The arrows of a level. It never grows.
class ArrowProjectileCache {
public:
    /// Call it once: more arrows would move those that were handed out.
    void Init(const Template& arrow, int count);
    /// Null when none is free.
    ArrowProjectile* Get();
    bool Return(ArrowProjectile& arrow);

private:
    ObjectCache objects_;
    std::vector<ArrowProjectile> Cache;
};

/// Launches the scene's arrows, flies them and takes them back.
class ProjectileManager : public Behaviour {
public:
    static inline Handle<ProjectileManager> Instance;

    Ref<const Template> Arrow;
    /// In the order of their launch.
    std::vector<ArrowProjectile*> ArrowsInAir;

    /// With no free arrow nothing is shot.
    void SpawnArrow(Agent* attacker, Vector3 pos, Vector3 dir, float speed, float damage);

    void OnCreate() override;
    void Update() override;
    void PhysicsUpdate() override;

private:
    ArrowProjectileCache Cache;
};

}  // namespace lanternfall
