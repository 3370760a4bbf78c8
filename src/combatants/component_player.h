#pragma once

#include <array>
#include <vector>

#include "combatants/player_controls.h"
#include "core/agent_actions.h"
#include "core/black_board.h"
#include "core/fighter_enums.h"
#include "core/queue.h"
#include "core/spawnable.h"
#include "game/game_enums.h"
#include "platform/scene/behaviour.h"

namespace lanternfall {

class Agent;
class AgentOrder;
class AnimAttackData;
class InteractionGameObject;
class Teleport;

/// Makes a fighter the player: turns the controls into orders, chains combos and picks their targets.
class ComponentPlayer : public Behaviour, public IActionHandler, public ISpawnable {
public:
    static constexpr int kComboLength = 5;

    struct ComboStep {
        E_AttackType AttackType = E_AttackType::X;
        /// The level of this combo that unlocks the step.
        E_ComboLevel ComboLevel = E_ComboLevel::One;
        /// Combos that open alike share their first records.
        AnimAttackData* Data = nullptr;
    };

    struct Combo {
        E_SwordLevel SwordLevel = E_SwordLevel::One;
        std::array<ComboStep, kComboLength> ComboSteps;
    };

    /// Filled at the start, and indexed like `Game::ComboLevel`.
    std::array<Combo, kComboCount> PlayerComboAttacks;
    /// The presses of the running combo, oldest first.
    std::vector<E_AttackType> ComboProgress;
    class Agent* Owner = nullptr;
    PlayerControls Controls;

    void OnCreate() override;
    void Start() override;
    void PhysicsUpdate() override;
    /// Turns the controls into orders, which the agent's AI ticks then plan.
    void Update() override;
    void AfterUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnDestroy() override { ClearBufferedOrder(); }
    void Activate(const Transform& spawn) override;
    void Deactivate() override { ClearBufferedOrder(); }
    void HandleAction(AgentAction* action) override;

    class Agent* Agent() const {
        return Owner;
    }
    /// A lever is within reach.
    bool InUseMode() const { return UseMode; }

    void StopMove(bool stop);
    void Teleport(class Teleport& teleport);
    void HealToFullHealth();
    /// The factor does not count: money is paid one to one.
    void AddExperience(int exp, float scoreModifier = 1);
    void UpdateControlsPosition() { Controls.UpdateControlsPosition(); }
    /// The enemy within 5 m that lies best along the stick, ahead and near; null when there is none.
    class Agent* GetBestTarget(bool hasToBeKnockdown) const;

    /// Adds a press to the combo, or starts over with it, and returns the blow to play.
    AnimAttackData* ProcessCombo(E_AttackType type);
    bool NextAttackIsAvailable(E_AttackType type) const;

    void CreateOrderGoTo();
    void CreateOrderStop();
    void CreateOrderAttack(E_AttackType type);
    void CreateOrderDodge();
    void CreateOrderUse();
    void ClearBufferedOrder();
    /// One attack may wait while another plays.
    bool CouldBufferNewOrder() const;
    bool CouldAddnewOrder() const;

private:
    static constexpr float kUseRange = 2;

    void BuildComboTable();
    int FindCombo(const std::vector<E_AttackType>& presses) const;
    void ShowComboProgress() const;
    void BreakCombo();
    void TurnControlsIntoOrders();
    void HandleButtons();
    bool HandlePlayButtons();
    void HandleShopButtons();
    void OfferShopItem(bool affordable, int item);
    void OrderUse(InteractionGameObject& object);
    void OnHurt();
    void OnDeath();
    void ShowHealth() const;
    Vector3 WishedDirection() const;
    float TargetScore(const class Agent& enemy) const;
    Routine HealingUp();

    Queue<AgentOrder*> BufferedOrders;
    ActionRef<AgentActionAttack> CurrentAttackAction;
    bool UseMode = false;
    float StepTime = 0;
};

/// How everybody reaches the scene's player.
struct Player {
    static inline Handle<ComponentPlayer> Instance;

    /// Whether the collider is the player's body.
    static bool Is(const Collider& collider);
};

}  // namespace lanternfall
