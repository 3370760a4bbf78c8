#pragma once

#include <cstdint>

#include "core/handed_out.h"

namespace lanternfall {

class AgentAction;

/// The process-wide pools of agent actions, one for each kind.
class AgentActionFactory {
public:
    enum class E_Type {
        E_IDLE,
        E_MOVE,
        E_GOTO,
        E_COMBAT_MOVE,
        E_ATTACK,
        E_ATTACK_ROLL,
        E_ATTACK_JUMP,
        E_ATTACK_WHIRL,
        E_INJURY,
        E_DAMAGE_BLOCKED,
        E_BLOCK,
        E_ROLL,
        E_INCOMMING_ATTACK,
        E_WEAPON_SHOW,
        Rotate,
        E_USE_LEVER,
        E_PLAY_ANIM,
        E_PLAY_IDLE_ANIM,
        E_DEATH,
        E_KNOCKDOWN,
        Teleport,
        E_COUNT
    };

    /// An active action. Fields that its `Reset` leaves alone hold what its last user wrote, so fill all that
    /// the handling state reads. Null, and an error in the log, for a kind without a class.
    static AgentAction* Create(E_Type kind);
    template <class Action>
    static Action* Create() {
        return static_cast<Action*>(Create(Action::kType));
    }
    /// For the blackboard on which the action was posted. An ended action keeps its outcome until it is taken
    /// again; one that still ran reads as unused.
    static void Return(AgentAction* action);
    /// Frees the spare actions and their stale fields with them. No `ActionRef` may be alive.
    static void DiscardSpares();

    static int HandedOutCount();
    /// Logs the actions that are handed out.
    static void Report();
};

/// A pooled command to a character's body. The animation state that plays it ends it.
class AgentAction : public Pooled {
public:
    enum class E_State { E_ACTIVE, E_SUCCESS, E_FAILED, E_UNUSED };

    explicit AgentAction(AgentActionFactory::E_Type type) : Type(type) {}
    virtual ~AgentAction() = default;

    const AgentActionFactory::E_Type Type;
    E_State Status = E_State::E_ACTIVE;

    /// Runs whenever the action is taken from its pool.
    virtual void Reset() {}

    bool IsActive() const { return Status == E_State::E_ACTIVE; }
    bool IsFailed() const { return Status == E_State::E_FAILED; }
    void SetSuccess() { Status = E_State::E_SUCCESS; }
    void SetFailed() { Status = E_State::E_FAILED; }

    /// Rises each time the action is taken from its pool.
    std::uint32_t Use() const { return use_; }

private:
    friend class AgentActionFactory;

    std::uint32_t use_ = 0;
};

/// The action as its own class; null for another kind, and for null.
template <class Action>
Action* ActionAs(AgentAction* action) {
    return action && action->Type == Action::kType ? static_cast<Action*>(action) : nullptr;
}

/// Keeps one use of a pooled action across frames. Once the pool has handed the action to someone else it
/// counts as ended and can no longer be reached; a plain pointer would watch, or end, a stranger's action.
template <class Action = AgentAction>
class ActionRef {
public:
    ActionRef() = default;
    ActionRef(Action* action) : action_(action), use_(action ? action->Use() : 0) {}

    /// Was given an action, whatever became of it.
    bool IsSet() const { return action_; }
    /// Null when not set or recycled.
    Action* Get() const { return action_ && action_->Use() == use_ ? action_ : nullptr; }

    bool IsActive() const { return Get() && action_->IsActive(); }
    bool IsFailed() const { return Get() && action_->IsFailed(); }
    /// Set, and no longer active.
    bool IsFinished() const { return IsSet() && !IsActive(); }

    /// Ends the action with success, unless it has ended already, and lets go of it.
    void Complete() {
        if (IsActive()) action_->SetSuccess();
        action_ = nullptr;
    }

private:
    Action* action_ = nullptr;
    std::uint32_t use_ = 0;
};

}  // namespace lanternfall
