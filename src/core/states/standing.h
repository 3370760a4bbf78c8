#pragma once

#include "core/states/anim_state.h"

namespace lanternfall {

/// Every machine's default state. It also draws and sheathes the weapon.
class AnimStateIdle : public AnimState {
public:
    static constexpr std::array kPlays = {AgentActionWeaponShow::kType};

    using AnimState::AnimState;

    bool HandleNewAction(AgentAction* action) override;
    void Update() override;

private:
    void Initialize(AgentAction* action) override;

    float TimeToFinishWeaponAction = 0;
    ActionRef<> WeaponAction;
};

/// Plays a named clip or the taunt, and meanwhile follows the desired target.
class AnimStatePlayAnim : public AnimState {
public:
    static constexpr std::array kPlays = {AgentActionPlayAnim::kType, AgentActionPlayIdleAnim::kType};

    using AnimState::AnimState;

    void OnDeactivate() override { Action.Complete(); }
    bool HandleNewAction(AgentAction* action) override;
    void Update() override;

private:
    void Initialize(AgentAction* action) override;
    const char* ClipOf(AgentAction* action) const;

    ActionRef<> Action;
    TimedTurn turn_;
};

/// Turns on the spot, for a whole number of loops of the turn clip.
class AnimStateRotate : public ActionState<AgentActionRotate> {
public:
    using ActionState::ActionState;

    bool HandleNewAction(AgentAction* action) override { return RestartOn(action); }
    void Update() override;

private:
    void Begin(AgentActionRotate& action) override;
    Vector3 AimOf(const AgentActionRotate& action) const;

    TimedTurn turn_;
    float pace_ = 1;
};

}  // namespace lanternfall
