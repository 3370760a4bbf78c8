#pragma once

#include "core/states/anim_state.h"

namespace lanternfall {

class AudioClip;

/// The dodge roll. Blows and arrows miss while it lasts.
class AnimStateRoll : public ActionState<AgentActionRoll> {
public:
    using ActionState::ActionState;

    bool HandleNewAction(AgentAction* action) override { return RestartOn(action); }
    void Update() override;

private:
    void Begin(AgentActionRoll& action) override;

    TimedTurn turn_;
    Slide roll_;
};

/// Takes the player elsewhere behind a fade. A trip that has begun is completed even when the state is left,
/// or the screen would stay black.
class AnimStateTeleport : public ActionState<AgentActionTeleport> {
public:
    using ActionState::ActionState;

private:
    struct Trip {
        const class Transform* Destination;
        float Delay, FadeOutTime, FadeInTime;
        Ref<AudioClip> Sound;
        bool FadeGui;
        int Number;
    };

    void Begin(AgentActionTeleport& action) override;
    Routine Teleport(Trip trip);
    void Arrive(const Trip& trip, Vector3 cameraOffset);

    int tripsBegun_ = 0;
};

/// Steps onto a usable object's entry, works the object, and rides on the entry while that moves.
class AnimStateUseLever : public ActionState<AgentActionUseLever> {
public:
    enum class E_State { E_PREPARING_FOR_USE, E_USING };

    using ActionState::ActionState;

    void Release() override;
    bool HandleNewAction(AgentAction* action) override { return RefuseAnother(action); }
    void Update() override;

private:
    void Begin(AgentActionUseLever& action) override;
    void PlayAnim();

    InteractionGameObject* InterObj = nullptr;
    E_InteractionType interaction_ = E_InteractionType::None;
    SmoothTurn turn_;
    Slide approach_;
    E_State State = E_State::E_PREPARING_FOR_USE;
};

}  // namespace lanternfall
