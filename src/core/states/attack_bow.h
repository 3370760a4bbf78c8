#pragma once

#include "core/states/attack.h"

namespace lanternfall {

/// The bowman's shot: he follows his target while he draws, and the arrow flies the way he then faces.
class AnimStateAttackBow : public AttackState {
public:
    using AttackState::AttackState;

    void OnDeactivate() override;
    bool HandleNewAction(AgentAction* action) override { return RestartOn(action); }
    void Update() override;

private:
    void Begin(AgentActionAttack& action) override;
    void Loose() const;
};

}  // namespace lanternfall
