#pragma once

#include "combatants/combat_effects_manager.h"
#include "core/states/anim_state.h"

namespace lanternfall {

/// The mini boss's charge: he aims, rolls straight ahead until something stops him, and stands up.
class AnimStateAttackRoll : public ActionState<AgentActionAttackRoll> {
public:
    enum class E_State { Prepare, Roll, End };

    using ActionState::ActionState;

    void OnDeactivate() override;
    bool HandleNewAction(AgentAction* action) override { return RefuseAnother(action); }
    void Update() override;

private:
    void Begin(AgentActionAttackRoll& action) override;
    void InitializeRoll();
    void InitializeStandUp();
    void RollOn();
    void PlayRollSound(std::size_t index) const;
    void ReturnEffect();

    const AnimAttackData* data_ = nullptr;
    Handle<Agent> target_;
    TimedTurn turn_;
    /// Until then the roll does no further damage.
    float NoHitTimer = 0;
    CombatEffectsManager::CacheData* Effect = nullptr;
    E_State State = E_State::Prepare;
};

/// The two-sword fighter's whirlwind: he drifts after the player and cuts him whenever he is in reach.
class AnimStateAttackWhirl : public ActionState<AgentActionAttackWhirl> {
public:
    using ActionState::ActionState;

    void OnDeactivate() override;
    void Update() override;

private:
    void Begin(AgentActionAttackWhirl& action) override;
    void Drift();
    void UpdateEffect();
    void ReturnEffect();

    const AnimAttackData* data_ = nullptr;
    SmoothTurn turn_;
    /// In the clip's own seconds.
    float windUp_ = 0;
    /// A refused step ends the drift, and the damage with it.
    bool MoveOk = false;
    float NoHitTimer = 0;
    CombatEffectsManager::CacheData* Effect = nullptr;
    float TimeToStartEffect = 0;
    float TimeToEndEffect = 0;
};

}  // namespace lanternfall
