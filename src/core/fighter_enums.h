#pragma once

namespace lanternfall {

/// What a body is doing now.
enum class E_MotionType {
    None,
    Walk,
    Run,
    Sprint,
    Roll,
    Attack,
    Block,
    BlockingAttack,
    Injury,
    Knockdown,
    Death,
    AnimationDrive
};
enum class E_WeaponState { NotInHands, Ready, Attacking, Reloading, Empty };
enum class E_WeaponType { None = -1, Katana, Body, Bow, Max };
enum class E_AttackType { None = -1, X, O, BossBash, Fatality, Counter, Berserk, Max };
enum class E_DamageType { Front, Back, BreakBlock, InKnockdown, Enviroment };
enum class E_LookType { None, TrackTarget };
enum class E_MoveType { None, Forward, Backward, StrafeLeft, StrafeRight };
enum class E_InteractionType { None, On, Off };
/// The cut of a critical hit; an attack with `None` is never critical.
enum class E_CriticalHitType { None, Vertical, Horizontal };
enum class E_RotationType { Left, Right };
enum class E_BlockState { None = -1, Start, Loop, End, HitBlocked, Failed };
enum class E_KnockdownState { None = -1, Down, Loop, Up, Fatality };
/// The kinds of usable world objects.
enum class E_InteractionObjects { None, UseLever, Trigger, UseExperience, TriggerAnim };

/// Which state machine animates a character.
enum class E_AnimFSMTypes {
    Player,
    Archer,
    Swordsman,
    Peasant,
    DoubleSwordsman,
    Musketeer,
    MiniBoss01,
    MiniBoss02,
    Boss01,
    Boss02,
    Boss03,
    BossOrochi
};

}  // namespace lanternfall
