#pragma once

#include "core/fighter_enums.h"
#include "core/handed_out.h"
#include "platform/handle.h"
#include "platform/math/vector.h"

namespace lanternfall {

class Agent;
class AnimAttackData;
class InteractionGameObject;

/// A command of the player, as the controls produce it.
class AgentOrder : public Pooled {
public:
    enum class E_OrderType { E_NONE, E_GOTO, E_ATTACK, E_DODGE, E_USE, E_STOPMOVE };

    AgentOrder() = default;
    explicit AgentOrder(E_OrderType type) : Type(type) {}

    E_OrderType Type = E_OrderType::E_NONE;
    Vector3 Position;
    Vector3 Direction;
    Handle<InteractionGameObject> InteractionObject;
    E_InteractionType Interaction = E_InteractionType::None;
    Handle<Agent> Target;
    E_AttackType AttackType = E_AttackType::X;
    float MoveSpeedModifier = 0;
    class AnimAttackData* AnimAttackData = nullptr;
};

/// The process-wide pool of orders.
class AgentOrderFactory {
public:
    /// Every field but the type holds what its last user wrote.
    static AgentOrder* Create(AgentOrder::E_OrderType type);
    static void Return(AgentOrder* order);
    /// Frees the spare orders and their stale fields with them.
    static void DiscardSpares();

    static int HandedOutCount();
    /// Logs that count.
    static void Report();
};

}  // namespace lanternfall
