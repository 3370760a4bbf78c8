#pragma once

#include "core/states/anim_state.h"

namespace lanternfall {

/// A flinch: the blow shoves the body, and an enemy turns to his attacker. A further blow starts it afresh.
class AnimStateInjury : public ActionState<AgentActionInjury> {
public:
    using ActionState::ActionState;

    void OnActivate(AgentAction* action) override;
    void OnDeactivate() override;
    bool HandleNewAction(AgentAction* action) override { return RestartOn(action); }
    bool BeginsAgainOnNewAction() const override { return true; }
    void Update() override;

private:
    void Begin(AgentActionInjury& action) override;
    void Shove();
    /// How far the shove has taken the body `time` into it.
    Vector3 ShovedBy(float time) const;

    SmoothTurn turn_;
    /// The shove's first speed; it falls to rest over `MoveTime`.
    Vector3 Impuls;
    float MoveTime = 0;
    float CurrentMoveTime = 0;
    bool PositionOK = true;
};

/// Orochi's flinch: a clip for each of up to three blows in a row. He neither turns nor gives way.
class AnimStateInjuryPhased : public ActionState<AgentActionInjury> {
public:
    static constexpr int MaxPhases = 3;

    using ActionState::ActionState;

    void OnActivate(AgentAction* action) override;
    void OnDeactivate() override;
    bool HandleNewAction(AgentAction* action) override;
    void Update() override { ReleaseWhenTimeIsUp(); }

private:
    void Begin(AgentActionInjury& action) override;
    void InitializeNext(AgentAction* action);

    int CurrentPhase = 0;
};

/// Falls, lies and gets up again; or dies on the ground, and then never ends.
class AnimStateKnockdown : public ActionState<AgentActionKnockdown> {
public:
    enum class E_State { Start, Loop, Fatality, Death, End };

    using ActionState::ActionState;

    void OnDeactivate() override;
    bool HandleNewAction(AgentAction* action) override;
    void Update() override;

private:
    void Begin(AgentActionKnockdown& action) override;
    float Enter(E_State state, E_KnockdownState clip, float fadeInTime = 0.05f);
    void InitializeKnockdownLoop();
    void InitializeKnockdownUp();
    void InitializeDeath();

    TimedTurn turn_;
    Slide fall_;
    float KnockdownEndTime = 0;
    E_State State = E_State::Start;
};

}  // namespace lanternfall
