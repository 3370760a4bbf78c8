/*
 * Readies an attack and times its one hit. `Adopt` has to run first, since it settles the record
 * that `StartHitTimer` reads and clears the mark by which `TakeHit` gives true only once.
 */
#include "core/states/attack.h"

#include "core/anim_sets/anim_set.h"
#include "core/black_board.h"
#include "platform/clock.h"
#include "platform/log.h"

namespace lanternfall {

bool AttackState::Adopt(AgentActionAttack& action) {
    if (!action.Data) action.Data = Clips().GetFirstAttackAnim(Board.WeaponSelected, action.AttackType);
    AnimAttackData = action.Data;
    target_ = action.Target;
    hasHit_ = action.Hit = action.AttackPhaseDone = false;
    if (AnimAttackData) {
        Board.MotionType = E_MotionType::Attack;
        return true;
    }
    Log::Error("AnimAttackData == null");
    // A chain of blows waits for this flag, not for the status.
    MarkPhaseDone();
    Fail();
    return false;
}

void AttackState::StartHitTimer() { HitTime = Time::SinceLevelLoad() + AnimAttackData->HitTime; }

bool AttackState::TakeHit() {
    if (hasHit_ || Time::SinceLevelLoad() < HitTime) return false;
    hasHit_ = true;
    // The action may have been taken away by now; the hit still counts, and only the report on the
    // action is dropped.
    if (AgentActionAttack* action = Action.Get()) action->Hit = true;
    return true;
}

void AttackState::MarkPhaseDone() {
    if (AgentActionAttack* action = Action.Get()) action->AttackPhaseDone = true;
}

}  // namespace lanternfall
