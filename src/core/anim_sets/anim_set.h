#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "core/anim_attack_data.h"
#include "core/fighter_enums.h"
#include "platform/scene/behaviour.h"

namespace lanternfall {

/// A character type's clip names and attack records. A null or empty name means no clip.
class AnimSet : public Behaviour {
public:
    virtual const char* GetIdleAnim(E_WeaponType weapon, E_WeaponState weaponState) = 0;
    /// The taunt.
    virtual const char* GetIdleActionAnim(E_WeaponType weapon, E_WeaponState weaponState) = 0;
    virtual const char* GetMoveAnim(E_MotionType motion, E_MoveType move, E_WeaponType weapon,
                                    E_WeaponState weaponState) = 0;
    virtual const char* GetRotateAnim(E_MotionType motionType, E_RotationType rotationType) = 0;
    virtual const char* GetRollAnim(E_WeaponType weapon, E_WeaponState weaponState) = 0;
    virtual const char* GetBlockAnim(E_BlockState block, E_WeaponType weapon) = 0;
    virtual const char* GetKnockdowAnim(E_KnockdownState block, E_WeaponType weapon) = 0;
    virtual const char* GetShowWeaponAnim(E_WeaponType weapon) = 0;
    virtual const char* GetHideWeaponAnim(E_WeaponType weapon) = 0;
    virtual const char* GetUseAnim(E_InteractionObjects objectType, E_InteractionType interaction) = 0;
    virtual AnimAttackData* GetFirstAttackAnim(E_WeaponType weapon, E_AttackType attackType) = 0;
    virtual AnimAttackData* GetChainedAttackAnim(AnimAttackData* parent, E_AttackType attackType) = 0;
    virtual AnimAttackData* GetRollAttackAnim() { return nullptr; }
    virtual AnimAttackData* GetWhirlAttackAnim() { return nullptr; }
    virtual const char* GetInjuryPhaseAnim(int /*phase*/) { return nullptr; }
    virtual const char* GetInjuryAnim(E_WeaponType weapon, E_DamageType type) = 0;
    virtual const char* GetDeathAnim(E_WeaponType weapon, E_DamageType type) = 0;
    /// Every clip that the set can answer with, for any weapon, phase or draw, its attack records' included. A
    /// character whose clips lack one is refused when the game starts, not when the clip is first asked for.
    virtual std::vector<std::string> AllClips() const = 0;

protected:
    /// Every other clip stays on layer 0.
    void SetLayer(int layer, std::initializer_list<const char*> clips) const;
    void SetSpeed(float speed, std::initializer_list<const char*> clips) const;
};

}  // namespace lanternfall
