/*
 * Carries a blow through three phases, of which `Update` runs one a frame. `Begin` fixes the
 * target, the turn, the approach and the rolls for a critical hit and a knockdown. `Prepare` turns
 * and closes in, and `PlayAnim` starts the clip and its timers only when both are done. `Strike`
 * then steps forward and lands the hit, and the last phase waits for the clip. `slide_` serves
 * first the approach and then the step.
 */
#include "core/states/attack_melee.h"

#include "combatants/camera_behaviour.h"
#include "core/agent.h"
#include "core/anim_attack_data.h"
#include "game/game_zone_baze.h"
#include "game/mission.h"
#include "gui/gui_manager.h"
#include "platform/clock.h"
#include "platform/random.h"

namespace lanternfall {
namespace {

constexpr float kTurnDegreesPerSecond = 720;
constexpr float kApproachSpeed = 20;
/// The approach waits until no more than this is left of the turn.
constexpr float kApproachDegrees = 20;
// A blow from behind: the attacker faces the target, and both look the same way.
constexpr float kBehindFacingDegrees = 40;
constexpr float kBehindHeadingDegrees = 80;
// Turns the owner's critical chance into a percentage: a chance of 0.5 gives a knockdown in about
// 30 blows of 100, if the record allows one.
constexpr float kKnockdownFactor = 60;
constexpr int kFirstShakingStep = 3;

struct SlowMotion {
    float TimeEasing, FovEasing, Duration;
};
constexpr SlowMotion kCriticalSlowMotion = {0.5f, 0.5f, 0.7f};
constexpr SlowMotion kFatalitySlowMotion = {0.7f, 0.65f, 0.8f};
constexpr float kSlowTimeScale = 0.25f;
constexpr float kSlowFov = 25;

bool Chance(float percent) { return percent > static_cast<float>(Random::Range(0, 100)); }

}  // namespace

bool AnimStateAttackMelee::HandleNewAction(AgentAction* action) {
    // Must come before `RestartOn`, which puts the new action in place of the one whose phase ends
    // here.
    if (ActionAs<AgentActionAttack>(action)) MarkPhaseDone();
    return RestartOn(action);
}

void AnimStateAttackMelee::Begin(AgentActionAttack& action) {
    if (!Adopt(action)) return;
    State = E_State::E_PREPARING;
    fatality_ = action.AttackType == E_AttackType::Fatality;
    turn_.Begin(*Transform, target_ ? DirectionTo(target_) : action.AttackDir, kTurnDegreesPerSecond);
    BeginApproach();
    // Rolled once for each blow, after `Adopt` has set the record and the target, and from where
    // the attacker stands before he closes in.
    Critical = RollCritical();
    Knockdown = AnimAttackData->HitAreaKnockdown && Chance(Owner->GetCriticalChance() * kKnockdownFactor);
}

void AnimStateAttackMelee::BeginApproach() {
    const Vector3 from = Transform->Position();
    const bool outOfReach = target_ && Distance(from, target_->Position()) >= Board.WeaponRange;
    // Stops at weapon range, not on the target: from 5 m away with a range of 2 m the slide covers
    // 3 m in 0.15 s. Within range both ends are the same point.
    const Vector3 to = outOfReach ? target_->Position() - DirectionTo(target_) * Board.WeaponRange : from;
    slide_.Begin(from, to, Distance(from, to) / kApproachSpeed, Slide::Easing::InAndOut);
}

bool AnimStateAttackMelee::RollCritical() const {
    if (!Owner->IsPlayer() || AnimAttackData->HitCriticalType == E_CriticalHitType::None || !target_)
        return false;
    const Agent& target = *target_;
    if (!target.BlackBoard.CriticalAllowed || target.IsBlocking() || target.IsInvulnerable() ||
        target.IsKnockedDown())
        return false;
    // From behind a critical hit is certain. Otherwise the three factors multiply to a percentage:
    // 5 × 1.5 × 2 gives 15.
    return IsBehindTarget() || Chance(Owner->GetCriticalChance() * AnimAttackData->CriticalModificator *
                                      target.BlackBoard.CriticalHitModifier);
}

bool AnimStateAttackMelee::IsBehindTarget() const {
    // On nearly the same spot the offset has no useful direction, so the blow does not count as
    // one from behind.
    const Vector3 offset = target_->Position() - Transform->Position();
    return offset.Length() > kSameSpot && Angle(Transform->Forward(), offset) < kBehindFacingDegrees &&
           Angle(Transform->Forward(), target_->Forward()) < kBehindHeadingDegrees;
}

void AnimStateAttackMelee::Update() {
    switch (State) {
        case E_State::E_PREPARING: Prepare(); break;
        case E_State::E_ATTACKING: Strike(); break;
        case E_State::E_FINISHED: ReleaseWhenTimeIsUp(); break;
    }
}

void AnimStateAttackMelee::Prepare() {
    turn_.Update(*Transform);
    // Turn and approach overlap: of a half turn, the first 160 degrees are made on the spot. A
    // refused step ends the slide, so an obstacle does not hold the blow back for good.
    if (turn_.IsDone() || turn_.DegreesLeft(*Transform) <= kApproachDegrees) Follow(slide_);
    if (turn_.IsDone() && slide_.IsDone()) PlayAnim();
}

void AnimStateAttackMelee::PlayAnim() {
    const auto& data = *AnimAttackData;
    State = E_State::E_ATTACKING;
    EndAfter(StartClip(data.AnimName, 0.2f) * kClipShare);
    StartHitTimer();
    // Reads the end that `EndAfter` has just set. A combo's last blow keeps its phase open until
    // then; an earlier one ends it at the record's time, while its clip may still run.
    AttackPhaseTime = data.LastAttackInCombo ? EndOfStateTime : Time::SinceLevelLoad() + data.AttackEndTime;

    const Vector3 from = Transform->Position();
    slide_.Begin(from, from + Transform->Forward() * data.MoveDistance,
                 data.AttackMoveEndTime - data.AttackMoveStartTime, Slide::Easing::InAndOut);
    // The step fills the record's window: with a start of 0.2 s and an end of 0.5 s it waits 0.2 s
    // and then lasts 0.3 s.
    slide_.Delay(data.AttackMoveStartTime);
    if ((Critical || fatality_) && target_ && target_->IsAlive()) SlowDown();
}

void AnimStateAttackMelee::SlowDown() const {
    CameraBehaviour* camera = CameraBehaviour::Instance;
    if (!camera) return;
    // A blow that is both critical and a fatality gets the critical timing.
    const SlowMotion& slow = Critical ? kCriticalSlowMotion : kFatalitySlowMotion;
    camera->InterpolateTimeScale(kSlowTimeScale, slow.TimeEasing);
    camera->InterpolateFov(kSlowFov, slow.FovEasing);
    camera->InterpolateScaleFovBackAfter(slow.Duration);
}

void AnimStateAttackMelee::Strike() {
    // The rest of this call still runs, so a hit that falls due in the same frame is not lost.
    if (AttackPhaseTime < Time::SinceLevelLoad()) {
        MarkPhaseDone();
        State = E_State::E_FINISHED;
    }
    // The step does not slide, or the attacker would glide round the body that he strikes.
    slide_.Advance();
    if (slide_.HasStarted() && !Move(slide_.Position() - Transform->Position(), false)) slide_.Stop();
    if (!TakeHit()) return;
    if (Owner->IsPlayer() && AnimAttackData->FullCombo && GuiManager::Instance)
        GuiManager::Instance->ShowComboMessage(AnimAttackData->ComboIndex);
    LandBlow();
    ShowBlow();
}

void AnimStateAttackMelee::LandBlow() {
    GameZoneBaze* zone = Mission::CurrentZone();
    // Without a zone nothing is damaged, but `ShowBlow` still follows.
    if (!zone) return;
    zone->BreakBreakableObjects(*Owner);
    if (fatality_) {
        zone->DoDamageFatality(*Owner, target_, Board.WeaponSelected, *AnimAttackData);
    } else {
        zone->DoMeleeDamage(*Owner, target_, Board.WeaponSelected, *AnimAttackData, Critical, Knockdown,
                            FallsAt());
    }
}

void AnimStateAttackMelee::ShowBlow() {
    const auto& data = *AnimAttackData;
    const bool last = data.LastAttackInCombo;
    if ((last || data.ComboStep == kFirstShakingStep) && CameraBehaviour::Instance) {
        // Counts from the first shaking step: step 3 passes 0, and a last blow at step 5 passes 2.
        CameraBehaviour::Instance->ComboShake(data.ComboStep - kFirstShakingStep);
    }
    // The trail of a combo's last blow lingers. The dust rises with the trail.
    if (data.Trail) Owner->StartRoutine(last ? ShowTrail(data, 1, 0.3f, 0) : ShowTrail(data, 2, 0.1f, 0));
}

}  // namespace lanternfall
