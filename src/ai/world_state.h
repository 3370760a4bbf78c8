#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <variant>

#include "ai/event_types.h"
#include "core/agent_order.h"
#include "platform/clock.h"
#include "platform/handle.h"
#include "platform/math/vector.h"

namespace lanternfall {

class Agent;

/// The things that a character knows about its situation and that the planner reasons over.
enum class E_PropKey {
    E_INVALID = -1,
    E_IDLING,
    E_ORDER,
    E_AT_TARGET_POS,
    E_IN_DODGE,
    E_ALERTED,
    /// An enemy plans for it to become false; the player's attack order plans for it to become true.
    E_ATTACK_TARGET,
    E_LOOKING_AT_TARGET,
    E_IN_WEAPONS_RANGE,
    E_WEAPON_IN_HANDS,
    E_USE_WORLD_OBJECT,
    E_PLAY_ANIM,
    E_EVENT,
    E_IN_BLOCK,
    E_IN_COMBAT_RANGE,
    E_AHEAD_OF_ENEMY,
    E_BEHIND_ENEMY,
    MoveToRight,
    MoveToLeft,
    BossIsNear,
    E_TELEPORT,
    E_COUNT,
};
inline constexpr int kPropKeyCount = static_cast<int>(E_PropKey::E_COUNT);

enum class E_PropType { E_INVALID = -1, E_BOOL, E_INT, E_FLOAT, E_VECTOR, E_AGENT, E_EVENT, E_ORDER };

/// A set of keys; a loop over it visits them in rising order.
class PropKeySet {
public:
    constexpr explicit PropKeySet(std::uint32_t bits = 0) : bits_(bits) {}

    constexpr bool Has(E_PropKey key) const { return bits_ & Bit(key); }
    constexpr void Add(E_PropKey key) { bits_ |= Bit(key); }
    constexpr void Remove(E_PropKey key) { bits_ &= ~Bit(key); }
    constexpr void Put(E_PropKey key, bool member) { member ? Add(key) : Remove(key); }
    constexpr int Count() const {
        int count = 0;
        for (std::uint32_t rest = bits_; rest; rest &= rest - 1) ++count;
        return count;
    }
    constexpr PropKeySet operator&(PropKeySet other) const { return PropKeySet(bits_ & other.bits_); }
    constexpr PropKeySet operator|(PropKeySet other) const { return PropKeySet(bits_ | other.bits_); }
    constexpr PropKeySet operator^(PropKeySet other) const { return PropKeySet(bits_ ^ other.bits_); }
    constexpr PropKeySet operator-(PropKeySet other) const { return PropKeySet(bits_ & ~other.bits_); }
    constexpr bool operator==(const PropKeySet&) const = default;

    // The set is its own iterator: it stands for its lowest key, and stepping drops that key.
    constexpr PropKeySet begin() const { return *this; }
    constexpr PropKeySet end() const { return PropKeySet(); }
    constexpr E_PropKey operator*() const { return static_cast<E_PropKey>(std::countr_zero(bits_)); }
    constexpr void operator++() { bits_ &= bits_ - 1; }

private:
    static constexpr std::uint32_t Bit(E_PropKey key) { return 1u << static_cast<int>(key); }

    std::uint32_t bits_;
};

/// One keyed, typed value of a world state.
struct WorldStateProp {
    /// The alternatives stand in the order of `E_PropType`.
    using Value = std::variant<std::monostate, bool, int, float, Vector3, Handle<Agent>, E_EventTypes,
                               AgentOrder::E_OrderType>;

    E_PropKey PropKey = E_PropKey::E_INVALID;
    Value PropValue;
    /// When it was written, in seconds since the level was loaded. It tells one event from a later one.
    float Time = 0;

    E_PropType PropType() const { return static_cast<E_PropType>(static_cast<int>(PropValue.index()) - 1); }
    std::string_view PropName() const;

    /// A getter of the wrong kind gives false, zero, null or none.
    bool GetBool() const { return Get<bool>(); }
    int GetInt() const { return Get<int>(); }
    float GetFloat() const { return Get<float>(); }
    Vector3 GetVector() const { return Get<Vector3>(); }
    Agent* GetAgent() const { return Get<Handle<Agent>>(); }
    E_EventTypes GetEvent() const { return Get<E_EventTypes>(); }
    AgentOrder::E_OrderType GetOrder() const { return Get<AgentOrder::E_OrderType>(); }

