// How `ComponentPlayer` turns the controls into orders.

#include "combatants/component_player.h"
#include "core/agent.h"
#include "core/agent_order.h"
#include "game/game.h"
#include "game/game_zone_baze.h"
#include "game/mission.h"
#include "game/world/interaction_lever.h"
#include "gui/gui_manager.h"
#include "gui/layout/shop_layout.h"

namespace lanternfall {
namespace {

using Button = PlayerControls::E_ButtonsName;
using Items = GuiShopComboButtons;
using Order = AgentOrder::E_OrderType;

// An enemy farther away scores 0, and `GetBestTarget` takes only scores above 0, so a blow never
// picks it.
constexpr float kTargetRange = 5;
// What makes an enemy the target of a blow.
constexpr float kFacingWeight = 0.2f;
constexpr float kStickWeight = 0.5f;
constexpr float kNearnessWeight = 0.2f;

// Turns the angle between two directions into a score: 1 for the same way, 0.5 at a right angle, 0
// for opposite ways.
float Alignment(Vector3 a, Vector3 b) { return 1 - Angle(a, b) / 180; }

// An ended action stays on the blackboard until its next update; counted, it would drop a press made in the
// frame in which a roll ends.
bool HoldsUpOrders(AgentAction* action) {
    if (!action->IsActive()) return false;
    // Once its attack phase is done, a blow lets the next order in although the action itself is
    // still active.
    if (const auto* attack = ActionAs<AgentActionAttack>(action)) return !attack->AttackPhaseDone;
    if (const auto* goTo = ActionAs<AgentActionGoTo>(action)) return goTo->Motion == E_MotionType::Sprint;
    return ActionAs<AgentActionRoll>(action) || ActionAs<AgentActionUseLever>(action);
}

}  // namespace

// At most one press is acted on in a call: the menu button comes first, then the fight, then the
// shop. A dead owner skips the fight's buttons, but the menu still answers.
void ComponentPlayer::HandleButtons() {
    if (Controls[Button::InGameMenu].Status == PlayerControls::E_ButtonStatus::UpFirst) {
        GuiManager::Instance->PlayButtonSound();
        return GuiManager::Instance->ShowIngameMenu();
    }
    if (Owner->IsAlive() && HandlePlayButtons()) return;
    if (Game::Instance->GameState == E_GameState::Shop) HandleShopButtons();
}

bool ComponentPlayer::HandlePlayButtons() {
    // The range goes by the order of the enumerators, so a button placed between these two needs a
    // case here or it ends in `default`.
    switch (Controls.FirstPressed(Button::AttackX, Button::Shop)) {
        case Button::AttackX: CreateOrderAttack(E_AttackType::X); break;
        case Button::AttackO: CreateOrderAttack(E_AttackType::O); break;
        case Button::Roll: CreateOrderDodge(); break;
        case Button::Use: CreateOrderUse(); break;
        case Button::Shop:
            GuiManager::Instance->ShowShop();
            Controls.SwitchToShopMode();
            break;
        default: return false;
    }
    return true;
}

void ComponentPlayer::HandleShopButtons() {
    const Button pressed = Controls.FirstPressed(Button::ShopOk, Button::ShopInfoBack);
    if (pressed == Button::None) return;
    const Game& game = *Game::Instance;
    GuiManager::Instance->PlayButtonSound();
    switch (pressed) {
        case Button::ShopOk:
        case Button::ShopCancel:
            GuiManager::Instance->HideShop(pressed == Button::ShopOk);
            return Controls.SwitchToCombatMode();
        case Button::ShopInfoBuy:
        case Button::ShopInfoBack:
            GuiManager::Instance->HideShopInfo(pressed == Button::ShopInfoBuy);
            return Controls.SwitchToShopMode();
        case Button::ShopHealth: return OfferShopItem(game.CouldBuyHealthLevel(), Items::kHealthItem);
        case Button::ShopSword: return OfferShopItem(game.CouldBuySwordLevel(), Items::kSwordItem);
        default: break;
    }
    // What is left of the range counts as a combo button, numbered from `ShopCombo1`: the
    // enumerator after it gives 1 and the item `kFirstComboItem + 1`. The combo buttons must
    // therefore stay consecutive, in the order of `PlayerComboAttacks`.
    const int combo = static_cast<int>(pressed) - static_cast<int>(Button::ShopCombo1);
    if (Effective(game.SwordLevel) < PlayerComboAttacks[combo].SwordLevel) return;
    OfferShopItem(game.CouldBuyComboLevel(combo), Items::kFirstComboItem + combo);
}

void ComponentPlayer::OfferShopItem(bool affordable, int item) {
    GuiManager::Instance->ShowShopInfo(affordable, item);
    Controls.SwitchToShopBuyMode(affordable);
}

// A single order may wait, and only while there is a current attack action.
bool ComponentPlayer::CouldBufferNewOrder() const {
    return BufferedOrders.IsEmpty() && CurrentAttackAction.IsSet();
}

bool ComponentPlayer::CouldAddnewOrder() const {
    const Order running = Owner->WorldState.Order();
    if (running == Order::E_ATTACK || running == Order::E_DODGE || running == Order::E_USE) return false;
    for (int i = 0; i < Owner->BlackBoard.ActionCount(); ++i) {
        if (HoldsUpOrders(Owner->BlackBoard.ActionGet(i))) return false;
    }
    return true;
}

void ComponentPlayer::ClearBufferedOrder() {
    while (AgentOrder* order = BufferedOrders.Dequeue()) AgentOrderFactory::Return(order);
}

// With the stick at rest this is where the owner faces. The stick's direction is handed on as it
// is, so a caller that needs unit length normalizes it, as `CreateOrderDodge` does.
Vector3 ComponentPlayer::WishedDirection() const {
    return Controls.Joystick.Direction.IsZero() ? Owner->Forward() : Controls.Joystick.Direction;
}

void ComponentPlayer::CreateOrderStop() {
    Owner->BlackBoard.OrderAdd(AgentOrderFactory::Create(Order::E_STOPMOVE));
}

void ComponentPlayer::CreateOrderGoTo() {
    if (!CouldAddnewOrder()) return;
    AgentOrder* order = AgentOrderFactory::Create(Order::E_GOTO);
    order->Direction = Controls.Joystick.Direction;
    order->MoveSpeedModifier = Controls.Joystick.Force;
    Owner->BlackBoard.OrderAdd(order);
}

void ComponentPlayer::CreateOrderAttack(E_AttackType type) {
    const bool atOnce = CouldAddnewOrder();
    // Left before an order is taken from the factory and before `ProcessCombo` runs, so a dropped
    // press touches neither.
    if (!atOnce && !CouldBufferNewOrder()) return;
    AgentOrder* order = AgentOrderFactory::Create(Order::E_ATTACK);
    order->Direction = WishedDirection();
    order->AnimAttackData = ProcessCombo(type);
    // Target and direction are fixed at the press, even for an order that then waits in the
    // buffer.
    order->Target = GetBestTarget(false);
    atOnce ? Owner->BlackBoard.OrderAdd(order) : BufferedOrders.Enqueue(order);
}

void ComponentPlayer::CreateOrderDodge() {
    // The blackboard decides here, not `CouldAddnewOrder`, so the rule about unfinished blows in
    // `HoldsUpOrders` isn't applied to a dodge.
    if (!Owner->BlackBoard.IsOrderAddPossible(Order::E_DODGE)) return;
    AgentOrder* order = AgentOrderFactory::Create(Order::E_DODGE);
    order->Direction = WishedDirection().Normalized();
    Owner->BlackBoard.OrderAdd(order);
    BreakCombo();
}

void ComponentPlayer::CreateOrderUse() {
    const GameZoneBaze* zone = Mission::CurrentZone();
    if (!zone || !Owner->BlackBoard.IsOrderAddPossible(Order::E_USE)) return;
    InteractionGameObject* object = zone->GetNearestInteractionObject(Owner->Position(), kUseRange);
    if (!object) return;
    const auto* lever = dynamic_cast<InteractionLever*>(object);
    // Anything but a lever gets no order and only ends the combo; a lever that isn't off changes
    // nothing at all.
    if (!lever) return BreakCombo();
    if (lever->State == InteractionLever::E_State::E_OFF) OrderUse(*object);
}

void ComponentPlayer::OrderUse(InteractionGameObject& object) {
    AgentOrder* order = AgentOrderFactory::Create(Order::E_USE);
    order->InteractionObject = &object;
    order->Position = object.GetEntryTransform().Position();
    order->Interaction = E_InteractionType::On;
    Owner->BlackBoard.OrderAdd(order);
}

float ComponentPlayer::TargetScore(const class Agent& enemy) const {
    const Vector3 offset = enemy.Position() - Owner->Position();
    const float distance = offset.Length();
    if (distance > kTargetRange) return 0;
    const Vector3 stick = Controls.Joystick.Direction;
    return kFacingWeight * Alignment(offset, Owner->Forward()) +
           (stick.IsZero() ? 0 : kStickWeight * Alignment(offset, stick)) +
           kNearnessWeight * (1 - distance / kTargetRange);
}

Agent* ComponentPlayer::GetBestTarget(bool hasToBeKnockdown) const {
    const GameZoneBaze* zone = Mission::CurrentZone();
    if (!zone) return nullptr;
    class Agent* best = nullptr;
    float bestScore = 0;
    for (class Agent* enemy : zone->Enemies()) {
        if (hasToBeKnockdown && enemy->BlackBoard.MotionType != E_MotionType::Knockdown) continue;
        if (enemy->IsInvulnerable()) continue;
        // Strictly greater: of equal scores the enemy listed first stays, and if none scores above
        // 0 the result is null.
        if (const float score = TargetScore(*enemy); score > bestScore) {
            bestScore = score;
            best = enemy;
        }
    }
    return best;
}

}  // namespace lanternfall
