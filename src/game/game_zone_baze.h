#pragma once

#include <vector>

#include "core/fighter_enums.h"
#include "game/enemy_type.h"
#include "platform/clock.h"
#include "platform/math/vector.h"
#include "platform/scene/behaviour.h"

namespace lanternfall {

class Agent;
class AnimAttackData;
class InteractionGameObject;
class SpawnPointPlayer;

enum class E_Direction { Forward, Backward, Left, Right, Up, Down };

/// An area of a level with the enemies that fight in it. It answers questions about them and resolves blows.
class GameZoneBaze : public Behaviour {
public:
    SpawnPointPlayer* PlayerSpawn = nullptr;
    /// Returned to their pools at a reset.
    std::vector<SceneObject*> DeadBodies;

    /// The dead leave it one a physics step.
    const std::vector<Agent*>& Enemies() const { return enemies_; }
    void AddEnemy(Agent& enemy);

    virtual void Enable();
    virtual void SetInProgress() {}
    virtual void Reset();
    virtual InteractionGameObject* GetNearestInteractionObject(Vector3 center, float maxLen) const;
    virtual bool IsInteractionObjectInRange(Vector3 center, float maxLen) const;
    virtual void BreakBreakableObjects(Agent& attacker);
    void Disable();
    void Restart() { Reset(); }

    /// Who stands in the way on that side of the agent.
    Agent* GetNearestAliveEnemy(const Agent& agent, E_Direction direction, float maxRadius) const;
    Agent* GetNearestAliveEnemy(Vector3 start, Vector3 end, float radius, const Agent* ignoreAgent) const;
    Agent* GetNearestAliveEnemy(Vector3 center, float radius, const Agent* ignoreAgent,
                                E_EnemyType enemyType) const;
    bool IsEnemyInRange(Vector3 center, float maxLen) const;

    /// The player's blow meets every enemy, from the end of the frame on and one a frame, so `data` must live
    /// as long as the scene. An enemy's blow meets its target at once, as it fell at `fallsAt`, in seconds
    /// since the level was loaded: a long frame may hold it before the moment at which the target began to
    /// roll.
    void DoMeleeDamage(Agent& attacker, Agent* mainTarget, E_WeaponType byWeapon, const AnimAttackData& data,
                       bool critical, bool knockdown, float fallsAt = Time::SinceLevelLoad());
    void DoDamageFatality(Agent& attacker, Agent* mainTarget, E_WeaponType byWeapon,
                          const AnimAttackData& data);
    /// Pushes the enemies ahead of the attacker aside.
    void EnemiesRecvImpuls(Agent& attacker, float angle, float range, float impuls);
    void DoDamageToPlayer(Agent& attacker, const AnimAttackData& data, float distance);

protected:
    void RemoveOneDeadEnemy();
    void ReturnEverybody();

private:
    Routine EnemiesRecvDamage(Agent& attacker, Agent* mainTarget, E_WeaponType byWeapon,
                              const AnimAttackData& data, bool critical, bool knockdown);

    std::vector<Agent*> enemies_;
};

}  // namespace lanternfall
