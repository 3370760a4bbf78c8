/*
 * Drives two attacks that move the attacker and try to hurt the player at intervals. The roll goes
 * through Prepare, Roll and End, and the whirl drifts and strikes while a single clip plays. Both
 * ask the current zone to deal the damage, and NoHitTimer spaces the tries. Both also borrow an
 * effect from CombatEffectsManager and hand it back in OnDeactivate at the latest, so an attack
 * that is cut short does not keep it.
 */
#include "core/states/special_attacks.h"

#include <utility>

#include "combatants/component_player.h"
#include "core/agent.h"
#include "core/anim_attack_data.h"
#include "core/anim_sets/enemy_anim_sets.h"
#include "core/mathfx.h"
#include "game/game_zone_baze.h"
#include "game/mission.h"
#include "platform/clock.h"

namespace lanternfall {
namespace {

constexpr float kRollSpeed = 15;
constexpr float kRollClipShare = 0.95f;
constexpr float kRollReach = 1.5f;
constexpr float kRollHitInterval = 0.2f;
constexpr float kShoveDegrees = 45;
constexpr float kShoveRange = 2.5f;
constexpr float kShoveStrength = 2;
// Places in the owner's `RollSounds`.
constexpr std::size_t kWindUpSound = 0;
constexpr std::size_t kCrashSound = 2;

constexpr float kWhirlSpeed = 2;
constexpr float kWhirlWindUpShare = 0.1f;
constexpr float kWhirlHitInterval = 0.75f;
/// The effect and the scream begin this long after the clip; the effect also ends this long before it.
constexpr float kWhirlMargin = 1;

}  // namespace

void AnimStateAttackRoll::OnDeactivate() {
    ActionState::OnDeactivate();
    ReturnEffect();
}

void AnimStateAttackRoll::Begin(AgentActionAttackRoll& action) {
    // RollOn dereferences data_ unchecked, so an action without data must not get any further.
    if (!action.Data) return Fail();
    data_ = action.Data;
    target_ = action.Target;
    State = E_State::Prepare;
    Board.MotionType = E_MotionType::None;
    // Zero lets the first frame of the roll try for damage at once.
    NoHitTimer = 0;
    EndAfter(StartClip(AnimSetEnemyMiniBoss::kRollClips[0], 0.4f) * kRollClipShare);
    PlayRollSound(kWindUpSound);
}

void AnimStateAttackRoll::Update() {
    switch (State) {
        case E_State::Prepare:
            // He aims in this phase alone. The roll itself keeps the facing reached here, and
            // without a target he keeps the one he had.
            if (target_) turn_.Track(*Transform, DirectionTo(target_));
            if (TimeIsUp()) InitializeRoll();
            break;
        case E_State::Roll: RollOn(); break;
        case E_State::End: ReleaseWhenTimeIsUp(); break;
    }
}

// Sets no end time: the roll lasts until Move refuses a step.
void AnimStateAttackRoll::InitializeRoll() {
    State = E_State::Roll;
    CrossFade(AnimSetEnemyMiniBoss::kRollClips[1], 0.1f);
    Board.MotionType = E_MotionType::Roll;
    if (CombatEffectsManager::Instance) Effect = CombatEffectsManager::Instance->PlayRollEffect(*Transform);
}

void AnimStateAttackRoll::RollOn() {
    GameZoneBaze* zone = Mission::CurrentZone();
    if (zone) zone->EnemiesRecvImpuls(*Owner, kShoveDegrees, kShoveRange, kShoveStrength);
    const bool crashed = !Move(Transform->Forward() * (kRollSpeed * Time::Delta()), false);
    // A crash tries for damage whatever the timer says. Otherwise a try at second 3 blocks the
    // next until 3.2 has passed, whether or not it hit, and at a speed of 15 he covers 3 in
    // between.
    if (zone && (crashed || NoHitTimer < Time::SinceLevelLoad())) {
        zone->DoDamageToPlayer(*Owner, *data_, kRollReach);
        NoHitTimer = Time::SinceLevelLoad() + kRollHitInterval;
    }
    if (crashed) InitializeStandUp();
}

void AnimStateAttackRoll::InitializeStandUp() {
    State = E_State::End;
    EndAfter(StartClip(AnimSetEnemyMiniBoss::kRollClips[2], 0.1f) * kRollClipShare);
    // Given back as soon as he stops, and not after the clip of standing up.
    ReturnEffect();
    PlayRollSound(kCrashSound);
}

void AnimStateAttackRoll::PlayRollSound(std::size_t index) const {
    // An owner with fewer sounds in his list just stays silent.
    if (index < Owner->RollSounds.size()) Owner->SoundPlay(Owner->RollSounds[index]);
}

void AnimStateAttackRoll::ReturnEffect() {
    // Clears the member as it reads it, so the later call from OnDeactivate cannot return the same
    // effect twice.
    auto* effect = std::exchange(Effect, nullptr);
    if (CombatEffectsManager::Instance) CombatEffectsManager::Instance->ReturnRolllEffect(effect);
}

void AnimStateAttackWhirl::OnDeactivate() {
    ActionState::OnDeactivate();
    Board.Speed = 0;
    ReturnEffect();
}

// A clip of 5 s drifts after 0.5 s of clip time, tries its first cut after 0.75 s and shows the
// effect from second 1 to second 4. With a clip of 2 s or less the effect has no time to appear.
void AnimStateAttackWhirl::Begin(AgentActionAttackWhirl& action) {
    if (!action.Data) return Fail();
    data_ = action.Data;
    MoveOk = true;
    Board.MotionType = E_MotionType::Walk;

    const float now = Time::SinceLevelLoad();
    const float length = StartClip(data_->AnimName, 0.2f);
    EndAfter(length * kClipShare);
    windUp_ = length * kWhirlWindUpShare;
    NoHitTimer = now + kWhirlHitInterval;
    TimeToStartEffect = now + kWhirlMargin;
    TimeToEndEffect = now + length - kWhirlMargin;
    Owner->PlayLoopSound(Owner->BerserkSound(), kWhirlMargin, length - kWhirlMargin, 0.5f, 0.9f);
}

void AnimStateAttackWhirl::Update() {
    turn_.Chase(*Transform, DirectionTo(Player::Instance ? Player::Instance->Owner : nullptr),
                Board.RotationSmoothInMove);
    if (MoveOk && AnimEngine->ClipTime(data_->AnimName) > windUp_) Drift();
    UpdateEffect();
    ReleaseWhenTimeIsUp();
}

// MoveOk stays false after a refused step until the next Begin, though that last call can still
// strike. The timer restarts with each try, hit or miss.
void AnimStateAttackWhirl::Drift() {
    const float tunedShare = Mathfx::Hermite(0.0f, 1.0f, Board.SpeedSmooth * Mathfx::TunedStep());
    Board.Speed = Lerp(Board.Speed, kWhirlSpeed, Mathfx::ShareOfGap(tunedShare, Time::Delta()));
    Board.MoveDir = Transform->Forward();
    MoveOk = Move(Board.MoveDir * (Board.Speed * Time::Delta()));
    if (NoHitTimer >= Time::SinceLevelLoad()) return;
    if (GameZoneBaze* zone = Mission::CurrentZone()) zone->DoDamageToPlayer(*Owner, *data_, Board.WeaponRange);
    NoHitTimer = Time::SinceLevelLoad() + kWhirlHitInterval;
}

void AnimStateAttackWhirl::UpdateEffect() {
    const float now = Time::SinceLevelLoad();
    // The end is tested first, so an effect that has been returned is not started again.
    if (now > TimeToEndEffect) {
        if (Effect) ReturnEffect();
    } else if (!Effect && now > TimeToStartEffect && CombatEffectsManager::Instance) {
        Effect = CombatEffectsManager::Instance->PlayWhirlEffect(*Transform);
    }
}

void AnimStateAttackWhirl::ReturnEffect() {
    auto* effect = std::exchange(Effect, nullptr);
    if (CombatEffectsManager::Instance) CombatEffectsManager::Instance->ReturnWhirlEffect(effect);
}

}  // namespace lanternfall
