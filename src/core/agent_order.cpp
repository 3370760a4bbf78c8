/*
 * Recycles orders so that a new one is allocated only when no spare is left. An order moves
 * between two owners, the spare queue and the set in action, and callers hold just a plain pointer
 * in between.
 */
#include "core/agent_order.h"

#include <string>

#include "core/queue.h"
#include "platform/log.h"

namespace lanternfall {
namespace {

struct OrderPool {
    Queue<std::unique_ptr<AgentOrder>> m_UnusedOrders;
    HandedOut<AgentOrder> m_InAction;
};

/// Never destroyed: the player may give his buffered order back while the program ends.
OrderPool& Pool() {
    static auto* pool = new OrderPool;
    return *pool;
}

}  // namespace

AgentOrder* AgentOrderFactory::Create(AgentOrder::E_OrderType type) {
    std::unique_ptr<AgentOrder> order = Pool().m_UnusedOrders.Dequeue();
    if (!order) order = std::make_unique<AgentOrder>();
    order->Type = type;
    return Pool().m_InAction.Add(std::move(order));
}

void AgentOrderFactory::Return(AgentOrder* order) {
    // Only an order that the set in action gives up becomes a spare, so one that it does not hold
    // is never queued.
    if (auto owned = Pool().m_InAction.Remove(order)) Pool().m_UnusedOrders.Enqueue(std::move(owned));
}

void AgentOrderFactory::DiscardSpares() { Pool().m_UnusedOrders.Clear(); }

int AgentOrderFactory::HandedOutCount() { return static_cast<int>(Pool().m_InAction.Items().size()); }

void AgentOrderFactory::Report() { Log::Info("Order Factory in action " + std::to_string(HandedOutCount())); }

}  // namespace lanternfall
