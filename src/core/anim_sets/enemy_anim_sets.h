#pragma once

#include "core/anim_sets/anim_set.h"

namespace lanternfall {

struct EnemyClips;

/// Answers with clip names from a table; each enemy type brings its table and its attack records.
class EnemyAnimSet : public AnimSet {
public:
    const char* GetIdleAnim(E_WeaponType, E_WeaponState weaponState) override;
    const char* GetIdleActionAnim(E_WeaponType weapon, E_WeaponState) override;
    const char* GetMoveAnim(E_MotionType motion, E_MoveType move, E_WeaponType,
                            E_WeaponState weaponState) override;
    const char* GetRotateAnim(E_MotionType motionType, E_RotationType rotationType) override;
    const char* GetRollAnim(E_WeaponType, E_WeaponState) override { return nullptr; }
    const char* GetBlockAnim(E_BlockState block, E_WeaponType) override;
    const char* GetKnockdowAnim(E_KnockdownState block, E_WeaponType) override;
    const char* GetShowWeaponAnim(E_WeaponType) override;
    const char* GetHideWeaponAnim(E_WeaponType) override;
    const char* GetUseAnim(E_InteractionObjects, E_InteractionType) override { return nullptr; }
    AnimAttackData* GetChainedAttackAnim(AnimAttackData*, E_AttackType) override { return nullptr; }
    const char* GetInjuryAnim(E_WeaponType, E_DamageType type) override;
    const char* GetDeathAnim(E_WeaponType, E_DamageType) override;

protected:
    explicit EnemyAnimSet(const EnemyClips& clips) : clips_(clips) {}

    /// Lets the flinches and these gestures cover the other clips, and the deaths cover everything.
    void LayerReactions(std::initializer_list<const char*> gestures) const;
    /// The table's clips, the attacks' and those others.
    std::vector<std::string> ClipsWith(std::initializer_list<const AnimAttackData*> attacks,
                                       std::initializer_list<const char*> others = {}) const;

private:
    const EnemyClips& clips_;
};

/// The swordsman: a cut, and a counter out of his guard.
class AnimSetEnemySwordsMan : public EnemyAnimSet {
public:
    AnimSetEnemySwordsMan();
    void OnCreate() override;
    AnimAttackData* GetFirstAttackAnim(E_WeaponType, E_AttackType attackType) override;

    std::vector<std::string> AllClips() const override;

private:
    AnimAttackData AnimAttacksSwordL, AnimAttacksSwordCounter;
};

/// The peasant: one slow blow.
class AnimSetEnemyPeasant : public EnemyAnimSet {
public:
    AnimSetEnemyPeasant();
    void OnCreate() override;
    AnimAttackData* GetFirstAttackAnim(E_WeaponType, E_AttackType) override { return &AnimAttacksSwordL; }

    std::vector<std::string> AllClips() const override;

private:
    AnimAttackData AnimAttacksSwordL;
};

/// The two-sword fighter: a blow with each hand, and the whirl.
class AnimSetEnemyDoubleSwordsman : public EnemyAnimSet {
public:
    AnimSetEnemyDoubleSwordsman();
    void OnCreate() override;
    AnimAttackData* GetFirstAttackAnim(E_WeaponType, E_AttackType attackType) override;
    AnimAttackData* GetWhirlAttackAnim() override { return &AnimAttackWhirl; }

    std::vector<std::string> AllClips() const override;

private:
    AnimAttackData AnimAttacksSword1, AnimAttacksSword2, AnimAttackWhirl;
};

/// The bowman. He has no taunt, and asking for one is a logged error.
class AnimSetEnemyArcher : public EnemyAnimSet {
public:
    AnimSetEnemyArcher();
    void OnCreate() override;
    const char* GetIdleActionAnim(E_WeaponType weapon, E_WeaponState weaponState) override;
    AnimAttackData* GetFirstAttackAnim(E_WeaponType, E_AttackType) override { return &AnimAttacksBow; }

    std::vector<std::string> AllClips() const override;

private:
    AnimAttackData AnimAttacksBow;
};

/// The mini boss: a heavy blow, and the rolling charge.
class AnimSetEnemyMiniBoss : public EnemyAnimSet {
public:
    /// The roll's start, loop and end, which the roll's state plays.
    static constexpr const char* kRollClips[] = {"attackRollStart", "attackRollLoop", "attackRollEnd"};

    AnimSetEnemyMiniBoss();
    void OnCreate() override;
    AnimAttackData* GetFirstAttackAnim(E_WeaponType, E_AttackType) override { return &AnimAttacksSwordL; }
    AnimAttackData* GetRollAttackAnim() override { return &AnimRollAttack; }

    std::vector<std::string> AllClips() const override;

private:
    AnimAttackData AnimAttacksSwordL, AnimAttacksSwordS, AnimRollAttack;
};

/// A boss with two blows, a bash and a sweep for getting up.
class AnimSetEnemyBoss01 : public EnemyAnimSet {
public:
    AnimSetEnemyBoss01();
    AnimAttackData* GetFirstAttackAnim(E_WeaponType, E_AttackType attackType) override;

    std::vector<std::string> AllClips() const override;

private:
    AnimAttackData AnimAttacksSwordL, AnimAttacksSwordS, AnimAttacksBash, AnimAttacksAfterknockdown;
};

/// A boss with a light and a heavy blow.
class AnimSetEnemyBoss02 : public EnemyAnimSet {
public:
    AnimSetEnemyBoss02();
    AnimAttackData* GetFirstAttackAnim(E_WeaponType, E_AttackType attackType) override;

    std::vector<std::string> AllClips() const override;

private:
    AnimAttackData AnimAttacksSwordL, AnimAttacksSwordS;
};

/// Moves and fights as the second boss does.
class AnimSetEnemyBoss03 : public AnimSetEnemyBoss02 {};

/// Orochi: a plain blow, a berserk one, and his answer to three hits in a row.
class AnimSetEnemyBossOrochi : public EnemyAnimSet {
public:
    AnimSetEnemyBossOrochi();

    /// His death is an achievement.
    bool orochiUnlock = false;

    AnimAttackData* GetFirstAttackAnim(E_WeaponType, E_AttackType attackType) override;
    /// Null, and an error in the log, outside 0 to 3.
    const char* GetInjuryPhaseAnim(int phase) override;
    const char* GetDeathAnim(E_WeaponType weapon, E_DamageType type) override;

    std::vector<std::string> AllClips() const override;

private:
    AnimAttackData AnimAttackX, AnimAttackBerserk, AnimAttackInjury;
};

}  // namespace lanternfall
