/*
 * Plays a shot: `Begin` starts the clip and the timers, `Update` turns the bowman and looses one
 * arrow at the hit time, and `OnDeactivate` restores normal time.
 */
#include "core/states/attack_bow.h"

#include "combatants/projectile_manager.h"
#include "core/agent.h"
#include "core/anim_attack_data.h"
#include "platform/clock.h"

namespace lanternfall {
namespace {

constexpr float kBlindTurnDegreesPerSecond = 1040;
constexpr float kArrowHeight = 1.5f;
constexpr float kArrowSpeed = 15;

}  // namespace

void AnimStateAttackBow::OnDeactivate() {
    // A scale of 0 stays, so that leaving the state does not end a pause.
    const bool paused = Time::Scale() == 0;
    if (!paused) Time::SetScale(1);
    AttackState::OnDeactivate();
}

void AnimStateAttackBow::Begin(AgentActionAttack& action) {
    if (!Adopt(action)) return;
    if (!target_) turn_.Begin(*Transform, action.AttackDir, kBlindTurnDegreesPerSecond);
    // The longer one counts: a clip of 1 s and an end time of 1.4 s give 1.4 s.
    EndAfter(std::max(StartClip(AnimAttackData->AnimName, 0.1f), AnimAttackData->AttackEndTime));
    StartHitTimer();
}

void AnimStateAttackBow::Update() {
    if (target_) {
        turn_.Track(*Transform, DirectionTo(target_));
    } else {
        turn_.Update(*Transform);
    }
    // After the turn, so that the arrow takes this frame's heading.
    if (TakeHit()) Loose();
    ReleaseWhenTimeIsUp();
}

void AnimStateAttackBow::Loose() const {
    if (ProjectileManager::Instance) {
        ProjectileManager::Instance->SpawnArrow(Owner, Transform->Position() + Vector3::Up() * kArrowHeight,
                                                Transform->Forward(), kArrowSpeed, AnimAttackData->HitDamage);
    }
    Owner->SoundPlayHit();
}

}  // namespace lanternfall
