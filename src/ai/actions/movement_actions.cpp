/*
 * Moves or turns a fighter as a step of a plan. Activate fills a movement command from the
 * blackboard and posts it, and ValidateAction gives up a step whose command failed or whose
 * distance to the target no longer suits it. Several steps report their outcome in Deactivate by
 * writing E_AT_TARGET_POS or E_IN_WEAPONS_RANGE to the world state, which is where the effects
 * promised to the planner become fact.
 */
#include "ai/actions/movement_actions.h"

#include "platform/random.h"

namespace lanternfall {

using enum E_PropKey;

namespace {

/// An advance keeps this far from its target, and is given up when the target comes nearer than the second.
constexpr float kStandOff = 3;
// Being smaller than kStandOff, it leaves a margin: an advance that has halted at 3 is not given
// up because the target shifts a little closer.
constexpr float kTooClose = 2;

AgentActionGoTo* GoTo(Vector3 position, E_MotionType motion) {
    auto* goTo = AgentActionFactory::Create<AgentActionGoTo>();
    goTo->MoveType = AgentActionGoTo::E_MoveType::E_MT_FORWARD;
    goTo->Motion = motion;
    goTo->FinalPosition = position;
    return goTo;
}

// The target may be null. standOff is the least distance to keep from it, and 0 sets no such
// limit.
AgentActioCombatMove* CombatMove(const BlackBoard& board, E_MoveType direction, float distance,
                                 float standOff) {
    auto* move = AgentActionFactory::Create<AgentActioCombatMove>();
    move->Target = board.DesiredTarget;
    move->MoveType = direction;
    move->DistanceToMove = distance;
    move->MinDistanceToTarget = standOff;
    return move;
}

// The stand-off follows the present distance: with the target 4 away, the fighter may drift in to
// 2.8 while circling.
AgentActioCombatMove* Sidestep(const BlackBoard& board, E_MoveType side) {
    return CombatMove(board, side, Random::Range(2.0f, 4.0f), 0.7f * board.DistanceToTarget);
}

// Without a target the distance says nothing, so it does not stop the advance.
bool HasRoomToAdvance(const BlackBoard& board) {
    return !board.DesiredTarget || board.DistanceToTarget >= kTooClose;
}

}  // namespace

void GOAPActionMove::Activate() {
    auto* move = Take<AgentActionMove>();
    move->MoveType = AgentActionMove::E_MoveType::E_MT_FORWARD;
    Post(move);
}

// Each new command makes the body read the stick again.
void GOAPActionMove::Update() { Activate(); }

// Counts as arrived however the move ended. The idle command goes to the board directly instead of
// through Post, since the step is over and need not follow it.
void GOAPActionMove::Deactivate() {
    State().SetWSProperty(E_AT_TARGET_POS, true);
    Board().ActionAdd(Take<AgentActionIdle>());
}

// Offered only while a world object is waiting to be used, so this is the walk that precedes
// GOAPActionUseLever.
bool GOAPActionGoTo::ValidateContextPreconditions(const Agent& ai) const {
    return ai.WorldState.IsTrue(E_USE_WORLD_OBJECT);
}

void GOAPActionGoTo::Activate() {
    // Kept so that Update can tell when the wish has changed.
    FinalPos = Board().DesiredPosition;
    Post(GoTo(FinalPos, E_MotionType::Run));
}

// Posts a new command only when the desired position has moved; otherwise the present run
// continues undisturbed.
void GOAPActionGoTo::Update() {
    if (!(FinalPos - Board().DesiredPosition).IsZero()) Activate();
}

void GOAPActionGoTo::Deactivate() { State().SetWSProperty(E_AT_TARGET_POS, true); }

// Forgets the command of an earlier run first. Without a target nothing is posted, and the empty
// reference keeps IsActionComplete from judging by distance alone.
void GOAPActionGoToMeleeRange::Activate() {
    Action = nullptr;
    if (!Target()) return;
    // The goal lies on the near side of the target: with the target 10 away and a WeaponRange of
    // 2, the fighter runs 8.
    Post(GoTo(Target()->Position() - DirectionTo(*Target()) * Board().WeaponRange, E_MotionType::Sprint));
}

bool GOAPActionGoToMeleeRange::ValidateAction() const { return LiveTarget() && !Action.IsFailed(); }

// Also ends early once well inside reach, since the target may come to meet the fighter: with a
// WeaponRange of 2, any distance below 1 will do.
bool GOAPActionGoToMeleeRange::IsActionComplete() const {
    return FallibleAction::IsActionComplete() ||
           (Action.IsSet() && Board().DistanceToTarget < Board().WeaponRange / 2);
}

// The step may end before the fighter has arrived, so reach is claimed only if the distance bears
// it out.
void GOAPActionGoToMeleeRange::Deactivate() {
    if (Target() && Board().DistanceToTarget < Board().WeaponRange) {
        State().SetWSProperty(E_IN_WEAPONS_RANGE, true);
    }
}

// Also guarantees the target that Activate uses without a check.
bool GOAPActionRollToTarget::ValidateContextPreconditions(const Agent& ai) const {
    constexpr float kShortestRoll = 5;
    return ai.BlackBoard.DesiredTarget && ai.BlackBoard.DistanceToTarget >= kShortestRoll;
}

void GOAPActionRollToTarget::Activate() {
    auto* roll = Take<AgentActionRoll>();
    roll->Direction = DirectionTo(*Target());
    roll->ToTarget = Target();
    Post(roll);
}

void GOAPActionRollToTarget::Deactivate() {
    // Measures from the positions themselves and compares squares, which saves a root: with a
    // range of 2, a distance of 1.5 passes as 2.25 against 4.
    if (Target() && SqrDistance(Target()->Position(), Owner->Position()) < Board().sqrWeaponRange()) {
        State().SetWSProperty(E_IN_WEAPONS_RANGE, true);
    }
}

void GOAPActioOrderDodge::Activate() {
    auto* roll = Take<AgentActionRoll>();
    roll->Direction = Board().DesiredDirection;
    Post(roll);
    Owner->SoundPlayRoll();
    State().ConsumeOrder(AgentOrder::E_OrderType::E_DODGE);
}

// A roll in progress is never cut short. After it, another starts if the waiting order is a dodge
// or if E_ORDER is not set; any other order is left for its own action.
void GOAPActioOrderDodge::Update() {
    if (Action.IsActive()) return;
    if (!State().IsWSPropertySet(E_ORDER) || State().Order() == AgentOrder::E_OrderType::E_DODGE) Activate();
}

void GOAPActioOrderDodge::Deactivate() { State().SetWSProperty(E_IN_DODGE, false); }

// Either one is enough, as Activate can turn toward the agent of the remembered fact or toward the
// target.
bool GOAPActionLookAtTarget::ValidateContextPreconditions(const Agent& ai) const {
    return ai.BlackBoard.DesiredTarget || ai.Memory.GetFact(Query);
}

// The fact goes before the current target and turns with a modifier of 0.8 instead of 0.5.
void GOAPActionLookAtTarget::Activate() {
    const Fact* lost = Owner->Memory.GetFact(Query);
    auto* rotate = Take<AgentActionRotate>();
    rotate->Target = lost ? lost->Agent() : Target();
    rotate->RotationModifier = lost ? 0.8f : 0.5f;
    Post(rotate);
}

void GOAPActionCombatMoveToRight::Activate() { Post(Sidestep(Board(), E_MoveType::StrafeRight)); }

void GOAPActionCombatMoveToLeft::Activate() { Post(Sidestep(Board(), E_MoveType::StrafeLeft)); }

// Clears the arrival property for as long as the move lasts; Deactivate sets it again, even after
// a failure. Only an advance gets a stand-off, as a retreat has no need of one.
void RangeChangeAction::Begin(E_MoveType direction, E_MotionType motion, float distance) {
    State().SetWSProperty(E_AT_TARGET_POS, false);
    AgentActioCombatMove* move =
        CombatMove(Board(), direction, distance, direction == E_MoveType::Forward ? kStandOff : 0);
    move->MotionType = motion;
    Post(move);
}

void RangeChangeAction::Deactivate() { State().SetWSProperty(E_AT_TARGET_POS, true); }

// With the target 10 away and a CombatRange of 4, the gap is 8 and the walk between 4 and 8 long.
// The longest would end 2 from the target, so the stand-off of 3 halts it first.
void GOAPActionCombatMoveForward::Activate() {
    const float gap = Board().DistanceToTarget - Board().CombatRange / 2;
    Begin(E_MoveType::Forward, E_MotionType::Walk, Random::Range(gap / 2, gap));
}

bool GOAPActionCombatMoveForward::ValidateAction() const {
    return !Action.IsFailed() && HasRoomToAdvance(Board());
}

void GOAPActionCombatMoveBackward::Activate() {
    Begin(E_MoveType::Backward, E_MotionType::Walk, Random::Range(2.0f, 5.0f));
}

bool GOAPActionCombatRunForward::ValidateContextPreconditions(const Agent& ai) const {
    constexpr float kWorthRunning = 6;
    return ai.BlackBoard.DistanceToTarget >= kWorthRunning;
}

// Stops within combat range with a fifth to spare: from 10 away with a CombatRange of 4, the run
// is 6.8 long and ends at 3.2, just outside the stand-off.
void GOAPActionCombatRunForward::Activate() {
    Begin(E_MoveType::Forward, E_MotionType::Run, Board().DistanceToTarget - 0.8f * Board().CombatRange);
}

bool GOAPActionCombatRunForward::ValidateAction() const {
    return !Action.IsFailed() && HasRoomToAdvance(Board());
}

// The limit is the distance at which an advance halts, so a fighter that has just closed in may
// run back out.
bool GOAPActionCombatRunBackward::ValidateContextPreconditions(const Agent& ai) const {
    return ai.BlackBoard.DistanceToTarget <= kStandOff;
}

void GOAPActionCombatRunBackward::Activate() {
    // The whole-number Range leaves out its upper bound, so the run is 4 or 5 long, whereas the
    // walk backward takes any length between its bounds.
    Begin(E_MoveType::Backward, E_MotionType::Run, static_cast<float>(Random::Range(4, 6)));
}

// A run begun at 3 or less and at most 5 long ends no farther than 8 from a target that stands
// still, so in effect this breaks off when the target moves away too.
bool GOAPActionCombatRunBackward::ValidateAction() const {
    constexpr float kFarEnough = 8;
    return !Action.IsFailed() && (!Target() || Board().DistanceToTarget <= kFarEnough);
}

}  // namespace lanternfall
