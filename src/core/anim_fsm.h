#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/states/anim_state.h"

namespace lanternfall {

/// A character's animation states, of which one runs. A new action is offered to that one first; otherwise it
/// starts the state that plays its kind. An action that no state plays stays active.
class AnimFSM {
public:
    virtual ~AnimFSM() = default;

    /// Makes the idle state current, without deactivating the one that was.
    virtual void Initialize();
    virtual void DoAction(AgentAction* action);
    void UpdateAnimStates();
    /// Ends every state that still runs.
    void Reset();

    AnimState* Current() const { return CurrentAnimState; }
    /// Takes a value of the machine's own `E_MyAnimState`.
    template <class Index>
    bool IsIn(Index index) const {
        return CurrentAnimState == AnimStates[static_cast<std::size_t>(index)].get();
    }
    bool IsIdle() const { return CurrentAnimState == DefaultAnimState; }

protected:
    AnimFSM(Animation* animEngine, Agent* owner) : AnimEngine(animEngine), Owner(owner) {}

    /// Makes the state and routes the kinds of action that it plays to it. The state at 0 is the default one.
    template <class State, class Index>
    void Place(Index index) {
        AnimState* state = Store(static_cast<std::size_t>(index), std::make_unique<State>(AnimEngine, Owner));
        for (const auto kind : State::kPlays) routes_[static_cast<std::size_t>(kind)] = state;
    }

private:
    AnimState* Store(std::size_t index, std::unique_ptr<AnimState> state);
    void ProgressToNextStage(AgentAction* action);
    void BeginLate();
    void TakeFirstStep(float seconds);

    std::vector<std::unique_ptr<AnimState>> AnimStates;
    AnimState* CurrentAnimState = nullptr;
    AnimState* NextAnimState = nullptr;
    AnimState* DefaultAnimState = nullptr;
    Animation* AnimEngine;
    Agent* Owner;
    /// The frame in which the current state last took its step, or waited for its first.
    std::int64_t updatedFrame_ = -1;
    /// A state that began after its machine's step in a frame, and has yet to take its first.
    struct LateStart {
        AnimState* State;
        /// Unscaled seconds for which it has run by the end of the last frame; negative while it is to begin.
        float RunFor;
    };
    std::optional<LateStart> late_;
    std::array<AnimState*, static_cast<std::size_t>(AgentActionFactory::E_Type::E_COUNT)> routes_{};
};

}  // namespace lanternfall
