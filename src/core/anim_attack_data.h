#pragma once

#include <string>

#include "core/fighter_enums.h"
#include "platform/resources.h"

namespace lanternfall {

class Animation;
class Material;
class SceneObject;
class Transform;

/// One attack: its clip, its step forward, its hit and its trail. Times are seconds after the clip starts.
class AnimAttackData {
public:
    AnimAttackData() = default;
    /// The step forward takes the first 70 % of the attack.
    AnimAttackData(std::string animName, SceneObject* trail, float moveDistance, float hitTime,
                   float attackEndTime, float hitDamage, float hitAngle, float hitMomentum,
                   E_CriticalHitType criticalType, bool areaKnockDown);
    AnimAttackData(std::string animName, SceneObject* trail, float moveDistance, float hitTime,
                   float moveStartTime, float moveEndTime, float attackEndTime, float hitDamage, float hitAngle,
                   float hitMomentum, E_CriticalHitType criticalType, float criticalMod, bool areaKnockDown,
                   bool breakBlock, bool useImpuls, bool sloMotion);

    std::string AnimName;
    /// Negative steps back.
    float MoveDistance = 0;
    float AttackMoveStartTime = 0;
    float AttackMoveEndTime = 0;
    float AttackEndTime = 0;

    float HitTime = 0;
    float HitDamage = 0;
    /// Degrees off the attacker's facing that are still hit; -1 hits all round.
    float HitAngle = 0;
    float HitMomentum = 0;
    E_CriticalHitType HitCriticalType = E_CriticalHitType::None;
    bool HitAreaKnockdown = false;
    bool BreakBlock = false;
    bool UseImpuls = false;
    float CriticalModificator = 1;
    bool SloMotion = false;

    SceneObject* Trail = nullptr;
    Transform* Parent = nullptr;
    SceneObject* Dust = nullptr;
    class Animation* AnimationDust = nullptr;
    class Animation* Animation = nullptr;
    Ref<class Material> Material;
    Ref<class Material> MaterialDust;

    // One record can sit in several combos; these hold what the player's combo logic wrote last.
    bool FirstAttackInCombo = true;
    bool LastAttackInCombo = false;
    int ComboIndex = 0;
    bool FullCombo = false;
    int ComboStep = 0;

    std::string ToString() const { return "AnimAttackData: " + AnimName; }

private:
    void ResolveTrail();
};

}  // namespace lanternfall
