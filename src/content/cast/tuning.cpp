#include "content/cast/tuning.h"

#include "core/black_board.h"

namespace lanternfall {
namespace {

template <class T>
struct Field {
    std::string_view Name;
    T BlackBoard::*Member;
};

// clang-format off
#define FIELD(name) {#name, &BlackBoard::name}
constexpr Field<float> kNumbers[] = {
    FIELD(WeaponRange), FIELD(CombatRange), FIELD(MaxSprintSpeed), FIELD(MaxRunSpeed), FIELD(MaxWalkSpeed),
    FIELD(MaxCombatMoveSpeed), FIELD(MaxHealth), FIELD(MaxKnockdownTime), FIELD(SpeedSmooth),
    FIELD(RotationSmooth), FIELD(RotationSmoothInMove), FIELD(RollDistance), FIELD(DontAttackTimer),
    FIELD(CriticalHitModifier), FIELD(RageMin), FIELD(RageMax), FIELD(RageModificator), FIELD(DodgeMin),
    FIELD(DodgeMax), FIELD(DodgeModificator), FIELD(FearMin), FIELD(FearMax), FIELD(FearModificator),
    FIELD(BerserkMin), FIELD(BerserkMax), FIELD(BerserkModificator), FIELD(RageInjuryModificator),
    FIELD(DodgeInjuryModificator), FIELD(FearInjuryModificator), FIELD(BerserkInjuryModificator),
    FIELD(RageBlockModificator), FIELD(FearBlockModificator), FIELD(BerserkBlockModificator),
    FIELD(DodgeAttackModificator), FIELD(FearAttackModificator), FIELD(BerserkAttackModificator),
    FIELD(GOAP_AlertRelevancy), FIELD(GOAP_AlertDelay), FIELD(GOAP_CalmRelevancy), FIELD(GOAP_CalmDelay),
    FIELD(GOAP_BlockRelevancy), FIELD(GOAP_BlockDelay), FIELD(GOAP_DodgeRelevancy), FIELD(GOAP_DodgeDelay),
    FIELD(GOAP_GoToRelevancy), FIELD(GOAP_GoToDelay), FIELD(GOAP_CombatMoveBackwardRelevancy),
    FIELD(GOAP_CombatMoveBackwardDelay), FIELD(GOAP_CombatMoveForwardRelevancy),
    FIELD(GOAP_CombatMoveForwardDelay), FIELD(GOAP_CombatMoveLeftRelevancy), FIELD(GOAP_CombatMoveLeftDelay),
    FIELD(GOAP_CombatMoveRightRelevancy), FIELD(GOAP_CombatMoveRightDelay), FIELD(GOAP_LookAtTargetRelevancy),
    FIELD(GOAP_LookAtTargetDelay), FIELD(GOAP_KillTargetRelevancy), FIELD(GOAP_KillTargetDelay),
    FIELD(GOAP_PlayAnimRelevancy), FIELD(GOAP_PlayAnimDelay), FIELD(GOAP_UseWorlObjectRelevancy),
    FIELD(GOAP_UseWorlObjectDelay), FIELD(GOAP_ReactToDamageRelevancy), FIELD(GOAP_IdleActionRelevancy),
    FIELD(GOAP_IdleActionDelay), FIELD(GOAP_TeleportRelevancy), FIELD(GOAP_TeleportDelay),
};
constexpr Field<bool> kFlags[] = {
    FIELD(KnockDown), FIELD(KnockDownDamageDeadly), FIELD(CriticalAllowed), FIELD(DamageOnlyFromBack),
};
#undef FIELD
// clang-format on

template <class T, std::size_t kCount>
T BlackBoard::*Find(const Field<T> (&fields)[kCount], const DataNode& value) {
    for (const Field<T>& field : fields) {
        if (field.Name == value.Key()) return field.Member;
    }
    value.Fail("the name of a tuning field of the blackboard, and a value of its type");
}

}  // namespace

Tuning::Tuning(const std::vector<DataNode>& values) {
    for (const DataNode& value : values) {
        if (value.IsBool()) {
            flags_.emplace_back(Find(kFlags, value), value.Bool());
        } else {
            numbers_.emplace_back(Find(kNumbers, value), value.Float());
        }
    }
}

void Tuning::ApplyTo(BlackBoard& board) const {
    for (const auto& [member, value] : numbers_) board.*member = value;
    for (const auto& [member, value] : flags_) board.*member = value;
}

}  // namespace lanternfall
