#pragma once

#include <string>
#include <vector>

#include "core/agent_order.h"
#include "core/fighter_enums.h"
#include "platform/math/vector.h"

namespace lanternfall {

class AgentAction;
class AgentActionAttack;
class SceneObject;
class Teleport;

/// Hears every action that is posted on a blackboard.
class IActionHandler {
public:
    virtual void HandleAction(AgentAction* action) = 0;

protected:
    ~IActionHandler() = default;
};

/// A character's tuning sheet, and the scratch pad through which its planner, its body and its damage intake
/// talk. It takes the player's orders and keeps the actions in progress.
class BlackBoard {
public:
    BlackBoard() = default;
    BlackBoard(const BlackBoard&) = delete;
    BlackBoard& operator=(const BlackBoard&) = delete;
    ~BlackBoard();

    Agent* Owner = nullptr;
    SceneObject* Object = nullptr;
    E_MotionType MotionType = E_MotionType::None;
    /// When the last roll began, in seconds since the level was loaded: a roll escapes only the blows that fall
    /// after it began, and a long frame may hold both.
    float RollBegan = 0;
    E_WeaponState WeaponState = E_WeaponState::NotInHands;
    E_WeaponType WeaponSelected = E_WeaponType::Katana;
    bool IsPlayer = false;

    // Tuning: metres, seconds, and easing rates a second.
    float WeaponRange = 2;
    float CombatRange = 4;
    float MaxSprintSpeed = 8;
    float MaxRunSpeed = 4;
    float MaxWalkSpeed = 1.5f;
    float MaxCombatMoveSpeed = 1;
    float MaxHealth = 100;
    float MaxKnockdownTime = 4;
    float SpeedSmooth = 2;
    float RotationSmooth = 2;
    float RotationSmoothInMove = 8;
    float RollDistance = 4;
    float MoveSpeedModifier = 1;
    /// How long after any enemy's attack this one holds back its own.
    float DontAttackTimer = 2;
    bool KnockDown = true;
    /// Any blow kills it while it is knocked down.
    bool KnockDownDamageDeadly = true;
    bool Invulnerable = false;
    bool CriticalAllowed = true;
    bool DamageOnlyFromBack = false;
    /// A factor on the chance that the player's blow on it is critical.
    float CriticalHitModifier = 1;

    // Tuning of the moods: their bounds, their drift a second, and what each event adds.
    float RageMin = 0, RageMax = 0, RageModificator = 0;
    float DodgeMin = 0, DodgeMax = 0, DodgeModificator = 0;
    float FearMin = 0, FearMax = 0, FearModificator = 0;
    float BerserkMin = 0, BerserkMax = 0, BerserkModificator = 0;
    float RageInjuryModificator = 0, DodgeInjuryModificator = 0;
    float FearInjuryModificator = 0, BerserkInjuryModificator = 0;
    float RageBlockModificator = 0, FearBlockModificator = 0, BerserkBlockModificator = 0;
    float DodgeAttackModificator = 0, FearAttackModificator = 0, BerserkAttackModificator = 0;

    // Tuning of the goals: the relevancy from 0 to 1, and the seconds until the goal is considered again.
    float GOAP_AlertRelevancy = 0.8f, GOAP_AlertDelay = 2;
    float GOAP_CalmRelevancy = 0.2f, GOAP_CalmDelay = 2.2f;
    float GOAP_BlockRelevancy = 0.7f, GOAP_BlockDelay = 2.7f;
    float GOAP_DodgeRelevancy = 0.9f, GOAP_DodgeDelay = 5;
    float GOAP_GoToRelevancy = 0.5f, GOAP_GoToDelay = 0.5f;
    float GOAP_CombatMoveBackwardRelevancy = 0.7f, GOAP_CombatMoveBackwardDelay = 3.5f;
    float GOAP_CombatMoveForwardRelevancy = 0.75f, GOAP_CombatMoveForwardDelay = 3.5f;
    float GOAP_CombatMoveLeftRelevancy = 0.6f, GOAP_CombatMoveLeftDelay = 3.6f;
    float GOAP_CombatMoveRightRelevancy = 0.6f, GOAP_CombatMoveRightDelay = 3.6f;
    float GOAP_LookAtTargetRelevancy = 0.7f, GOAP_LookAtTargetDelay = 0.4f;
    float GOAP_KillTargetRelevancy = 0.8f, GOAP_KillTargetDelay = 2.8f;
    float GOAP_PlayAnimRelevancy = 0.95f, GOAP_PlayAnimDelay = 0;
    float GOAP_UseWorlObjectRelevancy = 0.9f, GOAP_UseWorlObjectDelay = 5;
    float GOAP_ReactToDamageRelevancy = 1;
    float GOAP_IdleActionRelevancy = 0.4f, GOAP_IdleActionDelay = 10;
    float GOAP_TeleportRelevancy = 0.9f, GOAP_TeleportDelay = 4;

