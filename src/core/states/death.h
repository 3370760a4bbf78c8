#pragma once

#include "core/states/anim_state.h"

namespace lanternfall {

/// Faces the killer, staggers away and falls. Neither the state nor its action ends before the next life.
class AnimStateDeath : public ActionState<AgentActionDeath> {
public:
    using ActionState::ActionState;

    void OnDeactivate() override {}
    void Release() override {}
    bool HandleNewAction(AgentAction* action) override { return RefuseAnother(action); }
    void Update() override;

private:
    void Begin(AgentActionDeath& action) override;

    SmoothTurn turn_;
    Slide stagger_;
};

}  // namespace lanternfall
