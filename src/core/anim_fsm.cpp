#include "core/anim_fsm.h"

#include <utility>

#include "platform/clock.h"

namespace lanternfall {

AnimState* AnimFSM::Store(std::size_t index, std::unique_ptr<AnimState> state) {
    if (index >= AnimStates.size()) AnimStates.resize(index + 1);
    if (index == 0) CurrentAnimState = DefaultAnimState = state.get();
    AnimStates[index] = std::move(state);
    return AnimStates[index].get();
}

void AnimFSM::Initialize() {
    CurrentAnimState = DefaultAnimState;
    CurrentAnimState->OnActivate(nullptr);
    NextAnimState = nullptr;
}

void AnimFSM::UpdateAnimStates() {
    if (CurrentAnimState->IsFinished()) {
        CurrentAnimState->OnDeactivate();
        CurrentAnimState = DefaultAnimState;
        CurrentAnimState->OnActivate(nullptr);
    }
    CurrentAnimState->Update();
    updatedAt_ = Time::SinceLevelLoad();
}

// The player's orders come after the update of his machine: a blow that he presses as a frame begins must
// not wait for the next one, which at a low frame rate would lose him every race to a blow.
void AnimFSM::DoAction(AgentAction* action) {
    if (!action) return;
    if (!CurrentAnimState->HandleNewAction(action)) {
        NextAnimState = routes_[static_cast<std::size_t>(action->Type)];
        if (!NextAnimState) return;
        ProgressToNextStage(action);
    }
    if (action->IsActive() && updatedAt_ == Time::SinceLevelLoad()) CurrentAnimState->CatchUp();
}

void AnimFSM::ProgressToNextStage(AgentAction* action) {
    AnimState* next = std::exchange(NextAnimState, nullptr);
    if (!next) return;
    CurrentAnimState->Release();
    CurrentAnimState->OnDeactivate();
    CurrentAnimState = next;
    CurrentAnimState->OnActivate(action);
}

void AnimFSM::Reset() {
    for (const auto& state : AnimStates) {
        if (state->IsFinished()) continue;
        state->OnDeactivate();
        state->SetFinished(true);
    }
}

}  // namespace lanternfall
