#pragma once

#include "ai/goap_action.h"
#include "core/agent.h"
#include "core/agent_actions.h"

namespace lanternfall {

/// A step that posts a command to the body and is complete when that has ended, however it did.
class PostingAction : public GOAPAction {
public:
    using GOAPAction::GOAPAction;

    bool IsActionComplete() const override { return Action.IsFinished(); }

protected:
    /// A command from the pool. Its fields may be stale: fill all that the body reads.
    template <class Command>
    static Command* Take() {
        return AgentActionFactory::Create<Command>();
    }
    /// Hands the command to the body and watches it from now on.
    ActionRef<> Post(AgentAction* command) {
        Action = command;
        Board().ActionAdd(command);
        return Action;
    }

    BlackBoard& Board() const { return Owner->BlackBoard; }
    WorldState& State() const { return Owner->WorldState; }
    Agent* Target() const { return Board().DesiredTarget; }
    Agent* LiveTarget() const { return Target() && Target()->IsAlive() ? Target() : nullptr; }
    Vector3 DirectionTo(const Agent& other) const {
        return (other.Position() - Owner->Position()).Normalized();
    }

    /// The command posted last.
    ActionRef<> Action;
};

/// A posting step whose plan is dropped when the body fails the command. Nor does a failed command complete
/// the step, or the plan would go on without it: to a blow, say, at a target that the run never reached.
class FallibleAction : public PostingAction {
public:
    using PostingAction::PostingAction;

    bool IsActionComplete() const override { return Action.IsFinished() && !Action.IsFailed(); }
    bool ValidateAction() const override { return !Action.IsFailed(); }
};

}  // namespace lanternfall
