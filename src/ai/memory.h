#pragma once

#include <array>
#include <bitset>
#include <string>
#include <vector>

#include "ai/event_types.h"
#include "core/handed_out.h"
#include "platform/handle.h"
#include "platform/math/vector.h"

namespace lanternfall {

class Agent;

/// Something that a character perceived, believed a little less with every tick. Also serves as a query.
class Fact : public Pooled {
public:
    enum class E_FactType { E_FACT_INVALID = -1, E_EVENT, E_ENEMY, E_COUNT };
    enum class E_DataTypes { E_EVENT, E_POS, E_DIR, E_AGENT, E_COUNT };

    /// Seconds for a belief of 1 to fall to 0.
    static constexpr float LiveTime = 0.2f;

    explicit Fact(E_FactType type = E_FactType::E_EVENT) : FactType(type) { ++m_TotalNumberOfFacts; }
    /// A query for that event.
    explicit Fact(E_EventTypes event) : Fact() { SetEventType(event); }
    static int TotalNumberOfFacts() { return m_TotalNumberOfFacts; }

    Handle<class Agent> Causer;
    E_FactType FactType;
    float Belief = 0;
    /// It has left a memory, and matches no query.
    bool Deleted = false;

    bool Has(E_DataTypes datum) const { return m_DataTypesSet[static_cast<std::size_t>(datum)]; }
    E_EventTypes EventType() const { return _Event; }
    Vector3 Position() const { return _Pos; }
    Vector3 Direction() const { return _Dir; }
    class Agent* Agent() const {
        return _Agent;
    }
    void SetEventType(E_EventTypes event);
    void SetPosition(Vector3 position);
    void SetDirection(Vector3 direction);
    void SetAgent(class Agent* agent);

    void Reset(E_FactType newType);
    /// Only the query's event counts; a query without one matches every fact.
    bool MatchesQuery(const Fact& query) const;
    void DecreaseBelief();
    std::string ToString() const;

private:
    void Mark(E_DataTypes datum) { m_DataTypesSet[static_cast<std::size_t>(datum)] = true; }

    static inline int m_TotalNumberOfFacts = 0;
    std::bitset<static_cast<std::size_t>(E_DataTypes::E_COUNT)> m_DataTypesSet;
    E_EventTypes _Event = E_EventTypes::None;
    Vector3 _Pos;
    Vector3 _Dir;
    Handle<class Agent> _Agent;
};

/// The process-wide pool of facts.
namespace FactsFactory {

Fact* Create(Fact::E_FactType type);
void Return(Fact* fact);
int CountInAction();
void Report();

}  // namespace FactsFactory

/// A character's short memory. It takes facts of the factory and gives them back when it forgets them.
class Memory {
public:
    Memory() = default;
    ~Memory() { Reset(); }
    Memory(const Memory&) = delete;
    Memory& operator=(const Memory&) = delete;

    void AddFact(Fact* fact);
    void RemoveFact(Fact* fact);
    /// The newest match, or null.
    Fact* GetFact(const Fact& query) const;
    void Update();
    void Reset();
    /// `Update` forgets each fact as its belief ends, so there is never anything left to clean up.
    void CleanupFacts() {}

private:
    std::array<std::vector<Fact*>, static_cast<std::size_t>(Fact::E_FactType::E_COUNT)> m_Facts;
};

}  // namespace lanternfall
