/*
 * Moves facts between a process-wide pool and the memories of characters. Create hands out a
 * recycled or new fact, AddFact files it by type, and Update lowers its belief until RemoveFact
 * gives it back. The pool owns the facts throughout; a memory only holds pointers.
 */
#include "ai/memory.h"

#include <algorithm>

#include "core/agent.h"
#include "core/queue.h"
#include "platform/log.h"

namespace lanternfall {

namespace {

struct FactPool {
    Queue<std::unique_ptr<Fact>> m_Unused;
    HandedOut<Fact> m_InAction;
};

/// Never destroyed: a memory may give its facts back while the program ends.
FactPool& Pool() {
    static auto* pool = new FactPool;
    return *pool;
}

// E_FACT_INVALID is -1 and becomes a huge index here. GetFact answers it with null, while AddFact
// and RemoveFact need a valid type.
std::size_t ListOf(const Fact& fact) { return static_cast<std::size_t>(fact.FactType); }

}  // namespace

void Fact::SetEventType(E_EventTypes event) {
    _Event = event;
    Mark(E_DataTypes::E_EVENT);
}

void Fact::SetPosition(Vector3 position) {
    _Pos = position;
    Mark(E_DataTypes::E_POS);
}

void Fact::SetDirection(Vector3 direction) {
    _Dir = direction;
    Mark(E_DataTypes::E_DIR);
}

void Fact::SetAgent(class Agent* agent) {
    _Agent = agent;
    Mark(E_DataTypes::E_AGENT);
}

void Fact::Reset(E_FactType newType) {
    FactType = newType;
    // Whoever creates a fact must raise its belief before the memory's next Update, which forgets
    // a fact at 0.
    Belief = 0;
    _Pos = _Dir = {};
    _Agent = nullptr;
    Deleted = false;
    m_DataTypesSet.reset();
}

bool Fact::MatchesQuery(const Fact& query) const {
    return !Deleted && (!query.Has(E_DataTypes::E_EVENT) || query._Event == _Event);
}

// A tick of 0.05 s takes off 0.05 / 0.2 = 0.25. The clamp makes the belief end at exactly 0, which
// Update compares with.
void Fact::DecreaseBelief() { Belief = std::max(0.0f, Belief - Time::Delta() / LiveTime); }

std::string Fact::ToString() const {
    constexpr const char* kTypeNames[] = {"E_FACT_INVALID", "E_EVENT", "E_ENEMY", "E_COUNT"};
    // The 1 shifts E_FACT_INVALID from -1 to the first name.
    std::string text = std::string("Fact : ") + kTypeNames[static_cast<int>(FactType) + 1];
    if (Has(E_DataTypes::E_EVENT)) text.append(" ").append(NameOf(_Event));
    return text;
}

Fact* FactsFactory::Create(Fact::E_FactType type) {
    std::unique_ptr<Fact> fact = Pool().m_Unused.Dequeue();
    if (!fact) fact = std::make_unique<Fact>(type);
    fact->Reset(type);
    return Pool().m_InAction.Add(std::move(fact));
}

void FactsFactory::Return(Fact* fact) {
    if (auto owned = Pool().m_InAction.Remove(fact)) Pool().m_Unused.Enqueue(std::move(owned));
}

int FactsFactory::CountInAction() { return static_cast<int>(Pool().m_InAction.Items().size()); }

void FactsFactory::Report() { Log::Info("Fact Factory in action " + std::to_string(CountInAction())); }

void Memory::AddFact(Fact* fact) {
    fact->Deleted = false;
    // Add a fact once and leave its FactType alone while it is stored: RemoveFact finds the list
    // by that type and erases every entry of the fact.
    m_Facts[ListOf(*fact)].push_back(fact);
}

void Memory::RemoveFact(Fact* fact) {
    // One that this memory has forgotten already may be another character's by now.
    if (std::erase(m_Facts[ListOf(*fact)], fact) == 0) return;
    fact->Deleted = true;
    FactsFactory::Return(fact);
}

Fact* Memory::GetFact(const Fact& query) const {
    if (ListOf(query) >= m_Facts.size()) return nullptr;
    const std::vector<Fact*>& facts = m_Facts[ListOf(query)];
    // AddFact appends, so searching from the back meets the newest fact first.
    const auto newest =
        std::find_if(facts.rbegin(), facts.rend(), [&](const Fact* fact) { return fact->MatchesQuery(query); });
    return newest == facts.rend() ? nullptr : *newest;
}

void Memory::Update() {
    for (std::vector<Fact*>& facts : m_Facts) {
        // Counting down lets RemoveFact erase the entry at i: only entries already visited shift.
        for (std::size_t i = facts.size(); i-- > 0;) {
            facts[i]->DecreaseBelief();
            if (facts[i]->Belief == 0) RemoveFact(facts[i]);
        }
    }
}

void Memory::Reset() {
    for (std::vector<Fact*>& facts : m_Facts) {
        while (!facts.empty()) RemoveFact(facts.front());
    }
}

}  // namespace lanternfall
