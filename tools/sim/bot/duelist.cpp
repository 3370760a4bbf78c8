#include "sim/bot/duelist.h"

#include "combatants/component_player.h"
#include "combatants/projectile_manager.h"
#include "core/agent.h"
#include "core/agent_actions.h"
#include "core/anim_attack_data.h"
#include "game/game.h"
#include "platform/clock.h"

namespace lanternfall {
namespace {

/// From this near, an attack dashes to its target by itself.
constexpr float kStrikingDistance = 3.6f;
constexpr float kReactionSeconds = 0.2f;
/// A roll begun this long before a blow still lasts when it lands.
constexpr float kRollLead = 0.25f;
constexpr float kShareOfBlowsNoticed = 0.8f;
/// Times are floats of a long clock: a reaction that falls due in a frame must not slip to the next by a
/// rounding, which at a low frame rate would make the bot slower than a person.
constexpr float kClockGrain = 1e-3f;

template <class Action>
const Action* Running(const Agent& agent) {
    for (int i = 0; i < agent.BlackBoard.ActionCount(); ++i) {
        const Action* action = ActionAs<Action>(agent.BlackBoard.ActionGet(i));
        if (action && action->IsActive()) return action;
    }
    return nullptr;
}

Vector3 RightOf(Vector3 direction) { return Cross(Vector3::Up(), direction); }

bool IsBoss(const Agent& enemy) { return !enemy.BlackBoard.CriticalAllowed; }

/// Only a blow from behind would hurt him, and the player is not behind him.
bool IsGuarded(const Agent& enemy, Vector3 towardEnemy) {
    return enemy.BlackBoard.DamageOnlyFromBack && Angle(towardEnemy, enemy.Forward()) > 70;
}

}  // namespace

Duelist::Duelist(ComponentPlayer& player, Walker& walker, std::uint64_t seed)
    : player_(player), walker_(walker), random_(seed) {}

Agent& Duelist::Me() const { return *player_.Owner; }

Vector3 Duelist::Toward(const Agent& enemy) const { return (enemy.Position() - Me().Position()).Flat(); }

void Duelist::Fight(Hands& hands, std::span<Agent* const> enemies) {
    const Agent* target = ChooseTarget(enemies);
    std::optional<Vector3> escape = EscapeFromArrows();
    int crowd = 0;
    for (const Agent* enemy : enemies) {
        if (const auto away = EscapeFrom(*enemy, enemy == target)) escape = away;
        crowd += Toward(*enemy).Length() < kStrikingDistance;
    }
    if (escape && !Me().IsInvulnerable() && Me().BlackBoard.MotionType != E_MotionType::Roll) {
        hands.Steer(OpenDirection(*escape));
        hands.Tap(Control::Roll);
    } else if (target->IsInvulnerable()) {
        KeepAway(hands, *target);
    } else {
        Attack(hands, *target, crowd);
    }
}

const Agent* Duelist::ChooseTarget(std::span<Agent* const> enemies) const {
    const auto cost = [&](const Agent* enemy) {
        const bool current = enemy == Me().BlackBoard.DesiredTarget;
        return Toward(*enemy).Length() + (enemy->IsInvulnerable() ? 50 : 0) + (enemy->IsBlocking() ? 1 : 0) -
               (enemy->EnemyType == E_EnemyType::Bowman ? 3 : 0) -
               (current || enemy->IsKnockedDown() ? 1.5f : 0);
    };
    return *std::min_element(enemies.begin(), enemies.end(),
                             [&](const Agent* a, const Agent* b) { return cost(a) < cost(b); });
}

std::optional<Vector3> Duelist::EscapeFrom(const Agent& enemy, bool isTarget) {
    const Vector3 away = -Toward(enemy);
    if (Running<AgentActionAttackWhirl>(enemy) && away.Length() < enemy.BlackBoard.WeaponRange + 0.3f)
        return away;
    const bool rollsAtMe =
        enemy.BlackBoard.MotionType == E_MotionType::Roll && Angle(enemy.Forward(), away) < 35;
    if (rollsAtMe && away.Length() < 6) return RightOf(enemy.Forward());
    return EscapeFromBlow(enemy, isTarget);
}

std::optional<Vector3> Duelist::EscapeFromBlow(const Agent& enemy, bool isTarget) {
    const auto* attack = Running<AgentActionAttack>(enemy);
    Telegraph& telegraph = telegraphs_[&enemy];
    if (!attack || attack->Hit || !attack->Data || enemy.EnemyType == E_EnemyType::Bowman) {
        telegraph = {};
        return {};
    }
    const float now = Time::SinceLevelLoad();
    if (telegraph.Action != attack) telegraph = {attack, now, random_.Range(0.0f, 1.0f) < kShareOfBlowsNoticed};

    // A plain enemy is better interrupted than dodged.
    const bool flinches = isTarget && !enemy.IsInvulnerable() && !IsBoss(enemy);
    const bool due =
        now - telegraph.Began + kClockGrain >= std::max(kReactionSeconds, attack->Data->HitTime - kRollLead);
    const bool reaches =
        Toward(enemy).Length() < enemy.BlackBoard.WeaponRange + attack->Data->MoveDistance + 0.5f;
    if (!telegraph.Noticed || flinches || !due || !reaches) return {};
    return RightOf(Toward(enemy).Normalized()) + Toward(enemy).Normalized() * 0.4f;
}

std::optional<Vector3> Duelist::EscapeFromArrows() {
    if (!ProjectileManager::Instance) return {};
    for (const ArrowProjectile* arrow : ProjectileManager::Instance->ArrowsInAir) {
        const Vector3 toMe = (Me().Position() - arrow->Transform->Position()).Flat();
        const Vector3 flight = arrow->Transform->Forward();
        const bool aimed = Dot(toMe, flight) > 0 && std::abs(Dot(toMe, RightOf(flight))) < 0.7f;
        if (!arrow->Hit && aimed && arrow->Timer + kClockGrain >= kReactionSeconds && toMe.Length() < 4)
            return RightOf(flight);
    }
    return {};
}

// The direction nearest to the wish that has room for a roll.
Vector3 Duelist::OpenDirection(Vector3 wish) const {
    for (const float turn : {0.0f, 45.0f, -45.0f, 90.0f, -90.0f, 135.0f, -135.0f, 180.0f}) {
        const Vector3 direction = Quaternion::FromYaw(turn) * wish.Normalized();
        if (walker_.Level().IsClear(Me().Position(), Me().Position() + direction * 3)) return direction;
    }
    return wish;
}

void Duelist::KeepAway(Hands& hands, const Agent& enemy) {
    const Vector3 away = -Toward(enemy);
    if (away.Length() < enemy.BlackBoard.WeaponRange + 2.5f)
        hands.Steer(OpenDirection(away + RightOf(away) * 0.6f));
}

// A blow lands within the weapon's range whatever stands between. Beyond it, the dash toward an enemy
// behind a post or across a gap too narrow for a body would stop short, so he is walked around.
void Duelist::Attack(Hands& hands, const Agent& target, int crowd) {
    const Vector3 toward = Toward(target);
    const Pathfinder& level = walker_.Level();
    const bool blocked =
        toward.Length() > Me().BlackBoard.WeaponRange && !level.IsClear(Me().Position(), target.Position());
    if (toward.Length() > kStrikingDistance || level.IsHazardous(Me().Position()) || blocked) {
        if (walker_.GoTo(hands, Me().Position(), target.Position(), 1.2f) == Walker::Progress::Walking) return;
    }
    if (IsGuarded(target, toward)) {
        hands.Steer(toward.Normalized() + RightOf(toward.Normalized()) * 0.7f);
        hands.Tap(Control::Roll);
        return;
    }
    hands.Steer(toward);
    if (!hands.CanTap() || !(player_.CouldAddnewOrder() || player_.CouldBufferNewOrder())) return;
    hands.Tap(NextPress(target, crowd) == E_AttackType::X ? Control::AttackX : Control::AttackO);
}

// Combos 1 and 2 open with blows that break a guard; 4 and 5 sweep all around.
int Duelist::ChooseCombo(const Agent& target, int crowd) {
    const auto owns = [&](int combo) {
        return Effective(Game::Instance->SwordLevel) >= player_.PlayerComboAttacks[combo].SwordLevel;
    };
    const int wish = target.IsBlocking() ? random_.Range(1, 3)
                     : crowd > 2         ? random_.Range(4, 6)
                                         : random_.Range(0, kComboCount);
    return owns(wish) ? wish : target.IsBlocking() ? 1 : random_.Range(0, 2);
}

E_AttackType Duelist::NextPress(const Agent& target, int crowd) {
    const std::size_t step = player_.ComboProgress.size();
    if (step > 0 && step < ComponentPlayer::kComboLength) {
        const E_AttackType next = player_.PlayerComboAttacks[combo_].ComboSteps[step].AttackType;
        if (player_.NextAttackIsAvailable(next) && !target.IsBlocking()) return next;
    }
    combo_ = ChooseCombo(target, crowd);
    return player_.PlayerComboAttacks[combo_].ComboSteps[0].AttackType;
}

}  // namespace lanternfall
