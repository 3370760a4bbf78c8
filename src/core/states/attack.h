#pragma once

#include "core/states/anim_state.h"

namespace lanternfall {

/// What a blow and a shot share: a record, a target, and one moment at which the attack takes effect.
class AttackState : public ActionState<AgentActionAttack> {
public:
    using ActionState::ActionState;

    /// When the attack takes effect, in seconds since the level was loaded; a long frame holds it at a moment.
    float FallsAt() const { return HitTime; }

protected:
    /// Takes the action's record or else the animation set's. Without either the action fails.
    bool Adopt(AgentActionAttack& action);
    void StartHitTimer();
    /// True once for each attack: in the frame in which its hit time has come.
    bool TakeHit();
    void MarkPhaseDone();

    const class AnimAttackData* AnimAttackData = nullptr;
    Handle<Agent> target_;
    TimedTurn turn_;

private:
    float HitTime = 0;
    bool hasHit_ = false;
};

}  // namespace lanternfall
