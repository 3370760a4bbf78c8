/*
 * Stores typed values in one slot per key and compares whole states for the planner. Three key
 * sets go with the slots: which keys are set, which hold a bool, and which of those are true. Each
 * write must keep them in step, because Conflicts compares flags by these sets alone and looks
 * into the slots only for the rest.
 */
#include "ai/world_state.h"

#include "core/agent.h"
#include "platform/log.h"

namespace lanternfall {

namespace {

template <class T>
bool Same(const T& a, const T& b) {
    return a == b;
}
// Preferred over the template for vectors, so their difference decides.
bool Same(Vector3 a, Vector3 b) { return (a - b).IsZero(); }

// ToString visits the variant through these overloads, so a new alternative needs one too.
std::string TextOf(std::monostate) { return {}; }
std::string TextOf(bool value) { return value ? "True" : "False"; }
std::string TextOf(int value) { return std::to_string(value); }
std::string TextOf(float value) { return ToText(value); }
std::string TextOf(Vector3 v) { return "(" + ToText(v.x) + ", " + ToText(v.y) + ", " + ToText(v.z) + ")"; }
std::string TextOf(Handle<Agent> agent) { return agent ? agent->Object().Name : std::string(); }
std::string TextOf(E_EventTypes event) { return std::string(NameOf(event)); }
std::string TextOf(AgentOrder::E_OrderType order) {
    constexpr const char* kNames[] = {"E_NONE", "E_GOTO", "E_ATTACK", "E_DODGE", "E_USE", "E_STOPMOVE"};
    return kNames[static_cast<int>(order)];
}

}  // namespace

// The names follow the order of E_PropKey, shifted by one because E_INVALID is -1: E_ORDER is 1
// and reads entry 2.
std::string_view WorldStateProp::PropName() const {
    // clang-format off
    constexpr std::string_view kNames[kPropKeyCount + 2] = {
        "E_INVALID", "E_IDLING", "E_ORDER", "E_AT_TARGET_POS", "E_IN_DODGE", "E_ALERTED", "E_ATTACK_TARGET",
        "E_LOOKING_AT_TARGET", "E_IN_WEAPONS_RANGE", "E_WEAPON_IN_HANDS", "E_USE_WORLD_OBJECT", "E_PLAY_ANIM",
        "E_EVENT", "E_IN_BLOCK", "E_IN_COMBAT_RANGE", "E_AHEAD_OF_ENEMY", "E_BEHIND_ENEMY", "MoveToRight",
        "MoveToLeft", "BossIsNear", "E_TELEPORT", "E_COUNT"};
    // clang-format on
    return kNames[static_cast<int>(PropKey) + 1];
}

// Kinds must match before values count: an int 1 differs from a float 1, while two empty values
// are equal.
bool WorldStateProp::Equals(const WorldStateProp& other) const {
    const auto equalsOther = [&other]<class T>(const T& value) {
        const T* otherValue = std::get_if<T>(&other.PropValue);
        return otherValue && Same(value, *otherValue);
    };
    return std::visit(equalsOther, PropValue);
}

std::string WorldStateProp::ToString() const {
    return std::string(PropName()) + ": " + std::visit([](auto value) { return TextOf(value); }, PropValue);
}

WorldState::WorldState(std::initializer_list<WorldStateProp> props) {
    for (const WorldStateProp& prop : props) SetWSProperty(&prop);
}

void WorldState::ConsumeOrder(AgentOrder::E_OrderType order) {
    if (Order() == order) SetWSProperty(E_PropKey::E_ORDER, AgentOrder::E_OrderType::E_NONE);
}

void WorldState::SetWSProperty(const WorldStateProp* prop) {
    if (!prop) return;
    if (prop->PropType() == E_PropType::E_INVALID) {
        Log::Error("error in SetWSProperty " + std::string(prop->PropName()));
        return;
    }
    SetWSProperty(prop->PropKey, prop->PropValue);
}

// The slot keeps its value, so the sets decide what is set. IsTrue reads true_ alone: a bit left
// there would make an unset key true.
void WorldState::ResetWSProperty(E_PropKey key) {
    WorldStatePropFactory::Return(Slot(key));
    m_PropBitSet.Remove(key);
    bools_.Remove(key);
    true_.Remove(key);
}

void WorldState::Reset() {
    for (const E_PropKey key : m_PropBitSet) WorldStatePropFactory::Return(Slot(key));
    m_PropBitSet = bools_ = true_ = PropKeySet();
}

// The other state must be a different object, since Reset runs before anything is copied.
void WorldState::CopyWorldState(const WorldState& other) {
    Reset();
    Apply(other);
}

void WorldState::CopyKeys(const WorldState& other, PropKeySet keys) {
    keys = keys & other.m_PropBitSet;
    const float now = Time::SinceLevelLoad();
    for (const E_PropKey key : keys) {
        Slot(key) = other.Slot(key);
        Slot(key).Time = now;
    }
    m_PropBitSet = m_PropBitSet | keys;
    // The copied keys are taken out first, so a key that was true here and is false there does not
    // stay true.
    bools_ = (bools_ - keys) | (other.bools_ & keys);
    true_ = (true_ - keys) | (other.true_ & keys);
}

PropKeySet WorldState::Conflicts(const WorldState& other) const {
    const PropKeySet flags = bools_ & other.bools_;
    // Two flags conflict when exactly one is true. A flag set against another kind of value goes
    // to the loop below, where the kinds differ.
    PropKeySet conflicts = (true_ ^ other.true_) & flags;
    for (const E_PropKey key : (m_PropBitSet & other.m_PropBitSet) - flags) {
        if (Slot(key) != other.Slot(key)) conflicts.Add(key);
    }
    return conflicts;
}

int WorldState::GetNumWorldStateDifferences(const WorldState& other) const {
    return ((m_PropBitSet ^ other.m_PropBitSet) | Conflicts(other)).Count();
}

// Not symmetric: if this state has E_ALERTED true and E_IN_BLOCK false, and the other only
// E_ALERTED false, the result is 2 * 1 + 1 = 3; the other way round it is 1. Extra keys in the
// other state cost nothing.
int WorldState::GetNumUnsatisfiedWorldStateProps(const WorldState& other) const {
    return 2 * (m_PropBitSet - other.m_PropBitSet).Count() + Conflicts(other).Count();
}

std::string WorldState::ToString() const {
    std::string text = "World state : ";
    for (const E_PropKey key : m_PropBitSet) {
        if (key != E_PropKey::E_IDLING) text.append(" ").append(Slot(key).ToString());
    }
    return text;
}

void SeedSpawnState(WorldState& state) {
    using enum E_PropKey;
    state.SetWSProperty(E_ORDER, AgentOrder::E_OrderType::E_NONE);
    state.SetWSProperty(E_IDLING, true);
    state.SetWSProperty(E_AT_TARGET_POS, true);
    for (const E_PropKey key : {E_ATTACK_TARGET, E_LOOKING_AT_TARGET, E_USE_WORLD_OBJECT, E_PLAY_ANIM,
                                E_IN_DODGE, E_IN_WEAPONS_RANGE, E_WEAPON_IN_HANDS, E_IN_BLOCK, E_ALERTED,
                                E_IN_COMBAT_RANGE, E_AHEAD_OF_ENEMY, E_BEHIND_ENEMY, MoveToRight, MoveToLeft}) {
        // Written rather than left unset: Conflicts skips keys that one side lacks, and IsFalse
        // needs the key to be set.
        state.SetWSProperty(key, false);
    }
    state.SetWSProperty(E_EVENT, E_EventTypes::None);
}

}  // namespace lanternfall
