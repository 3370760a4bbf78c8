/*
 * Turns the striking steps of a plan into attack commands for the fighter's body. Activate fills a
 * command, often through Blow or BlowAhead, and posts it; the steps with several stages then
 * follow that command in Update, and IsActionComplete decides when the step is over. The steps
 * share the agent's blackboard, from which they take the aim and the berserk level. Flags that a
 * step raises there, such as Invulnerable, are taken back in its Deactivate.
 */
#include "ai/actions/attack_actions.h"

#include "core/anim_attack_data.h"
#include "core/anim_sets/anim_set.h"
#include "game/game_zone_baze.h"
#include "game/mission.h"
#include "platform/random.h"

namespace lanternfall {

namespace {

// The level must lie strictly above three quarters of the maximum: with a BerserkMax of 100, 75 is
// not enough and 76 is.
bool IsBerserk(const Agent& agent) {
    constexpr float kThreshold = 0.75f;
    return agent.BlackBoard.Berserk > kThreshold * agent.BlackBoard.BerserkMax;
}

// Also asked about a reference that holds no command yet, as the boss's attack does during its
// taunt; the answer then has to be false.
bool IsPhaseDone(const ActionRef<>& action) {
    const AgentActionAttack* attack = ActionAs<AgentActionAttack>(action.Get());
    return attack && attack->AttackPhaseDone;
}

bool IsDown(const Agent& agent) { return agent.BlackBoard.MotionType == E_MotionType::Knockdown; }

// Leaves Data alone. A caller that wants a certain animation record sets it afterwards, as
// BlowAhead and GOAPActionOrderAttack do; the others name only the type of blow.
AgentActionAttack* Blow(E_AttackType type, Vector3 direction, Agent* target = nullptr) {
    auto* attack = AgentActionFactory::Create<AgentActionAttack>();
    attack->AttackType = type;
    attack->AttackDir = direction;
    attack->Target = target;
    return attack;
}

}  // namespace

// The type passed in only serves to look up the record. The command itself keeps the type None,
// and its Data tells which blow it is.
AgentActionAttack* BlowAhead(const Agent& agent, E_AttackType record) {
    AgentActionAttack* attack = Blow(E_AttackType::None, agent.Forward());
    attack->Data = agent.AnimSet->GetFirstAttackAnim(agent.BlackBoard.WeaponSelected, record);
    return attack;
}

// Writes the aim to the board in either case, so without a living target the board's direction
// becomes the way the fighter faces.
void GOAPActionAttackMeleeOnce::Activate() {
    Board().DesiredDirection = LiveTarget() ? DirectionTo(*Target()) : Owner->Forward();
    Post(Blow(E_AttackType::X, Board().DesiredDirection));
}

void GOAPActionAttackMeleeTwoSwords::Activate() {
    CurrentAttacktype = E_AttackType::X;
    // The upper bound is excluded, so this gives 2 or 3. Strike uses one up at once, which leaves
    // 1 or 2 for Update.
    NumberOfAttacks = Random::Range(2, 4);
    Strike();
}

// Follows up as soon as the attack phase is done, before the command has ended, which links the
// blows. A series of three runs X, O, X. After the last one the count is 0 and that blow is left
// to play out.
void GOAPActionAttackMeleeTwoSwords::Update() {
    if (NumberOfAttacks == 0 || !IsPhaseDone(Action)) return;
    CurrentAttacktype = CurrentAttacktype == E_AttackType::X ? E_AttackType::O : E_AttackType::X;
    Owner->SoundPlayPrepareAttack();
    Strike();
}

// `Update` has just followed up any blow that got through its attack phase. One that ended without doing so
// ends the series: this step cannot be interrupted, and waiting would freeze the fighter.
bool GOAPActionAttackMeleeTwoSwords::IsActionComplete() const { return !Action.IsActive(); }

// Aims anew for each blow, so the series follows a moving target. Without a target it strikes
// forward and leaves the board's direction as it was.
void GOAPActionAttackMeleeTwoSwords::Strike() {
    if (Target()) Board().DesiredDirection = DirectionTo(*Target());
    Post(Blow(CurrentAttacktype, Target() ? Board().DesiredDirection : Owner->Forward()));
    --NumberOfAttacks;
}

// Uses the aim already on the board; the table demands kFacing before this step.
void GOAPActionAttackBow::Activate() { Post(Blow(E_AttackType::X, Board().DesiredDirection, LiveTarget())); }

bool BerserkAction::ValidateContextPreconditions(const Agent& ai) const { return IsBerserk(ai); }

// Raises the flag before the command is posted, so the attack is covered from its start. Only
// Deactivate lowers it again, so a subclass that overrides Deactivate must call this class's
// version.
void BerserkAction::PostInvulnerable(AgentAction* attack) {
    Board().Invulnerable = true;
    Post(attack);
}

void BerserkAction::Deactivate() { Board().Invulnerable = false; }

// Does not lower the berserk level, unlike GOAPActionAttackBerserk, so the step may be offered
// again right afterwards.
void GOAPActionAttackWhirl::Activate() {
    auto* whirl = Take<AgentActionAttackWhirl>();
    whirl->Data = Owner->AnimSet->GetWhirlAttackAnim();
    PostInvulnerable(whirl);
}

void GOAPActionAttackRoll::Activate() {
    auto* roll = Take<AgentActionAttackRoll>();
    roll->Data = Owner->AnimSet->GetRollAttackAnim();
    roll->Target = Target();
    PostInvulnerable(roll);
}

void GOAPActionAttackBerserk::Activate() { PostInvulnerable(BlowAhead(*Owner, E_AttackType::Berserk)); }

// Dropping the level to its minimum closes the gate in IsBerserk until the mood has built up
// again. The counter attack inherits this.
void GOAPActionAttackBerserk::Deactivate() {
    BerserkAction::Deactivate();
    Board().Berserk = Board().BerserkMin;
}

// Replaces the inherited check rather than adding to it, which is why the berserk level is tested
// again here.
bool GOAPActionAttackCounter::ValidateContextPreconditions(const Agent& ai) const {
    return ai.IsBlocking() && IsBerserk(ai);
}

void GOAPActionAttackCounter::Activate() {
    Owner->SoundPlayBerserk();
    PostInvulnerable(Blow(E_AttackType::Counter, Board().DesiredDirection, LiveTarget()));
}

bool GOAPActionAttackBossSpecial::ValidateContextPreconditions(const Agent& ai) const { return IsBerserk(ai); }

void GOAPActionAttackBossSpecial::Activate() {
    // A finished blow left from an earlier run would make IsActionComplete true at once and skip
    // the taunt.
    ActionAttack = nullptr;
    Board().ReactOnHits = false;
    Owner->SoundPlayBerserk();
    ActionTount = Post(Take<AgentActionPlayIdleAnim>());
}

// Clearing the taunt's reference makes sure that the blow is posted once only. Hits cause a flinch
// again as soon as the blow's attack phase is done, not just at the end of the step.
void GOAPActionAttackBossSpecial::Update() {
    if (ActionTount.IsFinished()) {
        ActionTount = nullptr;
        ActionAttack = Post(BlowAhead(*Owner, E_AttackType::Berserk));
    }
    if (IsPhaseDone(ActionAttack)) Board().ReactOnHits = true;
}

// Must stay false while the reference is empty, for otherwise the step would end during the taunt.
bool GOAPActionAttackBossSpecial::IsActionComplete() const { return ActionAttack.IsFinished(); }

// Runs however the step ends, so a special broken off during the taunt also costs the berserk
// mood, and ReactOnHits is restored even if Update never got to it.
void GOAPActionAttackBossSpecial::Deactivate() {
    Board().Berserk = Board().BerserkMin;
    Board().ReactOnHits = true;
}

void GOAPActionOrderAttack::Activate() {
    BlackBoard& board = Board();
    // May be null when no enemy is in reach. The blow is then still struck, in the desired
    // direction.
    Agent* target = board.DesiredTarget = GetBestTarget(false);
    AgentActionAttack* attack = Blow(board.DesiredAttackType, board.DesiredDirection, target);
    attack->Data = board.DesiredAttackPhase;
    // Has to come before Shout, which reads both the type and the record to choose the cry.
    if (target && IsDown(*target)) {
        attack->AttackType = E_AttackType::Fatality;
        attack->Data = Owner->AnimSet->GetFirstAttackAnim(board.WeaponSelected, E_AttackType::Fatality);
    }
    Shout(*attack);
    Post(attack);
    // If this order were left standing, IsActionComplete could take it for the next blow of the
    // combo.
    State().ConsumeOrder(AgentOrder::E_OrderType::E_ATTACK);
    // Set last, because GetBestTarget reads the former value to favour the same enemy.
    LastAttacketTarget = target;
}

void GOAPActionOrderAttack::Shout(const AgentActionAttack& attack) const {
    // Out of the values 0 to 99, the 20 from 0 to 19 give a cry; a full combo or a fatality is
    // always heard.
    constexpr int kPercent = 20;
    if ((attack.Data && attack.Data->FullCombo) || attack.AttackType == E_AttackType::Fatality) {
        Owner->SoundPlayBerserk();
    } else if (Random::Range(0, 100) < kPercent) {
        Owner->SoundPlayPrepareAttack();
    }
}

// The next blow of a combo need not wait for this one to ring out; the first of a new combo must.
bool GOAPActionOrderAttack::IsActionComplete() const {
    const AnimAttackData* next = Board().DesiredAttackPhase;
    const bool comboGoesOn =
        State().Order() == AgentOrder::E_OrderType::E_ATTACK && next && !next->FirstAttackInCombo;
    return (comboGoesOn && IsPhaseDone(Action)) || Action.IsFinished();
}

void GOAPActionOrderAttack::Deactivate() { LastAttacketTarget = nullptr; }

// Null without a zone or a fitting enemy. As a score must be greater than the best so far,
// starting from 0, an enemy out of reach is never taken, and of two equal ones the first in the
// list stays.
Agent* GOAPActionOrderAttack::GetBestTarget(bool hasToBeKnockdown) const {
    const GameZoneBaze* zone = Mission::CurrentZone();
    if (!zone) return nullptr;
    Agent* best = nullptr;
    float bestScore = 0;
    for (Agent* enemy : zone->Enemies()) {
        if (enemy->IsInvulnerable() || (hasToBeKnockdown && !IsDown(*enemy))) continue;
        if (const float score = Score(*enemy); score > bestScore) {
            best = enemy;
            bestScore = score;
        }
    }
    return best;
}

// The weights add up to 1, and the ordered direction counts most. At a distance of 2.5, an enemy
// in the ordered direction but right behind the fighter gets 0.5 + 0.1 = 0.6, while one straight
// ahead but opposite to the order gets 0.2 + 0.1 = 0.3. Having been the last target adds 0.1.
float GOAPActionOrderAttack::Score(const Agent& enemy) const {
    constexpr float kReach = 5;
    const Vector3 toEnemy = enemy.Position() - Owner->Position();
    if (toEnemy.Length() > kReach) return 0;
    const float again = &enemy == LastAttacketTarget ? 1 : 0;
    const float ahead = 1 - Angle(toEnemy, Owner->Forward()) / 180;
    const float aimedAt = 1 - Angle(toEnemy, Board().DesiredDirection) / 180;
    const float close = 1 - toEnemy.Length() / kReach;
    return 0.1f * again + 0.2f * ahead + 0.5f * aimedAt + 0.2f * close;
}

}  // namespace lanternfall