    /// Compares kind and value, not key and time.
    bool Equals(const WorldStateProp& other) const;
    bool operator==(const WorldStateProp& other) const { return Equals(other); }
    /// Of the object, not of its value: equal properties hash apart.
    std::size_t GetHashCode() const { return reinterpret_cast<std::uintptr_t>(this); }
    std::string ToString() const;

private:
    template <class T>
    T Get() const {
        const T* value = std::get_if<T>(&PropValue);
        return value ? *value : T{};
    }
};

/// Begins and ends a property's life. It keeps no spares: a world state's slot is reused in place.
namespace WorldStatePropFactory {

inline WorldStateProp Create(E_PropKey key, const WorldStateProp::Value& value) {
    return {key, value, Time::SinceLevelLoad()};
}

/// Whoever kept a pointer to the property can tell by its key that it is gone. The value stays.
inline void Return(WorldStateProp& prop) { prop.PropKey = E_PropKey::E_INVALID; }

}  // namespace WorldStatePropFactory

/// Twenty optional properties: a character's live situation, an action's preconditions or effects, or a
/// step of a search. Properties are stored in place, so no write or copy allocates.
class WorldState {
public:
    WorldState() = default;
    WorldState(std::initializer_list<WorldStateProp> props);

    /// Null for an unset key. Read it at once: the next write of the key changes it.
    const WorldStateProp* GetWSProperty(E_PropKey key) const {
        return m_PropBitSet.Has(key) ? &Slot(key) : nullptr;
    }
    bool IsWSPropertySet(E_PropKey key) const { return m_PropBitSet.Has(key); }
    PropKeySet GetPropBitSet() const { return m_PropBitSet; }

    /// Both are false for an unset key.
    bool IsTrue(E_PropKey key) const { return true_.Has(key); }
    bool IsFalse(E_PropKey key) const { return (m_PropBitSet - true_).Has(key); }
    /// The values of `E_EVENT` and `E_ORDER`; none while unset.
    E_EventTypes Event() const { return ValueOf(E_PropKey::E_EVENT).GetEvent(); }
    AgentOrder::E_OrderType Order() const { return ValueOf(E_PropKey::E_ORDER).GetOrder(); }
    /// Drops the player's order if it is of that type; a newer one stays.
    void ConsumeOrder(AgentOrder::E_OrderType order);

    void SetWSProperty(E_PropKey key, const WorldStateProp::Value& value) {
        Slot(key) = WorldStatePropFactory::Create(key, value);
        const bool* flag = std::get_if<bool>(&value);
        m_PropBitSet.Add(key);
        bools_.Put(key, flag != nullptr);
        true_.Put(key, flag != nullptr && *flag);
    }
    /// Copies a property of another state, with a fresh time. Null changes nothing.
    void SetWSProperty(const WorldStateProp* prop);
    void ResetWSProperty(E_PropKey key);
    void Reset();
    void CopyWorldState(const WorldState& other);
    /// Copies those of the keys that the other state has, and keeps the rest.
    void CopyKeys(const WorldState& other, PropKeySet keys);
    void Apply(const WorldState& other) { CopyKeys(other, other.m_PropBitSet); }

    /// The keys that both states have, with unequal values.
    PropKeySet Conflicts(const WorldState& other) const;
    /// Counts the conflicts and the keys that only one of the two has.
    int GetNumWorldStateDifferences(const WorldState& other) const;
    /// How far the other state is from meeting this one: a missing key counts 2, a wrong value 1.
    int GetNumUnsatisfiedWorldStateProps(const WorldState& other) const;
    bool IsMetBy(const WorldState& other) const { return GetNumUnsatisfiedWorldStateProps(other) == 0; }

    std::string ToString() const;

private:
    static constexpr WorldStateProp kUnset{};

    WorldStateProp& Slot(E_PropKey key) { return m_PropState[static_cast<std::size_t>(key)]; }
    const WorldStateProp& Slot(E_PropKey key) const { return m_PropState[static_cast<std::size_t>(key)]; }
    const WorldStateProp& ValueOf(E_PropKey key) const { return m_PropBitSet.Has(key) ? Slot(key) : kUnset; }

    std::array<WorldStateProp, kPropKeyCount> m_PropState;
    PropKeySet m_PropBitSet;
    // Nearly every value is a flag. Mirroring them here lets two states be compared in a few instructions.
    PropKeySet bools_;
    PropKeySet true_;
};

/// Writes what holds for a fighter who has just entered the level: idle, unarmed, unaware and without an
/// order. `BossIsNear` and `E_TELEPORT` are left alone.
void SeedSpawnState(WorldState& state);

}  // namespace lanternfall
