#include "core/anim_fsm.h"

#include <utility>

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
}

void AnimFSM::DoAction(AgentAction* action) {
    if (!action || CurrentAnimState->HandleNewAction(action)) return;
    NextAnimState = routes_[static_cast<std::size_t>(action->Type)];
    ProgressToNextStage(action);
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
