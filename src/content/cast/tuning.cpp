#include "content/cast/tuning.h"

#include "core/black_board.h"

namespace lanternfall {
namespace {

template <class T>
struct Field {
    std::string_view Name;
    T BlackBoard::*Member;
};

/// A number of the blackboard with the values that play can live with.
struct Number {
    std::string_view Name;
    float BlackBoard::*Member;
    float Low;
    float High;
};

// clang-format off
#define FIELD(name) {#name, &BlackBoard::name}
#define NUMBER(name, low, high) {#name, &BlackBoard::name, low, high}
#define GOAL(name) NUMBER(GOAP_##name##Relevancy, 0, 1), NUMBER(GOAP_##name##Delay, 0, 60)
constexpr Number kNumbers[] = {
    // A reach or a speed of zero or less leaves a fighter that never arrives or never strikes.
    NUMBER(WeaponRange, 0.1f, 50), NUMBER(CombatRange, 0.1f, 50), NUMBER(RollDistance, 0.1f, 50),
    NUMBER(MaxSprintSpeed, 0.1f, 30), NUMBER(MaxRunSpeed, 0.1f, 30), NUMBER(MaxWalkSpeed, 0.1f, 30),
    NUMBER(MaxCombatMoveSpeed, 0.1f, 30), NUMBER(SpeedSmooth, 0.1f, 100), NUMBER(RotationSmooth, 0.1f, 100),
    NUMBER(RotationSmoothInMove, 0.1f, 100),
    // Health of zero or less is a fighter dead before his first blow.
    NUMBER(MaxHealth, 1, 100000), NUMBER(CriticalHitModifier, 0, 10),
    NUMBER(MaxKnockdownTime, 0, 60), NUMBER(DontAttackTimer, 0, 60),
    // The moods are gauges from their least to their most, moved by these steps.
    NUMBER(RageMin, 0, 1000), NUMBER(RageMax, 0, 1000), NUMBER(DodgeMin, 0, 1000), NUMBER(DodgeMax, 0, 1000),
    NUMBER(FearMin, 0, 1000), NUMBER(FearMax, 0, 1000), NUMBER(BerserkMin, 0, 1000), NUMBER(BerserkMax, 0, 1000),
    NUMBER(RageModificator, -1000, 1000), NUMBER(DodgeModificator, -1000, 1000),
    NUMBER(FearModificator, -1000, 1000), NUMBER(BerserkModificator, -1000, 1000),
    NUMBER(RageInjuryModificator, -1000, 1000), NUMBER(DodgeInjuryModificator, -1000, 1000),
    NUMBER(FearInjuryModificator, -1000, 1000), NUMBER(BerserkInjuryModificator, -1000, 1000),
    NUMBER(RageBlockModificator, -1000, 1000), NUMBER(FearBlockModificator, -1000, 1000),
    NUMBER(BerserkBlockModificator, -1000, 1000), NUMBER(DodgeAttackModificator, -1000, 1000),
    NUMBER(FearAttackModificator, -1000, 1000), NUMBER(BerserkAttackModificator, -1000, 1000),
    // The planner weighs its goals by relevancy, and waits out a goal's delay before it picks it again.
    GOAL(Alert), GOAL(Calm), GOAL(Block), GOAL(Dodge), GOAL(GoTo), GOAL(CombatMoveBackward),
    GOAL(CombatMoveForward), GOAL(CombatMoveLeft), GOAL(CombatMoveRight), GOAL(LookAtTarget), GOAL(KillTarget),
    GOAL(PlayAnim), GOAL(UseWorlObject), GOAL(IdleAction), GOAL(Teleport), NUMBER(GOAP_ReactToDamageRelevancy, 0, 1),
};
constexpr Field<bool> kFlags[] = {
    FIELD(KnockDown), FIELD(KnockDownDamageDeadly), FIELD(CriticalAllowed), FIELD(DamageOnlyFromBack),
};
#undef GOAL
#undef NUMBER
#undef FIELD
// clang-format on

template <class Entry, std::size_t kCount>
const Entry& Find(const Entry (&fields)[kCount], const DataNode& value) {
    for (const Entry& field : fields) {
        if (field.Name == value.Key()) return field;
    }
    value.Fail("the name of a tuning field of the blackboard, and a value of its type");
}

}  // namespace

Tuning::Tuning(const std::vector<DataNode>& values) {
    for (const DataNode& value : values) {
        if (value.IsBool()) {
            flags_.emplace_back(Find(kFlags, value).Member, value.Bool());
        } else {
            const Number& number = Find(kNumbers, value);
            numbers_.emplace_back(number.Member, value.FloatIn(number.Low, number.High));
        }
    }
}

void Tuning::ApplyTo(BlackBoard& board) const {
    for (const auto& [member, value] : numbers_) board.*member = value;
    for (const auto& [member, value] : flags_) board.*member = value;
}

}  // namespace lanternfall
