#pragma once

#include "core/states/attack.h"

namespace lanternfall {

/// One blow: turns, closes in to weapon range, strikes with a step forward and waits for the clip's end.
class AnimStateAttackMelee : public AttackState {
public:
    enum class E_State { E_PREPARING, E_ATTACKING, E_FINISHED };

    using AttackState::AttackState;

    bool HandleNewAction(AgentAction* action) override;
    void Update() override;
    bool BeginsAgainOnNewAction() const override { return true; }

private:
    void Begin(AgentActionAttack& action) override;
    void BeginApproach();
    bool RollCritical() const;
    bool IsBehindTarget() const;
    void Prepare();
    void PlayAnim();
    void SlowDown() const;
    void Strike();
    void LandBlow();
    void ShowBlow();

    Slide slide_;
    float AttackPhaseTime = 0;
    bool fatality_ = false;
    bool Critical = false;
    bool Knockdown = false;
    E_State State = E_State::E_PREPARING;
};

}  // namespace lanternfall