    float Speed = 0;
    float Health = 30;
    float Rage = 0, Fear = 0, Dodge = 0, Berserk = 0;
    /// Seconds since the last action was posted.
    float IdleTimer = 0;
    Vector3 MoveDir;
    Vector3 DesiredPosition;
    Vector3 DesiredDirection;
    InteractionGameObject* InteractionObject = nullptr;
    E_InteractionType Interaction = E_InteractionType::None;
    std::string DesiredAnimation;
    Agent* DesiredTarget = nullptr;
    E_AttackType DesiredAttackType = E_AttackType::X;
    AnimAttackData* DesiredAttackPhase = nullptr;
    Agent* DesiredAttacker = nullptr;
    E_LookType LookType = E_LookType::None;
    E_MoveType MoveType = E_MoveType::None;
    float DistanceToTarget = 0;
    Teleport* TeleportDestination = nullptr;
    /// Halts the AI tick: before the first reset, and from death on.
    bool DontUpdate = true;
    bool ReactOnHits = true;

    // The last damage taken; a hazard has no attacker.
    Agent* Attacker = nullptr;
    E_WeaponType AttackerWeapon = E_WeaponType::Katana;
    E_DamageType DamageType = E_DamageType::Front;
    Vector3 Impuls;

    bool Stop() const { return _Stop; }
    /// For the player it also switches the controls off or on.
    void SetStop(bool stop);
    float sqrWeaponRange() const { return WeaponRange * WeaponRange; }
    float sqrCombatRange() const { return CombatRange * CombatRange; }
    /// With the health that the player has bought.
    float RealMaxHealth() const;

    /// Readies it for a new life. The berserk mood and the handlers stay.
    void Reset();
    /// Once an AI tick: gives one ended action back to its pool, or else looks after the target.
    void Update();

    bool IsOrderAddPossible(AgentOrder::E_OrderType order) const;
    /// Accepted or not, the order goes back to its pool.
    void OrderAdd(AgentOrder* order);
    /// An order was accepted since the owner's last AI tick, which plans it.
    bool HasUnplannedOrder() const { return unplannedOrder_; }
    void OrdersPlanned() { unplannedOrder_ = false; }

    /// Hands the action to every handler, any of which may end it at once.
    void ActionAdd(AgentAction* action);
    AgentAction* ActionGet(int index) const { return m_ActiveActions[index]; }
    int ActionCount() const { return static_cast<int>(m_ActiveActions.size()); }
    AgentActionAttack* ActionGetAttackAction() const;
    void ActionDone(AgentAction* action);
    void ActionHandlerAdd(IActionHandler* handler);
    void ActionHandlerRemove(IActionHandler* handler);

    void SetRage(float value) { Rage = Bounded(value, RageMin, RageMax); }
    void SetFear(float value) { Fear = Bounded(value, FearMin, FearMax); }
    void SetDodge(float value) { Dodge = Bounded(value, DodgeMin, DodgeMax); }
    void SetBerserk(float value) { Berserk = Bounded(value, BerserkMin, BerserkMax); }
    /// The moods' drift over one physics step.
    void UpdateCombatSetting();
    /// The moods' answer to a posted action.
    void UpdateCombatSetting(AgentAction* action);

private:
    /// Unlike `std::clamp` it takes bounds that cross.
    static float Bounded(float value, float min, float max) {
        return value > max ? max : value < min ? min : value;
    }
    void ApplyOrder(const AgentOrder& order);
    void UpdateWeaponsRange();
    void DropActions();
    void FeelBlockedHit(bool guardBroken);

    /// Oldest first.
    std::vector<AgentAction*> m_ActiveActions;
    std::vector<IActionHandler*> m_ActionHandlers;
    bool _Stop = false;
    bool unplannedOrder_ = false;
};

}  // namespace lanternfall
