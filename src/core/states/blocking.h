#pragma once

#include "core/states/anim_state.h"

namespace lanternfall {

/// An enemy's guard: raised, held for a time facing the attacker, and lowered. A parried blow pushes him back a
/// little; one that breaks the guard throws him back and ends it.
class AnimStateBlocking : public ActionState<AgentActionBlock> {
public:
    enum class E_State { E_START, E_BLOCK, E_BLOCK_HIT, E_END };

    using ActionState::ActionState;

    void OnDeactivate() override;
    bool HandleNewAction(AgentAction* action) override;
    void Update() override;

private:
    void Begin(AgentActionBlock& action) override;
    float Enter(E_State state, E_BlockState clip, E_MotionType motion);
    void InitializeBlockSuccess();
    void InitializeBlockFailed();
    void InitializeBlockLoop();
    void InitializeBlockEnd();
    void PushBack(float distance, float seconds);
    void NextPhase();

    ActionRef<AgentActionDamageBlocked> ActionDamageBlocked;
    Handle<Agent> attacker_;
    TimedTurn turn_;
    Slide pushBack_;
    float BlockEndTime = 0;
    E_State State = E_State::E_START;
};

}  // namespace lanternfall
