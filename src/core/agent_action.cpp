/*
 * Lends out commands for a character's body and takes them back for reuse. An action comes from
 * its kind's queue of spares, or is built when that queue has none, and belongs to the shared
 * handed-out list until it is returned. Callers hold only plain pointers; the object outlives its
 * return and waits among the spares until it is taken again or discarded.
 */
#include "core/agent_action.h"

#include <array>
#include <string>

#include "core/agent_actions.h"
#include "core/queue.h"
#include "platform/log.h"

namespace lanternfall {
namespace {

constexpr auto kKindCount = static_cast<std::size_t>(AgentActionFactory::E_Type::E_COUNT);

template <class Action>
std::unique_ptr<AgentAction> Make() {
    return std::make_unique<Action>();
}

// A null `Make` marks a kind that has a name but no class.
struct Kind {
    const char* Name;
    std::unique_ptr<AgentAction> (*Make)();
};

/// In the order of `E_Type`.
constexpr std::array<Kind, kKindCount> kKinds = {{
    {"E_IDLE", Make<AgentActionIdle>},
    {"E_MOVE", Make<AgentActionMove>},
    {"E_GOTO", Make<AgentActionGoTo>},
    {"E_COMBAT_MOVE", Make<AgentActioCombatMove>},
    {"E_ATTACK", Make<AgentActionAttack>},
    {"E_ATTACK_ROLL", Make<AgentActionAttackRoll>},
    {"E_ATTACK_JUMP", nullptr},
    {"E_ATTACK_WHIRL", Make<AgentActionAttackWhirl>},
    {"E_INJURY", Make<AgentActionInjury>},
    {"E_DAMAGE_BLOCKED", Make<AgentActionDamageBlocked>},
    {"E_BLOCK", Make<AgentActionBlock>},
    {"E_ROLL", Make<AgentActionRoll>},
    {"E_INCOMMING_ATTACK", Make<AgentActionIncommingAttack>},
    {"E_WEAPON_SHOW", Make<AgentActionWeaponShow>},
    {"Rotate", Make<AgentActionRotate>},
    {"E_USE_LEVER", Make<AgentActionUseLever>},
    {"E_PLAY_ANIM", Make<AgentActionPlayAnim>},
    {"E_PLAY_IDLE_ANIM", Make<AgentActionPlayIdleAnim>},
    {"E_DEATH", Make<AgentActionDeath>},
    {"E_KNOCKDOWN", Make<AgentActionKnockdown>},
    {"Teleport", Make<AgentActionTeleport>},
}};

struct ActionPools {
    std::array<Queue<std::unique_ptr<AgentAction>>, kKindCount> m_UnusedActions;
    HandedOut<AgentAction> m_ActionsInAction;
};

/// Never destroyed: a blackboard may give its actions back while the program ends.
ActionPools& Pools() {
    static auto* pools = new ActionPools;
    return *pools;
}

}  // namespace

AgentAction* AgentActionFactory::Create(E_Type kind) {
    const auto index = static_cast<std::size_t>(kind);
    // The range test must come first, since it guards the table lookup: `E_COUNT` is 21, one past
    // the last entry.
    if (index >= kKindCount || !kKinds[index].Make) {
        Log::Error("no AgentAction to create");
        return nullptr;
    }
    std::unique_ptr<AgentAction> action = Pools().m_UnusedActions[index].Dequeue();
    if (!action) action = kKinds[index].Make();
    action->Reset();
    action->Status = AgentAction::E_State::E_ACTIVE;
    // Outdates every `ActionRef` to an earlier use: one made at use 3 now finds 4 and counts as
    // finished, though its pointer is unchanged.
    ++action->use_;
    return Pools().m_ActionsInAction.Add(std::move(action));
}

void AgentActionFactory::Return(AgentAction* action) {
    std::unique_ptr<AgentAction> owned = Pools().m_ActionsInAction.Remove(action);
    // Without an owner from the list there is nothing to queue, so returning an action twice does
    // not pool it twice.
    if (!owned) return;
    // The blackboard gives an ended action back before its poster's next look at it: a failure that read as
    // unused would pass for done, and a plan would go on from a step that never got there.
    if (action->IsActive()) action->Status = AgentAction::E_State::E_UNUSED;
    Pools().m_UnusedActions[static_cast<std::size_t>(action->Type)].Enqueue(std::move(owned));
}

// Actions still handed out are not touched. An `ActionRef` reads the use count inside the action
// itself, so one that pointed to a freed spare would dangle.
void AgentActionFactory::DiscardSpares() {
    for (auto& spares : Pools().m_UnusedActions) spares.Clear();
}

int AgentActionFactory::HandedOutCount() { return static_cast<int>(Pools().m_ActionsInAction.Items().size()); }

void AgentActionFactory::Report() {
    Log::Info("Action Factory m_ActionsInAction " + std::to_string(HandedOutCount()));
    for (const auto& action : Pools().m_ActionsInAction.Items()) {
        Log::Info(kKinds[static_cast<std::size_t>(action->Type)].Name);
    }
}

}  // namespace lanternfall
