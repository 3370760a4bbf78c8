/*
 * Turns the blow, push or death waiting in E_EVENT into commands for the body. Activate copies
 * what the damage intake left on the blackboard into a command, Update watches for blows that land
 * while the step runs, and Deactivate, where there is one, resets the state the step leaves
 * behind. A flinch, a blocked blow and a death each replace the event they answer, so the next
 * Update does not answer it again. Post names the command whose end the step waits for; extra
 * commands go straight to ActionAdd and leave that one in place.
 */
#include "ai/actions/reaction_actions.h"

#include "ai/actions/attack_actions.h"
#include "platform/random.h"

namespace lanternfall {

using enum E_PropKey;

namespace {

constexpr int kHitsThatOrochiEndures = 3;

/// A command that knows who struck the last blow, and with what.
template <class Command>
Command* AnswerTo(const BlackBoard& board) {
    // A pooled command may hold stale fields and only two are filled here, so the caller must set
    // whatever else the body reads.
    auto* command = AgentActionFactory::Create<Command>();
    command->Attacker = board.Attacker;
    command->FromWeapon = board.AttackerWeapon;
    return command;
}

/// The event is answered, and the planner rests until the character's next life.
void StopThinking(Agent& agent) {
    agent.WorldState.SetWSProperty(E_EVENT, E_EventTypes::None);
    agent.BlackBoard.DontUpdate = true;
}

float EventTime(const WorldState& state) { return state.GetWSProperty(E_EVENT)->Time; }

}  // namespace

bool FlinchAction::ValidateContextPreconditions(const Agent& ai) const {
    return ai.WorldState.Event() == E_EventTypes::Hit && ai.IsAlive();
}

bool FlinchAction::ValidateAction() const { return !Action.IsFailed() && Owner->IsAlive(); }

bool FlinchAction::FlinchIfHit() {
    // Fails once the event is ImInPain, so calling this on every Update posts one flinch per hit;
    // a new Hit event lets it pass again.
    if (!ValidateContextPreconditions(*Owner)) return false;
    auto* injury = AnswerTo<AgentActionInjury>(Board());
    injury->DamageType = Board().DamageType;
    injury->Impuls = Board().Impuls;
    Post(injury);
    State().SetWSProperty(E_EVENT, E_EventTypes::ImInPain);
    return true;
}

void GOAPActionInjury::Activate() {
    Action = nullptr;
    Interruptible = false;
    // Must come before FlinchIfHit, which overwrites the event that carries this time.
    if (State().Event() == E_EventTypes::Hit) WorldStateTime = EventTime(State());
    FlinchIfHit();
}

void GOAPActionInjury::Update() {
    if (!Owner->IsAlive()) Interruptible = true;
    FlinchIfHit();
}

void GOAPActionInjury::Deactivate() {
    if (State().Event() == E_EventTypes::ImInPain && EventTime(State()) == WorldStateTime) {
        State().SetWSProperty(E_EVENT, E_EventTypes::None);
    }
}

void GOAPActionInjuryOrochi::Activate() {
    Action = ActionAttack = nullptr;
    Interruptible = false;
    // The hit that began the step counts as 1 and two more in Update make 3; the first Update
    // after that which finds the last flinch over strikes back.
    Count = FlinchIfHit() ? 1 : 0;
}

void GOAPActionInjuryOrochi::Update() {
    if (!Owner->IsAlive()) Interruptible = true;
    if (Count < kHitsThatOrochiEndures) {
        if (FlinchIfHit()) ++Count;
    } else if (Action.IsFinished() && !ActionAttack.IsSet()) {
        // Reached only while ActionAttack is empty. StrikeBack fills it, so the blow is not posted
        // anew on the next Update, and Activate empties it for the next step.
        StrikeBack();
    }
}

void GOAPActionInjuryOrochi::StrikeBack() {
    Owner->SoundPlayBerserk();
    Board().Invulnerable = true;
    AgentActionAttack* attack = BlowAhead(*Owner, E_AttackType::O);
    // Kept apart from Action, which still refers to the last flinch: the step is complete when
    // both are over.
    ActionAttack = attack;
    Board().ActionAdd(attack);
}

bool GOAPActionInjuryOrochi::IsActionComplete() const {
    return Action.IsFinished() && !ActionAttack.IsActive();
}

void GOAPActionInjuryOrochi::Deactivate() {
    Board().Invulnerable = false;
    // After the third flinch Update answers no more hits, so one may still be waiting here and
    // would outlive the step.
    if (State().Event() == E_EventTypes::Hit) State().SetWSProperty(E_EVENT, E_EventTypes::None);
}

bool GOAPActionKnockdown::ValidateContextPreconditions(const Agent& ai) const {
    return ai.WorldState.Event() == E_EventTypes::Knockdown && ai.IsAlive();
}

void GOAPActionKnockdown::Activate() {
    auto* knockdown = AnswerTo<AgentActionKnockdown>(Board());
    knockdown->Impuls = Board().Impuls;
    // A maximum of 4 gives a time between 2.8 and 4.
    knockdown->Time = Board().MaxKnockdownTime * Random::Range(0.7f, 1.0f);
    Post(knockdown);
    State().SetWSProperty(E_EVENT, E_EventTypes::Knockdown);
}

// A push, or a blow that is not deadly, must not play the death: the body would lie there alive, and the
// fight could never be won.
void GOAPActionKnockdown::Update() {
    const E_EventTypes event = State().Event();
    if (Owner->IsAlive() || (event != E_EventTypes::Hit && event != E_EventTypes::Died)) return;
    Board().ActionAdd(AnswerTo<AgentActionDeath>(Board()));
    // The event becomes None, which fails the test above on the next Update, so the death is
    // posted once.
    StopThinking(*Owner);
}

void GOAPActionKnockdown::Deactivate() { State().SetWSProperty(E_EVENT, E_EventTypes::None); }

bool GOAPActionDeath::ValidateContextPreconditions(const Agent& ai) const {
    return ai.WorldState.Event() == E_EventTypes::Died;
}

void GOAPActionDeath::Activate() {
    auto* death = AnswerTo<AgentActionDeath>(Board());
    death->DamageType = Board().DamageType;
    death->Impuls = Board().Impuls;
    Post(death);
    StopThinking(*Owner);
}

void GOAPActionBlock::Activate() {
    constexpr float kGuardSeconds = 3;
    State().SetWSProperty(E_IN_BLOCK, true);
    Action = nullptr;
    if (!Target()) return;
    auto* block = Take<AgentActionBlock>();
    block->Attacker = Target();
    block->Time = kGuardSeconds;
    Post(block);
}

void GOAPActionBlock::Update() {
    if (State().Event() != E_EventTypes::HitBlocked) return;
    auto* blocked = Take<AgentActionDamageBlocked>();
    blocked->Attacker = Board().Attacker;
    blocked->AttackerWeapon = Board().AttackerWeapon;
    blocked->BreakBlock = Board().DamageType == E_DamageType::BreakBlock;
    // Not through Post: Action must go on naming the guard, whose end completes the step.
    Board().ActionAdd(blocked);
    State().SetWSProperty(E_EVENT, E_EventTypes::None);
}

bool GOAPActionBlock::ValidateAction() const {
    constexpr float kSafeDistance = 4;
    // GOAPGoalDoBlock raises the guard within 3.5, so a target at that limit can back off another
    // 0.5 before the guard is dropped.
    return !Action.IsFailed() && Board().DistanceToTarget <= kSafeDistance;
}

void GOAPActionBlock::Deactivate() { State().SetWSProperty(E_IN_BLOCK, false); }

}  // namespace lanternfall
