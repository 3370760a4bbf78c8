#pragma once

#include <string>

#include "core/agent_action.h"
#include "core/fighter_enums.h"
#include "platform/handle.h"
#include "platform/math/vector.h"

namespace lanternfall {

class Agent;
class AnimAttackData;
class InteractionGameObject;
class Teleport;

/// Ties an action class to its kind.
template <AgentActionFactory::E_Type kind>
class AgentActionOf : public AgentAction {
public:
    static constexpr AgentActionFactory::E_Type kType = kind;

    AgentActionOf() : AgentAction(kind) {}
};

/// Ends a move.
class AgentActionIdle : public AgentActionOf<AgentActionFactory::E_Type::E_IDLE> {};

/// Moves along the blackboard's `DesiredDirection`.
class AgentActionMove : public AgentActionOf<AgentActionFactory::E_Type::E_MOVE> {
public:
    enum class E_MoveType { E_MT_FORWARD, E_MT_BACKWARD, E_STRAFE_LEFT, E_STRAFE_RIGHT };

    E_MoveType MoveType = E_MoveType::E_MT_FORWARD;
};

/// Walks, runs or sprints to a point.
class AgentActionGoTo : public AgentActionOf<AgentActionFactory::E_Type::E_GOTO> {
public:
    using E_MoveType = AgentActionMove::E_MoveType;

    Vector3 FinalPosition;
    E_MoveType MoveType = E_MoveType::E_MT_FORWARD;
    E_MotionType Motion = E_MotionType::None;
};

/// Footwork over a distance, facing the target.
class AgentActioCombatMove : public AgentActionOf<AgentActionFactory::E_Type::E_COMBAT_MOVE> {
public:
    Handle<Agent> Target;
    float DistanceToMove = 0;
    float MinDistanceToTarget = 0;
    E_MoveType MoveType = E_MoveType::Forward;
    E_MotionType MotionType = E_MotionType::Walk;

    void Reset() override;
};

/// One blow or shot: at the target or, without one, along `AttackDir`.
class AgentActionAttack : public AgentActionOf<AgentActionFactory::E_Type::E_ATTACK> {
public:
    Handle<Agent> Target;
    /// Null lets the animation set choose by `AttackType`.
    AnimAttackData* Data = nullptr;
    E_AttackType AttackType = E_AttackType::None;
    Vector3 AttackDir;
    /// Set by the state once the blow is dealt.
    bool Hit = false;
    /// Set by the state once the next blow may begin.
    bool AttackPhaseDone = false;

    void Reset() override;
    std::string ToString() const;
};

/// The mini boss's rolling charge.
class AgentActionAttackRoll : public AgentActionOf<AgentActionFactory::E_Type::E_ATTACK_ROLL> {
public:
    AnimAttackData* Data = nullptr;
    Handle<Agent> Target;
};

/// The two-sword fighter's whirlwind.
class AgentActionAttackWhirl : public AgentActionOf<AgentActionFactory::E_Type::E_ATTACK_WHIRL> {
public:
    AnimAttackData* Data = nullptr;
};

/// A flinch.
class AgentActionInjury : public AgentActionOf<AgentActionFactory::E_Type::E_INJURY> {
public:
    Handle<Agent> Attacker;
    E_WeaponType FromWeapon = E_WeaponType::Katana;
    E_DamageType DamageType = E_DamageType::Front;
    Vector3 Impuls;
};

/// A blow that landed on a raised guard.
class AgentActionDamageBlocked : public AgentActionOf<AgentActionFactory::E_Type::E_DAMAGE_BLOCKED> {
public:
    Handle<Agent> Attacker;
    E_WeaponType AttackerWeapon = E_WeaponType::Katana;
    bool BreakBlock = false;

    void Reset() override { BreakBlock = false; }
};

/// Holds the guard for `Time` seconds.
class AgentActionBlock : public AgentActionOf<AgentActionFactory::E_Type::E_BLOCK> {
public:
    Handle<Agent> Attacker;
    E_WeaponType FromWeapon = E_WeaponType::Katana;
    float Time = 0;
};

/// A dodge roll: up to weapon range of `ToTarget` or, without one, along `Direction`.
class AgentActionRoll : public AgentActionOf<AgentActionFactory::E_Type::E_ROLL> {
public:
    Vector3 Direction;
    Handle<Agent> ToTarget;

    void Reset() override { ToTarget = nullptr; }
};

/// A warning of a blow under way.
class AgentActionIncommingAttack : public AgentActionOf<AgentActionFactory::E_Type::E_INCOMMING_ATTACK> {
public:
    Handle<Agent> Attacker;
    float HitTime = 0;
};

/// Draws or sheathes the weapon.
class AgentActionWeaponShow : public AgentActionOf<AgentActionFactory::E_Type::E_WEAPON_SHOW> {
public:
    bool Show = true;
};

/// Turns on the spot: toward the target or, without one, along `Direction`.
class AgentActionRotate : public AgentActionOf<AgentActionFactory::E_Type::Rotate> {
public:
    Vector3 Direction;
    Handle<Agent> Target;
    float RotationModifier = 1;

    void Reset() override;
};

/// Works a usable world object.
class AgentActionUseLever : public AgentActionOf<AgentActionFactory::E_Type::E_USE_LEVER> {
public:
    Handle<InteractionGameObject> InterObj;
    E_InteractionType Interaction = E_InteractionType::None;
};

/// Plays a clip by name.
class AgentActionPlayAnim : public AgentActionOf<AgentActionFactory::E_Type::E_PLAY_ANIM> {
public:
    std::string AnimName;
};

/// Plays the character's taunt.
class AgentActionPlayIdleAnim : public AgentActionOf<AgentActionFactory::E_Type::E_PLAY_IDLE_ANIM> {};

/// The last action of a life.
class AgentActionDeath : public AgentActionOf<AgentActionFactory::E_Type::E_DEATH> {
public:
    Handle<Agent> Attacker;
    E_CriticalHitType DecapType = E_CriticalHitType::None;
    E_WeaponType FromWeapon = E_WeaponType::Katana;
    E_DamageType DamageType = E_DamageType::Front;
    Vector3 Impuls;
};

/// Falls, lies for `Time` seconds and gets up.
class AgentActionKnockdown : public AgentActionOf<AgentActionFactory::E_Type::E_KNOCKDOWN> {
public:
    Handle<Agent> Attacker;
    E_WeaponType FromWeapon = E_WeaponType::Katana;
    Vector3 Impuls;
    float Time = 0;
};

/// Travels through a teleport volume.
class AgentActionTeleport : public AgentActionOf<AgentActionFactory::E_Type::Teleport> {
public:
    bool ShowParticle = false;
    bool FadeGui = false;
    Handle<class Teleport> Teleport;

    void Reset() override { ShowParticle = FadeGui = false; }
};

}  // namespace lanternfall
