/*
 * Scores how much an enemy wants each combat move, where 0 means not at all. Relevancy reads the
 * world-state flags, the moods and distances on the blackboard and, for some goals, the
 * surroundings; Activate runs when a goal has been given its plan, and IsPlanValid can end that
 * plan early. Enemies affect one another in two ways: comrades standing close block or prompt a
 * move, and the attack time on the shared mission blackboard makes them take turns.
 */
#include "ai/goals/combat_goals.h"

#include "core/mission_black_board.h"
#include "game/game.h"
#include "game/game_zone_baze.h"
#include "game/mission.h"
#include "platform/random.h"

// Every enemy asks all of these every physics step. The tests of flags come first, and those that look
// through the zone or cast a ray come last.

namespace lanternfall {

using enum E_PropKey;

namespace {

/// A mood below this share of its maximum moves nobody.
constexpr float kMoodThreshold = 0.25f;
/// Moods are tuned on a scale of 0 to 100.
constexpr float kMoodScale = 0.01f;
/// Nearer than this an enemy stops advancing and is keener to back off.
constexpr float kTooClose = 2;
/// How far ahead of a step there must be ground.
constexpr float kStepLength = 2;

bool IsCrowded(const Agent& agent, E_Direction side) {
    constexpr float kElbowRoom = 0.4f;
    // With no current zone nobody counts as near, so the crowd tests let the move pass and no
    // sidestep is prompted.
    const GameZoneBaze* zone = Mission::CurrentZone();
    return zone && zone->GetNearestAliveEnemy(agent, side, kElbowRoom);
}

// The step goes away from the crowded side, so the two arguments must be opposed: a comrade on the
// right goes with a negative step, which is to the left.
bool ShouldSidestep(const Agent& agent, E_Direction crowdedSide, float stepToRight) {
    return agent.BlackBoard.DesiredTarget && agent.WorldState.IsTrue(E_ALERTED) &&
           agent.WorldState.IsTrue(E_LOOKING_AT_TARGET) && IsCrowded(agent, crowdedSide) &&
           GOAPGoal::isGroundThere(agent.Position() + agent.Right() * stepToRight);
}

/// Enemies take turns: each waits for a while after anyone's attack.
bool MustWaitForTurn(const BlackBoard& board) {
    // With a DontAttackTimer of 2, an enemy waits 2 seconds after the last attack, or 3 on Easy.
    constexpr float kEasyPatience = 1.5f;
    if (!MissionBlackBoard::Instance) return false;
    const bool easy = Game::Instance && Game::Instance->GameDifficulty == E_GameDifficulty::Easy;
    const float waited = Time::SinceLevelLoad() - MissionBlackBoard::Instance->LastAttackTime;
    return waited < board.DontAttackTimer * (easy ? kEasyPatience : 1);
}

// A maximum of 0 yields 0 instead of a division by zero, so a character without that mood is never
// moved by it.
float ShareOf(float mood, float max) { return max > 0 ? mood / max : 0; }

}  // namespace

float GOAPGoalAlert::Relevancy() const {
    return MaxIf(State().IsFalse(E_WEAPON_IN_HANDS) && State().IsTrue(E_ALERTED));
}

void GOAPGoalCalm::CalculateGoalRelevancy() {
    TunedGoal::CalculateGoalRelevancy();
    // Starts the delay after every draw, won or lost. At 5 percent on each physics step, 50 steps
    // would succeed about 92 times in 100, and the sheathing would hardly be a matter of chance.
    SetDisableTime();
}

float GOAPGoalCalm::Relevancy() const {
    constexpr float kQuietSeconds = 1.5f;
    constexpr int kPercent = 5;
    // The draw stands last, so it is made only when the other conditions hold.
    return MaxIf(State().IsTrue(E_WEAPON_IN_HANDS) && State().IsFalse(E_ALERTED) &&
                 Board().IdleTimer > kQuietSeconds && Random::Range(0, 100) < kPercent);
}

float GOAPGoalIdleAction::Relevancy() const {
    constexpr float kBoredSeconds = 5;
    return MaxIf(State().IsTrue(E_IDLING) && State().IsTrue(E_WEAPON_IN_HANDS) &&
                 Board().IdleTimer > kBoredSeconds);
}

float GOAPGoalLookAtTarget::Relevancy() const {
    constexpr float kPerDegree = 0.01f;
    constexpr float kMinBelief = 0.2f;
    if (State().IsTrue(E_LOOKING_AT_TARGET)) return 0;
    if (const Agent* target = Board().DesiredTarget; target && State().IsTrue(E_AT_TARGET_POS)) {
        const float offNose = Angle(Owner->Forward(), target->Position() - Owner->Position());
        // A target 60 degrees off scores 0.6, unless the maximum is lower.
        return std::min(GetMaxRelevancy(), kPerDegree * offNose);
    }
    // Also reached with a target when the character is not yet at its position; then only a
    // remembered lost enemy can make it turn.
    const Fact* lost = Owner->Memory.GetFact(Query);
    return MaxIf(lost && lost->Belief > kMinBelief);
}

bool GOAPGoalLookAtTarget::Activate(GOAPPlan& plan) {
    // IsPlanValid drops the plan as soon as this flag is true, so the turn has to start with it
    // false.
    State().SetWSProperty(E_LOOKING_AT_TARGET, false);
    return TunedGoal::Activate(plan);
}

bool GOAPGoalLookAtTarget::IsPlanValid() const { return !HoldsAlready() && TunedGoal::IsPlanValid(); }

float GOAPGoalKillTarget::Relevancy() const {
    // A longer weapon reaches past a comrade.
    constexpr float kLongWeaponRange = 3;
    const BlackBoard& board = Board();
    // The blackboard forgets a dead target a moment before the eyes call off the attack.
    if (!board.DesiredTarget) return 0;
    if (!State().IsTrue(E_IN_COMBAT_RANGE) || !State().IsTrue(E_ATTACK_TARGET)) return 0;
    if (MustWaitForTurn(board)) return 0;
    // The stronger mood decides. Rage 30 of 100 and berserk 10 of 50 give 0.3, which passes the
    // threshold of 0.25 and scores 0.3 of the maximum.
    const float fury = std::max(ShareOf(board.Rage, board.RageMax), ShareOf(board.Berserk, board.BerserkMax));
    if (fury < kMoodThreshold) return 0;
    if (board.WeaponRange < kLongWeaponRange && IsCrowded(*Owner, E_Direction::Forward)) return 0;
    return fury * GetMaxRelevancy();
}

bool GOAPGoalKillTarget::Activate(GOAPPlan& plan) {
    // Fury only decided whether to attack; once chosen, the goal holds its full score.
    GoalRelevancy = GetMaxRelevancy();
    Owner->SoundPlayPrepareAttack();
    // The wait in MustWaitForTurn runs from here, when the plan starts and not when the blow
    // lands, and it binds this enemy too.
    if (MissionBlackBoard::Instance) MissionBlackBoard::Instance->LastAttackTime = Time::SinceLevelLoad();
    return TunedGoal::Activate(plan);
}

float GOAPGoalDoBlock::Relevancy() const {
    constexpr float kThreatRange = 3.5f;
    const BlackBoard& board = Board();
    if (!board.DesiredTarget || board.Dodge < kMoodThreshold * board.DodgeMax) return 0;
    if (board.DistanceToTarget > kThreatRange || !State().IsFalse(E_IN_BLOCK)) return 0;
    const bool faceToFace = State().IsTrue(E_LOOKING_AT_TARGET) && State().IsTrue(E_AHEAD_OF_ENEMY);
    // A Dodge of 60 gives 0.6 of the full score.
    return MaxIf(faceToFace && State().IsTrue(E_IN_COMBAT_RANGE)) * board.Dodge * kMoodScale;
}

bool GOAPGoalDoBlock::Activate(GOAPPlan& plan) {
    Board().DesiredAttacker = Board().DesiredTarget;
    GoalRelevancy = GetMaxRelevancy();
    return TunedGoal::Activate(plan);
}

float GOAPGoalDodge::Relevancy() const { return MaxIf(State().IsFalse(E_IN_DODGE) && !IsCurrent()); }

float GOAPGoalCombatMoveForward::Relevancy() const {
    constexpr float kPerMetre = 0.2f;
    if (!Board().DesiredTarget || !State().IsTrue(E_ALERTED) || !State().IsFalse(E_IN_COMBAT_RANGE)) return 0;
    // At distance 8 with a combat range of 5 the gap is 3, which scores 0.6 before the cap.
    const float gap = Board().DistanceToTarget - Board().CombatRange;
    if (gap <= 0 || IsCrowded(*Owner, E_Direction::Forward)) return 0;
    return std::min(GetMaxRelevancy(), kPerMetre * gap);
}

bool GOAPGoalCombatMoveForward::IsPlanValid() const {
    // The target may come closer during the walk, so the distance is checked again while the plan
    // runs.
    return Board().DistanceToTarget >= kTooClose && TunedGoal::IsPlanValid();
}

float GOAPGoalCombatMoveBackward::Relevancy() const {
    constexpr float kTooCloseBonus = 0.2f;
    const BlackBoard& board = Board();
    if (!board.DesiredTarget || board.Fear < kMoodThreshold * board.FearMax) return 0;
    if (!State().IsTrue(E_ALERTED) || !State().IsTrue(E_IN_COMBAT_RANGE)) return 0;
    const Vector3 stepBack = Owner->Forward() * -kStepLength;
    if (IsCrowded(*Owner, E_Direction::Backward) || !isGroundThere(Owner->Position() + stepBack)) return 0;

    // With a maximum of 0.8 and Fear at 50 this is 0.4. A target nearer than 2 raises it to 0.6,
    // no ground at 4 behind halves it to 0.3, and not being ahead of the enemy halves it again to
    // 0.15.
    float relevancy = GetMaxRelevancy() * board.Fear * kMoodScale;
    if (board.DistanceToTarget < kTooClose) relevancy += kTooCloseBonus;
    if (!isGroundThere(Owner->Position() + stepBack * 2)) relevancy /= 2;
    if (State().IsFalse(E_AHEAD_OF_ENEMY)) relevancy /= 2;
    // The bonus can lift the score past the maximum, hence the cap.
    return std::min(relevancy, GetMaxRelevancy());
}

float GOAPGoalCombatMoveToLeft::Relevancy() const {
    return MaxIf(ShouldSidestep(*Owner, E_Direction::Right, -kStepLength));
}

float GOAPGoalCombatMoveToRight::Relevancy() const {
    return MaxIf(ShouldSidestep(*Owner, E_Direction::Left, kStepLength));
}

}  // namespace lanternfall
