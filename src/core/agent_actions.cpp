/*
 * Restores chosen fields of combat moves, attacks and turns whenever they leave the pool, and
 * describes an attack as text.
 */
#include "core/agent_actions.h"

#include "core/agent.h"

namespace lanternfall {

void AgentActioCombatMove::Reset() {
    DistanceToMove = 0;
    MinDistanceToTarget = 0;
    MoveType = E_MoveType::Forward;
    MotionType = E_MotionType::Walk;
}

// `AttackDir` keeps its last value, so an attack without a target needs it written anew.
void AgentActionAttack::Reset() {
    Target = nullptr;
    Data = nullptr;
    AttackType = E_AttackType::None;
    Hit = false;
    AttackPhaseDone = false;
}

std::string AgentActionAttack::ToString() const {
    static constexpr const char* kAttackTypes[] = {"None",     "X",       "O",       "BossBash",
                                                   "Fatality", "Counter", "Berserk", "Max"};
    static constexpr const char* kStates[] = {"E_ACTIVE", "E_SUCCESS", "E_FAILED", "E_UNUSED"};
    // Attack types count from -1, hence the shift: -1 gives "None" and 0 gives "X".
    return "HumanActionAttack " + (Target ? Target->Object().Name : "no target") + " " +
           kAttackTypes[static_cast<int>(AttackType) + 1] + " " + kStates[static_cast<int>(Status)];
}

void AgentActionRotate::Reset() {
    Target = nullptr;
    Direction = {};
    RotationModifier = 1;
}

}  // namespace lanternfall
