/*
 * Carries out what a fighter's blackboard does between the planner, the body and the damage
 * intake. An accepted order is written into the owner's world state and the `Desired...` fields,
 * and leaves a flag that the planner should look. A posted action joins the active list, is heard
 * by the handlers, and stays there until `Update` finds it ended and returns it to its factory.
 * Beside this run the moods, which drift with each physics step and jump when certain actions
 * arrive.
 */
#include "core/black_board.h"

#include <algorithm>

#include "combatants/component_player.h"
#include "core/agent.h"
#include "core/agent_actions.h"
#include "game/game.h"
#include "platform/clock.h"

namespace lanternfall {
namespace {

using OrderType = AgentOrder::E_OrderType;

constexpr float kHealthPerLevel = 25;
/// A fighter who has stopped exactly at weapon range must count as within it.
constexpr float kRangeTolerance = 0.2f;
constexpr float kUseReach = 1;

/// How much faster than on `Normal` an enemy's temper rises.
float TemperFactor() {
    // Without a game instance the difficulty counts as `Normal`, so the factor is 1.
    const E_GameDifficulty difficulty =
        Game::Instance ? Game::Instance->GameDifficulty : E_GameDifficulty::Normal;
    return difficulty == E_GameDifficulty::Hard ? 1.2f : difficulty == E_GameDifficulty::Easy ? 0.8f : 1;
}

}  // namespace

BlackBoard::~BlackBoard() { DropActions(); }

void BlackBoard::SetStop(bool stop) {
    _Stop = stop;
    if (IsPlayer && Player::Instance) Player::Instance->StopMove(stop);
}

// Enemies, and a player without a game instance, get the plain `MaxHealth`. Otherwise each step of
// the effective level above `One` adds 25: two steps on a `MaxHealth` of 100 give 150.
float BlackBoard::RealMaxHealth() const {
    if (!IsPlayer || !Game::Instance) return MaxHealth;
    const int bought =
        static_cast<int>(Effective(Game::Instance->HealthLevel)) - static_cast<int>(E_HealthLevel::One);
    return MaxHealth + kHealthPerLevel * static_cast<float>(bought);
}

// `RealMaxHealth` is asked anew here, so levels bought since the last life count. `SetStop(false)`
// also gives a player his controls back.
void BlackBoard::Reset() {
    DropActions();
    unplannedOrder_ = false;
    SetStop(false);
    MotionType = E_MotionType::None;
    WeaponState = E_WeaponState::NotInHands;
    Speed = 0;
    Health = RealMaxHealth();
    IdleTimer = 0;
    Rage = RageMin;
    Fear = FearMin;
    Dodge = DodgeMin;
    MoveDir = DesiredPosition = DesiredDirection = {};
    InteractionObject = nullptr;
    Interaction = E_InteractionType::None;
    DesiredAnimation.clear();
    DesiredTarget = nullptr;
    DontUpdate = false;
    DesiredAttackType = E_AttackType::None;
}

// Every death leaves an active action behind. Whoever still refers to one does so through an `ActionRef`.
void BlackBoard::DropActions() {
    // `ActionDone` leaves the list alone, so it must be cleared afterwards or it would keep
    // pointers to returned actions.
    for (AgentAction* action : m_ActiveActions) ActionDone(action);
    m_ActiveActions.clear();
}

// Retires at most one ended action a call, and such a call skips the target and range checks. With
// three ended actions, the range is refreshed on the fourth call at the earliest.
void BlackBoard::Update() {
    IdleTimer += Time::Delta();
    const auto ended = std::find_if(m_ActiveActions.begin(), m_ActiveActions.end(),
                                    [](const AgentAction* action) { return !action->IsActive(); });
    if (ended != m_ActiveActions.end()) {
        ActionDone(*ended);
        m_ActiveActions.erase(ended);
        return;
    }
    // Must come before the range check, which would otherwise measure the distance to a dead
    // target.
    if (DesiredTarget && !DesiredTarget->IsAlive()) DesiredTarget = nullptr;
    UpdateWeaponsRange();
}

// No target counts as in range. With a `WeaponRange` of 2, a target at 2.1 m is within it and one
// at 2.3 m is not.
void BlackBoard::UpdateWeaponsRange() {
    const bool inRange = !DesiredTarget || Distance(Owner->Position(), DesiredTarget->Position()) <=
                                               WeaponRange + kRangeTolerance;
    Owner->WorldState.SetWSProperty(E_PropKey::E_IN_WEAPONS_RANGE, inRange);
}

// Judges by the order that stands in the world state, not by the actions in progress. An attack
// yields only to a dodge; a dodge or a use yields to nothing until that property changes.
bool BlackBoard::IsOrderAddPossible(OrderType order) const {
    switch (Owner->WorldState.Order()) {
        case OrderType::E_ATTACK: return order == OrderType::E_DODGE;
        case OrderType::E_DODGE:
        case OrderType::E_USE: return false;
        default: return true;
    }
}

// A refused order changes neither the world state nor the flag. The order is read before it is
// returned, since the pool may hand it out again.
void BlackBoard::OrderAdd(AgentOrder* order) {
    if (IsOrderAddPossible(order->Type)) {
        ApplyOrder(*order);
        unplannedOrder_ = true;
    }
    AgentOrderFactory::Return(order);
}

void BlackBoard::ApplyOrder(const AgentOrder& order) {
    WorldState& state = Owner->WorldState;
    // `IsOrderAddPossible` reads this property for the next order, so a second attack is refused
    // while this one stands.
    state.SetWSProperty(E_PropKey::E_ORDER, order.Type);
    switch (order.Type) {
        case OrderType::E_GOTO:
            state.SetWSProperty(E_PropKey::E_AT_TARGET_POS, false);
            DesiredPosition = order.Position;
            DesiredDirection = order.Direction;
            MoveSpeedModifier = order.MoveSpeedModifier;
            break;
        case OrderType::E_ATTACK:
            DesiredAttackType = order.AttackType;
            DesiredTarget = order.Target;
            DesiredDirection = order.Direction;
            DesiredAttackPhase = order.AnimAttackData;
            // The target has just changed; without this the property would describe the former one
            // until a later `Update`.
            UpdateWeaponsRange();
            break;
        case OrderType::E_DODGE: DesiredDirection = order.Direction; break;
        case OrderType::E_USE:
            state.SetWSProperty(E_PropKey::E_USE_WORLD_OBJECT, true);
            // Compares squares to spare the root: an object 0.5 m away gives 0.25, within 1, so
            // the fighter needs no walk.
            state.SetWSProperty(E_PropKey::E_AT_TARGET_POS,
                                SqrDistance(Owner->Position(), order.Position) <= kUseReach * kUseReach);
            DesiredPosition = order.Position;
            InteractionObject = order.InteractionObject;
            Interaction = order.Interaction;
            break;
        case OrderType::E_STOPMOVE:
            state.SetWSProperty(E_PropKey::E_AT_TARGET_POS, true);
            DesiredPosition = Owner->Position();
            break;
        case OrderType::E_NONE: break;
    }
}

// The action joins the list before any handler hears it, so a handler can already find it there.
// Null is ignored and does not reset the idle timer.
void BlackBoard::ActionAdd(AgentAction* action) {
    if (!action) return;
    IdleTimer = 0;
    m_ActiveActions.push_back(action);
    // By index, because a handler may add or remove handlers.
    for (std::size_t i = 0; i < m_ActionHandlers.size(); ++i) m_ActionHandlers[i]->HandleAction(action);
}

// Gives the oldest attack in the list, even one that has ended but is not yet retired, or null.
AgentActionAttack* BlackBoard::ActionGetAttackAction() const {
    for (AgentAction* action : m_ActiveActions) {
        if (auto* attack = ActionAs<AgentActionAttack>(action)) return attack;
    }
    return nullptr;
}

void BlackBoard::ActionDone(AgentAction* action) { AgentActionFactory::Return(action); }

// A handler that is already listed is not added twice, so it hears each action once.
void BlackBoard::ActionHandlerAdd(IActionHandler* handler) {
    if (std::count(m_ActionHandlers.begin(), m_ActionHandlers.end(), handler) == 0)
        m_ActionHandlers.push_back(handler);
}

void BlackBoard::ActionHandlerRemove(IActionHandler* handler) { std::erase(m_ActionHandlers, handler); }

// Advances by the fixed physics step, so it must run once per step and not once per frame.
// Difficulty scales only rage and berserk: a `RageModificator` of 10 gives 12 a second on `Hard`
// and 8 on `Easy`.
void BlackBoard::UpdateCombatSetting() {
    constexpr float kStep = Time::kPhysicsStep;
    const float temper = IsPlayer ? 1 : TemperFactor();
    SetRage(Rage + RageModificator * temper * kStep);
    SetBerserk(Berserk + BerserkModificator * temper * kStep);
    // Fear rises only with a target and `E_AHEAD_OF_ENEMY` set; otherwise it sinks at the same
    // rate.
    const bool threatened = DesiredTarget && Owner->WorldState.IsTrue(E_PropKey::E_AHEAD_OF_ENEMY);
    SetFear(Fear + (threatened ? FearModificator : -FearModificator) * kStep);
    if (!Owner->WorldState.IsTrue(E_PropKey::E_IN_BLOCK)) SetDodge(Dodge + DodgeModificator * kStep);
}

// Every change goes through the setters, which hold each mood to its bounds, so large modifiers
// cannot overshoot.
void BlackBoard::UpdateCombatSetting(AgentAction* action) {
    using enum AgentActionFactory::E_Type;
    if (!action) return;
    switch (action->Type) {
        case E_DAMAGE_BLOCKED: FeelBlockedHit(ActionAs<AgentActionDamageBlocked>(action)->BreakBlock); break;
        case E_INJURY:
            SetFear(Fear + FearInjuryModificator);
            SetRage(Rage + RageInjuryModificator);
            SetDodge(Dodge + DodgeInjuryModificator);
            SetBerserk(Berserk + BerserkInjuryModificator);
            break;
        // Both special attacks spend the whole berserk mood, while a plain attack spends the rage
        // and adds to berserk.
        case E_ATTACK_WHIRL:
        case E_ATTACK_ROLL: SetBerserk(BerserkMin); break;
        case E_ATTACK:
            SetRage(RageMin);
            SetDodge(Dodge + DodgeAttackModificator);
            SetFear(Fear + FearAttackModificator);
            SetBerserk(Berserk + BerserkAttackModificator);
            break;
        case E_BLOCK: SetDodge(DodgeMin); break;
        case E_COMBAT_MOVE:
            if (ActionAs<AgentActioCombatMove>(action)->MoveType == E_MoveType::Backward) SetFear(FearMin);
            break;
        default: break;
    }
}

// With a `FearInjuryModificator` of 20, a broken guard adds 10 to fear. It leaves berserk as it
// was; only a guard that holds feeds it.
void BlackBoard::FeelBlockedHit(bool guardBroken) {
    // A broken guard weighs half as much as a wound.
    SetFear(Fear + (guardBroken ? FearInjuryModificator * 0.5f : FearBlockModificator));
    SetRage(Rage + (guardBroken ? RageInjuryModificator * 0.5f : RageBlockModificator));
    if (!guardBroken) SetBerserk(Berserk + BerserkBlockModificator);
}

}  // namespace lanternfall
