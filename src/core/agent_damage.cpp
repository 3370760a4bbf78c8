// The agent's damage intake.
#include <algorithm>

#include "combatants/camera_behaviour.h"
#include "combatants/combat_effects_manager.h"
#include "combatants/component_player.h"
#include "combatants/sprite_effects_manager.h"
#include "core/agent.h"
#include "core/anim_attack_data.h"
#include "game/game.h"
#include "game/mission.h"
#include "game/sound_data_manager.h"
#include "platform/random.h"

namespace lanternfall {
namespace {

using Effects = CombatEffectsManager;

// How long the dead lie before they fade.
constexpr float kFadeAfterBlow = 3;
constexpr float kFadeAfterArrowOrHazard = 15;

// Factors on the damage, on `Easy`.
constexpr float kEasyPlayerBlow = 1.2f;
constexpr float kEasyBlowOnPlayer = 0.8f;
constexpr float kEasyArrow = 0.8f;
constexpr float kEasyHazard = 0.5f;

// Compared with the damage after the difficulty factors, so on `Easy` a player's blow of 13 counts
// as 15.6 and bleeds big.
constexpr float kBigBloodDamage = 15;
constexpr float kPlainKillReward = 1;
constexpr float kFinisherReward = 1.5f;
// Added to the reward factor once per hit on the game's counter: a finisher at 5 hits pays 1.5 + 5
// * 0.1 = 2 times the experience.
constexpr float kRewardPerHit = 0.1f;

// Gives 1 on other difficulties and without a game, so callers can multiply by it unconditionally.
float OnEasy(float factor) {
    return Game::Instance && Game::Instance->GameDifficulty == E_GameDifficulty::Easy ? factor : 1;
}

/// Raises one of the game's statistics when the player dealt the blow.
void Count(const Agent& attacker, int Game::*statistic) {
    if (attacker.IsPlayer() && Game::Instance) ++(*Game::Instance.*statistic);
}

void CountHit(const Agent& attacker) {
    if (attacker.IsPlayer() && Game::Instance) Game::Instance->SetHits(Game::Instance->Hits() + 1);
}

// The factor scales only the player's experience; the score rises by the plain amount. Without a
// player object neither changes.
void RewardKill(const Agent& attacker, int experience, float factor) {
    Game* game = Game::Instance;
    if (!attacker.IsPlayer() || !game || !Player::Instance) return;
    game->Score += experience;
    Player::Instance->AddExperience(experience, factor + static_cast<float>(game->Hits()) * kRewardPerHit);
}

void Show(void (Effects::*effect)(Vector3, Vector3), Vector3 position, Vector3 direction) {
    if (Effects::Instance) (*Effects::Instance.*effect)(position, direction);
}

void StainGround(const Agent& victim) {
    if (SpriteEffectsManager::Instance) SpriteEffectsManager::Instance->CreateBlood(victim.GetTransform());
}

// Only a horizontal critical is rolled for; every other type is cut according to how the two stand
// to each other.
E_DeadBodyType ChooseCut(const Agent& victim, const Agent& attacker, E_CriticalHitType type) {
    using enum E_DeadBodyType;
    if (type == E_CriticalHitType::Horizontal) {
        const int roll = Random::Range(0, 100);
        // Rolls below 33 take the legs, 33 to 65 the head, and the rest halve the body.
        return roll < 33 ? Legs : roll < 66 ? Beheaded : HalfBody;
    }
    // With unit vectors, a product under 0.5 in size means that the facings lie between 60 and 120
    // degrees apart, so the blow comes from the side. Taking the absolute value treats front and
    // back alike.
    const bool fromTheSide = std::abs(Dot(victim.Forward(), attacker.Forward())) < 0.5f;
    return fromTheSide ? SliceLeftRight : SliceFrontBack;
}

}  // namespace

// The attacker must exist, but the attack data may be null, which gives a blow without momentum. A
// victim already dead is left alone, so it pays no second reward.
void Agent::ReceiveDamage(Agent* attacker, E_WeaponType byWeapon, float damage, const AnimAttackData* data) {
    if (!IsAlive()) return;
    // Counted before any reward is worked out, so a killing blow is among the hits that raise its
    // own reward.
    CountHit(*attacker);
    // The two factors depend on different sides: on `Easy`, 20 points from the player become 24,
    // and 20 points against him become 16.
    if (attacker->IsPlayer()) damage *= OnEasy(kEasyPlayerBlow);
    if (IsPlayer()) damage *= OnEasy(kEasyBlowOnPlayer);

    const bool finisher = IsKnockedDown();
    RecordBlow(attacker, byWeapon, finisher ? E_DamageType::InKnockdown : E_DamageType::Front,
               attacker->Forward() * (data ? data->HitMomentum : 0));
    // A finisher kills whatever the damage or the health left, so the scaled damage goes unused
    // from here.
    if (finisher) return TakeFinisher(*attacker);

    LoseHealth(damage, kFadeAfterBlow);
    // The victim was alive on entry, so if it is dead now, this blow killed it.
    if (!IsAlive()) RewardKill(*attacker, Experience, kPlainKillReward);
    Show(damage >= kBigBloodDamage ? &Effects::PlayBloodBigEffect : &Effects::PlayBloodEffect, Position(),
         -attacker->Forward());
}

// Bypasses LoseHealth: health goes straight to zero, no hit is remembered, and the kill pays the
// higher finisher factor.
void Agent::TakeFinisher(const Agent& attacker) {
    BlackBoard.Health = 0;
    SetEvent(E_EventTypes::Died);
    Show(&Effects::PlayCriticalEffect, Position(), -attacker.Forward());
    StartRoutine(Fadeout(kFadeAfterBlow));
    if (SoundDataManager::Instance) SoundPlay(SoundDataManager::Instance->FatalitySound);
    RewardKill(attacker, Experience, kFinisherReward);
}

// Decides between three outcomes: the blow gets past the guard and wounds, it breaks the guard, or
// the guard holds. Only the first costs health.
void Agent::ReceiveBlockedHit(Agent* attacker, E_WeaponType byWeapon, float damage,
                              const AnimAttackData* data) {
    const Vector3 back = -attacker->Forward();
    // The product is -1 when the two face each other. Above -0.1 their facings are less than about
    // 96 degrees apart, so the blow lands from the side or from behind, where the guard does not
    // reach.
    const bool pastTheGuard = Dot(attacker->Forward(), Forward()) > -0.1f;
    const bool breaks = pastTheGuard || (data && data->BreakBlock);
    // Passing the blackboard's own impulse back keeps the earlier value, as a blocked hit brings
    // none of its own.
    RecordBlow(attacker, byWeapon, breaks ? E_DamageType::BreakBlock : E_DamageType::Front, BlackBoard.Impuls);
    SetEvent(E_EventTypes::HitBlocked);

    // Tested first, so a guard-breaking attack from behind wounds and is not counted as a broken
    // block. With 10 health, 15 damage leaves 1.
    if (pastTheGuard) {
        // Never deadly: the event that it writes plans no death.
        BlackBoard.Health = std::max(1.0f, BlackBoard.Health - damage);
        Show(&Effects::PlayBloodEffect, Position(), back);
        StainGround(*this);
    } else if (breaks) {
        Count(*attacker, &Game::NumberOfBreakBlocks);
        Show(&Effects::PlayBlockBreakEffect, Position(), back);
    } else {
        Count(*attacker, &Game::NumberOfBlockedHits);
        Show(&Effects::PlayBlockHitEffect, ChestPosition(), back);
    }
}

// Touches neither health nor the recorded blow and raises no event; the defender gains berserk and
// rage instead.
void Agent::ReceiveHitCompletelyBlocked(Agent* attacker) {
    Show(&Effects::PlayBlockHitEffect, ChestPosition(), -attacker->Forward());
    BlackBoard.Berserk += BlackBoard.BerserkBlockModificator;
    BlackBoard.Rage += BlackBoard.RageBlockModificator;
    Count(*attacker, &Game::NumberOfBlockedHits);
}

// Takes no health, and leaves the weapon and damage type of the last recorded blow in place.
// Agents whose blackboard does not allow a knockdown ignore it entirely, the hit count included.
void Agent::ReceiveKnockDown(Agent* attacker, Vector3 impuls) {
    if (!IsAlive() || !BlackBoard.KnockDown) return;
    CountHit(*attacker);
    Count(*attacker, &Game::NumberOfKnockdowns);
    BlackBoard.Attacker = attacker;
    BlackBoard.Impuls = impuls;
    SetEvent(E_EventTypes::Knockdown);
    Show(&Effects::PlayKnockdownEffect, Position(), -attacker->Forward());
}

// A push without loss of health, which is still remembered and announced as a hit.
void Agent::ReceiveImpuls(Agent* attacker, Vector3 impuls) {
    RecordBlow(attacker, E_WeaponType::None, E_DamageType::Front, impuls);
    RememberHit();
    SetEvent(E_EventTypes::Hit);
}

// Kills outright without a death event or a fade, because a cut body takes the agent's place.
void Agent::ReceiveCriticalHit(Agent* attacker, E_CriticalHitType type, bool /*effectOnly*/) {
    CountHit(*attacker);
    RewardKill(*attacker, Experience, kFinisherReward);
    Count(*attacker, &Game::NumberOfCriticals);
    BlackBoard.SetStop(true);
    BlackBoard.Health = 0;

    const E_DeadBodyType cut = ChooseCut(*this, *attacker, type);
    // The body is requested from this agent, and the effect below reads its position, so both come
    // before the agent is handed back to the mission.
    if (Mission::Instance) Mission::Instance->GetDeadBody(*this, cut);
    Show(&Effects::PlayCriticalEffect, Position(), -attacker->Forward());
    if (Mission::Instance) Mission::Instance->ReturnHuman(Object());
}

// The attacker is only recorded here: an arrow adds no hit to the counter and pays no reward, even
// when it kills.
void Agent::ReceiveRangeDamage(Agent* attacker, float damage, Vector3 impuls) {
    RecordBlow(attacker, E_WeaponType::Bow, E_DamageType::Front, impuls);
    // The factor applies whoever is struck: on `Easy`, 20 points become 16.
    LoseHealth(damage * OnEasy(kEasyArrow), kFadeAfterArrowOrHazard);
    Show(&Effects::PlayBloodEffect, Position(), impuls);
}

void Agent::ReceiveEnviromentDamage(float damage, Vector3 impuls) {
    // A hazard has no attacker, so whoever reads the blackboard's attacker afterwards must expect
    // null.
    RecordBlow(nullptr, E_WeaponType::None, E_DamageType::Enviroment, impuls);
    if (IsPlayer() && CameraBehaviour::Instance)
        CameraBehaviour::Instance->PlayCameraAnim("shakeCombo3", false, false);
    LoseHealth(damage * OnEasy(kEasyHazard), kFadeAfterArrowOrHazard);
    Show(&Effects::PlayBloodEffect, Position(), impuls);
}

// Callers run this before they raise the event, so that a reaction to the event finds the details
// of this blow and not of the one before.
void Agent::RecordBlow(Agent* attacker, E_WeaponType weapon, E_DamageType type, Vector3 impuls) {
    BlackBoard.Attacker = attacker;
    BlackBoard.AttackerWeapon = weapon;
    BlackBoard.DamageType = type;
    BlackBoard.Impuls = impuls;
}

// Health stops at zero: 5 health less 8 damage is 0, not -3. It is written before the event is
// chosen, since that choice asks whether the agent still lives.
void Agent::LoseHealth(float damage, float secondsUntilFade) {
    BlackBoard.Health = std::max(0.0f, BlackBoard.Health - damage);
    RememberHit();
    if (IsAlive()) {
        SetEvent(E_EventTypes::Hit);
        StainGround(*this);
    } else {
        SetEvent(E_EventTypes::Died);
        StartRoutine(Fadeout(secondsUntilFade));
    }
}

// Stores the blow as a fact of full belief. The fact says hit even when the blow was deadly; death
// is told only by the event.
void Agent::RememberHit() {
    Fact* fact = FactsFactory::Create(Fact::E_FactType::E_EVENT);
    fact->Belief = 1;
    fact->SetEventType(E_EventTypes::Hit);
    Memory.AddFact(fact);
}

}  // namespace lanternfall
