#include "core/anim_fsm.h"

#include <utility>

#include "core/mathfx.h"
#include "platform/clock.h"

namespace lanternfall {
namespace {

/// The shortest first step, in unscaled seconds, of a state that began late: half a frame at 60 a second.
constexpr float kShortestFirstStep = Mathfx::kTunedFrame / 2;

}  // namespace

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
    late_.reset();
}

void AnimFSM::UpdateAnimStates() {
    updatedFrame_ = Time::FrameCount();
    if (CurrentAnimState->IsFinished()) {
        CurrentAnimState->OnDeactivate();
        CurrentAnimState = DefaultAnimState;
        CurrentAnimState->OnActivate(nullptr);
    }
    if (late_ && late_->State != CurrentAnimState) late_.reset();
    if (!late_) return CurrentAnimState->Update();
    const float before = std::exchange(late_->RunFor, late_->RunFor + Time::UnscaledDelta());
    if (late_->RunFor >= kShortestFirstStep) TakeFirstStep(Time::Delta() + before * Time::FrameScale());
}

void AnimFSM::DoAction(AgentAction* action) {
    if (!action) return;
    bool begins = true;
    if (CurrentAnimState->HandleNewAction(action)) {
        NextAnimState = nullptr;
        begins = CurrentAnimState->BeginsAgainOnNewAction();
    } else {
        NextAnimState = routes_[static_cast<std::size_t>(action->Type)];
        if (!NextAnimState) return;
        ProgressToNextStage(action);
    }
    if (!begins || CurrentAnimState->IsFinished()) return;
    if (updatedFrame_ == Time::FrameCount()) {
        BeginLate();
    } else {
        late_.reset();
    }
}

// The player's orders, and an enemy's reaction to a blow, begin a state after his machine has taken its step
// in the frame. At 60 frames a second the state takes its first step with the next frame; so at every rate it
// is taken to begin a 60th of a second after its frame began, or at the moment for which the code that begins
// it stands (the player's AI tick that planned it). Begun before the frame's end, it takes a first step of what
// is left of the frame at once, so that a roll or a blow pressed at a low rate is not a frame late; begun
// later, it waits. A state begun again while it waits keeps its place, or one begun in every frame would never
// move.
void AnimFSM::BeginLate() {
    if (!late_ || late_->State != CurrentAnimState)
        late_ =
            LateStart{CurrentAnimState, Time::UnscaledDelta() - Time::Moment().value_or(Mathfx::kTunedFrame)};
    if (late_->RunFor >= kShortestFirstStep) TakeFirstStep(late_->RunFor * Time::FrameScale());
}

// A state acts on its first step, however short, and so a sliver of a first step would play a blow a whole
// frame early; a frame a little longer than a 60th, as any display gives now and then, must not.
void AnimFSM::TakeFirstStep(float seconds) {
    late_.reset();
    const TimeStep step(seconds);
    CurrentAnimState->Update();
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
