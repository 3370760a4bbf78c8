/*
 * Drives the player's agent from the controls and keeps the game's counters in step with what
 * happens to him. Each `Update` turns input into orders and then ticks the agent. The actions that
 * result come back through `HandleAction`, which remembers the running attack and reacts to injury
 * and death. `AfterUpdate` uses that remembered attack to decide whether the combo goes on. The
 * lever check in `PhysicsUpdate` switches the controls and the GUI together.
 */
#include "combatants/component_player.h"

#include "ai/goap_goal.h"
#include "combatants/footsteps.h"
#include "combatants/sprite_effects_manager.h"
#include "core/agent.h"
#include "core/agent_order.h"
#include "game/game.h"
#include "game/game_zone_baze.h"
#include "game/mission.h"
#include "game/save_keys.h"
#include "game/world/interaction_triggers.h"
#include "gui/gui_manager.h"
#include "overlay/achievements.h"
#include "platform/clock.h"
#include "platform/physics/colliders.h"

namespace lanternfall {
namespace {

constexpr E_GOAPAction kActions[] = {
    E_GOAPAction::gotoPos,    E_GOAPAction::move,         E_GOAPAction::gotoMeleeRange,
    E_GOAPAction::weaponShow, E_GOAPAction::weaponHide,   E_GOAPAction::orderAttack,
    E_GOAPAction::orderDodge, E_GOAPAction::rollToTarget, E_GOAPAction::useLever,
    E_GOAPAction::playAnim,   E_GOAPAction::teleport,     E_GOAPAction::injury,
    E_GOAPAction::death};

constexpr E_GOAPGoals kGoals[] = {E_GOAPGoals::E_GOTO,
                                  E_GOAPGoals::E_ORDER_ATTACK,
                                  E_GOAPGoals::E_ORDER_DODGE,
                                  E_GOAPGoals::E_ORDER_USE,
                                  E_GOAPGoals::E_ALERT,
                                  E_GOAPGoals::E_CALM,
                                  E_GOAPGoals::E_USE_WORLD_OBJECT,
                                  E_GOAPGoals::E_PLAY_ANIM,
                                  E_GOAPGoals::E_TELEPORT,
                                  E_GOAPGoals::E_REACT_TO_DAMAGE};

constexpr float kShadowSize = 1.3f;
constexpr float kHealingPerSecond = 33;
constexpr int kFiftyDeathsAchievement = 1;
constexpr int kHundredDeathsAchievement = 2;

}  // namespace

// Compares addresses, so only the very collider that the agent holds as its body counts. Without a
// player the answer is false.
bool Player::Is(const Collider& collider) { return Instance && &collider == Instance->Owner->Body; }

void ComponentPlayer::OnCreate() {
    Player::Instance = this;
    Owner = Object().Get<class Agent>();
}

void ComponentPlayer::Start() {
    BuildComboTable();
    BlackBoard& board = Owner->BlackBoard;
    board.IsPlayer = true;
    board.Rage = board.Dodge = board.Fear = 0;
    SpriteEffectsManager::Instance->CreateShadow(*Object().FindChild("root"), kShadowSize, kShadowSize);
    // The agent gets its whole repertoire before `InitializeGOAP` runs, and this component listens
    // for actions only after that.
    for (const E_GOAPAction action : kActions) Owner->AddGOAPAction(action);
    for (const E_GOAPGoals goal : kGoals) Owner->AddGOAPGoal(goal);
    Owner->InitializeGOAP();
    board.ActionHandlerAdd(this);
    Controls.Start();
}

// Clears what an earlier life left behind: the black board, the world state, the combo and the
// control mode.
void ComponentPlayer::Activate(const Transform& /*spawn*/) {
    StepTime = 0;
    Owner->BlackBoard.Reset();
    SeedSpawnState(Owner->WorldState);
    BreakCombo();
    Controls.SwitchToCombatMode();
}

void ComponentPlayer::Update() {
    TurnControlsIntoOrders();
    Owner->TickWithinFrame();
}

void ComponentPlayer::TurnControlsIntoOrders() {
    // While the agent is stopped, the running combo and the waiting attack are dropped, so neither
    // resumes afterwards. The controls are still updated, but their buttons and stick give no
    // orders.
    if (Owner->BlackBoard.Stop()) {
        ComboProgress.clear();
        ClearBufferedOrder();
        CreateOrderStop();
        return Controls.Update();
    }
    // The waiting order goes out before the buttons are read, so an older press comes ahead of a
    // new one.
    if (!BufferedOrders.IsEmpty() && CouldAddnewOrder()) Owner->BlackBoard.OrderAdd(BufferedOrders.Dequeue());
    Controls.Update();
    HandleButtons();
    if (!Controls.Joystick.Direction.IsZero()) {
        // Letting go of the stick ends a walk only. While another goal runs, such as an attack, no
        // stop order is given that could disturb it.
        CreateOrderGoTo();
    } else if (const GOAPGoal* goal = Owner->CurrentGOAPGoal(); goal && goal->GoalType == E_GOAPGoals::E_GOTO) {
        CreateOrderStop();
    }
    ShowHealth();
}

void ComponentPlayer::PhysicsUpdate() {
    const GameZoneBaze* zone = Mission::CurrentZone();
    const bool nearLever = zone && zone->IsInteractionObjectInRange(Owner->Position(), kUseRange);
    // `std::exchange` stores the new state and yields the old one, so the switch below runs only
    // on the step where the player comes into reach of a lever or leaves it.
    if (nearLever == std::exchange(UseMode, nearLever)) return;
    if (UseMode) {
        GuiManager::Instance->SwitchToUseMode();
        Controls.SwitchToUseMode();
    } else {
        GuiManager::Instance->SwitchToCombatMode();
        Controls.SwitchToCombatMode();
    }
}

void ComponentPlayer::AfterUpdate() {
    PlayFootsteps(*Owner, StepTime);
    // When a blow has finished, the combo survives only if another attack is waiting in the buffer
    // or is the current order in the world state. Both are checked because `Update` takes an order
    // out of the buffer when it passes it on.
    if (!CurrentAttackAction.IsFinished()) return;
    CurrentAttackAction = {};
    if (BufferedOrders.IsEmpty() && Owner->WorldState.Order() != AgentOrder::E_OrderType::E_ATTACK)
        BreakCombo();
}

void ComponentPlayer::OnTriggerEnter(Collider& other) {
    if (auto* trigger = other.Object().Get<InteractionTrigger>()) OrderUse(*trigger);
}

void ComponentPlayer::HandleAction(AgentAction* action) {
    if (auto* attack = ActionAs<AgentActionAttack>(action)) {
        // Kept so that `AfterUpdate` can tell when the blow is over.
        CurrentAttackAction = attack;
        Owner->WorldState.SetWSProperty(E_PropKey::E_ALERTED, true);
    } else if (ActionAs<AgentActionInjury>(action)) {
        OnHurt();
        ++Game::Instance->NumberOfInjuries;
    } else if (ActionAs<AgentActionDeath>(action)) {
        // A death resets the combo and the hits like an injury, but does not add to the number of
        // injuries.
        OnHurt();
        OnDeath();
    }
}

void ComponentPlayer::OnHurt() {
    Owner->WorldState.SetWSProperty(E_PropKey::E_ORDER, AgentOrder::E_OrderType::E_NONE);
    BreakCombo();
    Game::Instance->SetHits(0);
}

void ComponentPlayer::OnDeath() {
    const int deaths = Game::Instance->NumberOfDeath() + 1;
    Game::Instance->SetNumberOfDeath(deaths);
    Mission::Instance->EndOfMission(false);
    // Uses the count with this death included: deaths 50 to 99 ask for the first achievement, and
    // from 100 on the second. The request is repeated at each further death.
    if (deaths >= 50)
        Achievements::UnlockAchievement(deaths >= 100 ? kHundredDeathsAchievement : kFiftyDeathsAchievement);
}

void ComponentPlayer::StopMove(bool stop) { stop ? Controls.DisableInput() : Controls.EnableInput(); }

void ComponentPlayer::Teleport(class Teleport& teleport) {
    // The stop makes `TurnControlsIntoOrders` discard input from its next run on. The destination
    // is stored before the world state announces the teleport.
    Owner->BlackBoard.SetStop(true);
    Owner->BlackBoard.TeleportDestination = &teleport;
    Owner->WorldState.SetWSProperty(E_PropKey::E_TELEPORT, true);
    Controls.Reset();
}

void ComponentPlayer::AddExperience(int exp, float /*scoreModifier*/) {
    Game::Instance->SetMoney(SaturatingAdd(Game::Instance->Money(), exp));
}

void ComponentPlayer::ShowHealth() const {
    GuiManager::Instance->SetHealthPercent(Owner->BlackBoard.Health, Owner->BlackBoard.RealMaxHealth());
}

void ComponentPlayer::HealToFullHealth() { StartRoutine(HealingUp()); }

Routine ComponentPlayer::HealingUp() {
    BlackBoard& board = Owner->BlackBoard;
    // The amount is worked out once, after this wait. With 40 of 100 health it is 61, given at 33
    // per second in about 1.85 seconds, and the surplus point is cut off at the end. Damage taken
    // meanwhile is not made up: losing 20 on the way leaves 81.
    co_await WaitForSeconds(1.5f);
    // Health given to a fallen player would make a corpse count as alive.
    for (float amount = board.RealMaxHealth() - board.Health + 1; amount > 0 && Owner->IsAlive();) {
        const float step = std::min(kHealingPerSecond * Time::Delta(), amount);
        amount -= step;
        board.Health += step;
        ShowHealth();
        co_await WaitForEndOfFrame();
    }
    board.Health = std::min(board.Health, board.RealMaxHealth());
    ShowHealth();
}

}  // namespace lanternfall
