#pragma once

#include <array>

#include "core/anim_sets/anim_set.h"

namespace lanternfall {

/// The player's clips, and the record of every blow that he can deal.
class AnimSetPlayer : public AnimSet {
public:
    /// The combo blows, which the combo table picks by index. Filled at creation.
    std::array<AnimAttackData, 24> AttackData;
    /// The finisher for an enemy who is down.
    AnimAttackData AttackKnockdown;
    /// The rig whose children are the blows' trails.
    SceneObject* Trails = nullptr;

    void OnCreate() override;

    const char* GetIdleAnim(E_WeaponType, E_WeaponState weaponState) override;
    const char* GetIdleActionAnim(E_WeaponType, E_WeaponState) override { return "idle"; }
    const char* GetMoveAnim(E_MotionType motion, E_MoveType, E_WeaponType, E_WeaponState weaponState) override;
    const char* GetRotateAnim(E_MotionType, E_RotationType) override { return nullptr; }
    const char* GetRollAnim(E_WeaponType, E_WeaponState) override { return "evadeSword"; }
    const char* GetBlockAnim(E_BlockState, E_WeaponType) override { return nullptr; }
    const char* GetKnockdowAnim(E_KnockdownState, E_WeaponType) override { return nullptr; }
    const char* GetShowWeaponAnim(E_WeaponType) override { return "showSwordRun"; }
    const char* GetHideWeaponAnim(E_WeaponType) override { return "hidSwordRun"; }
    const char* GetUseAnim(E_InteractionObjects objectType, E_InteractionType) override;
    /// Only the finisher: ordinary attack orders carry their own record.
    AnimAttackData* GetFirstAttackAnim(E_WeaponType, E_AttackType attackType) override;
    AnimAttackData* GetChainedAttackAnim(AnimAttackData*, E_AttackType) override { return nullptr; }
    const char* GetInjuryAnim(E_WeaponType, E_DamageType type) override;
    const char* GetDeathAnim(E_WeaponType, E_DamageType type) override;
    AnimAttackData* GetFatalityAttack() { return &AttackKnockdown; }
    std::vector<std::string> AllClips() const override;
    /// The trails that the blows show, children of the rig "trails_combo01".
    static std::vector<std::string> AllTrails();
};

}  // namespace lanternfall
