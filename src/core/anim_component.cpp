/*
 * Connects a character's blackboard to the state machine that moves its body. The machine is built
 * once, on creation, and then reused through every spawn. Actions arrive from the blackboard and
 * go to the machine, which is also stepped on each update.
 */
#include "core/anim_component.h"

#include "core/agent.h"
#include "core/agent_action.h"
#include "core/anim_machines.h"
#include "platform/animation/animation.h"
#include "platform/log.h"

namespace lanternfall {
namespace {

// Some types share a machine, as the musketeer does with the double swordsman. A value outside the
// cases is logged and yields null.
std::unique_ptr<AnimFSM> MakeMachine(E_AnimFSMTypes type, Animation* animation, Agent* owner) {
    switch (type) {
        case E_AnimFSMTypes::Player: return std::make_unique<AnimFSMPlayer>(animation, owner);
        case E_AnimFSMTypes::Archer: return std::make_unique<AnimFSMEnemyArcher>(animation, owner);
        case E_AnimFSMTypes::Swordsman: return std::make_unique<AnimFSMEnemySwordsman>(animation, owner);
        case E_AnimFSMTypes::Peasant: return std::make_unique<AnimFSMEnemyPeasant>(animation, owner);
        case E_AnimFSMTypes::DoubleSwordsman:
        case E_AnimFSMTypes::Musketeer: return std::make_unique<AnimFSMEnemyDoubleSwordsman>(animation, owner);
        case E_AnimFSMTypes::MiniBoss01:
        case E_AnimFSMTypes::MiniBoss02: return std::make_unique<AnimFSMEnemyMiniBoss>(animation, owner);
        case E_AnimFSMTypes::Boss01: return std::make_unique<AnimFSMEnemyBoss01>(animation, owner);
        case E_AnimFSMTypes::Boss02: return std::make_unique<AnimFSMEnemyBoss02>(animation, owner);
        case E_AnimFSMTypes::Boss03: return std::make_unique<AnimFSMEnemyBoss03>(animation, owner);
        case E_AnimFSMTypes::BossOrochi: return std::make_unique<AnimFSMEnemyBossOrochi>(animation, owner);
    }
    Log::Error(owner->Object().Name + " unkown type of FSM");
    return nullptr;
}

}  // namespace

AnimComponent::AnimComponent() = default;
// Defined here because the header only declares AnimFSM, and the unique pointer needs the complete
// type to delete it.
AnimComponent::~AnimComponent() = default;

void AnimComponent::OnCreate() {
    Owner = Object().Get<Agent>();
    animation_ = Object().Get<Animation>();
    // The type must be set before this runs, as it is not read again. The new machine already has
    // its idle state as the current one, but that state is not activated until Initialize.
    FSM = MakeMachine(TypeOfFSM, animation_, Owner);
}

void AnimComponent::Start() {
    // A character spawned in mid-frame may be playing its first action already.
    if (FSM && FSM->IsIdle()) FSM->Initialize();
    Owner->BlackBoard.ActionHandlerAdd(this);
}

void AnimComponent::Update() {
    if (FSM) FSM->UpdateAnimStates();
}

void AnimComponent::HandleAction(AgentAction* action) {
    if (action->IsFailed()) return;
    if (FSM) {
        FSM->DoAction(action);
    } else {
        // With no machine to play it, the action is failed at once rather than left active.
        action->SetFailed();
    }
}

void AnimComponent::Activate(const Transform& /*spawn*/) {
    // Clears what the last life left in the animation before the idle state is activated.
    animation_->Stop();
    animation_->Rewind();
    if (FSM) FSM->Initialize();
    // The planner may post before this component's start, and would wait for that action for ever.
    Owner->BlackBoard.ActionHandlerAdd(this);
}

void AnimComponent::Deactivate() {
    // Initialize does not deactivate the state it replaces, so states still running are ended
    // here.
    if (FSM) FSM->Reset();
}

}  // namespace lanternfall
