// How `GameZoneBaze` decides what a blow does to whom.

#include "combatants/component_player.h"
#include "core/agent.h"
#include "core/anim_attack_data.h"
#include "game/game.h"
#include "game/game_zone_baze.h"
#include "platform/physics/colliders.h"
#include "platform/random.h"

namespace lanternfall {
namespace {

/// Nearer than this, a blow lands whatever its angle.
constexpr float kPointBlank = 0.5f;
// As a HitAngle this switches the angle test off. It is compared exactly.
constexpr float kAnyDirection = -1;
// Applies to enemies' melee blows on Hard: 10 damage becomes 12.
constexpr float kHardDamageFactor = 1.2f;
constexpr float kFatalityDamage = 1000;
// Beyond the blade, in weapon ranges.
constexpr float kKnockdownReach = 1.2f;
constexpr float kPushReach = 1.4f;
// Degrees between the attacker's facing and the victim's; 0 is squarely from behind.
constexpr float kBackstabAngle = 45;
constexpr float kUnarmouredAngle = 80;
constexpr int kBystanderCriticalPercent = 30;

bool CanBeHit(const Agent& agent) { return agent.IsAlive() && agent.IsComponentEnabled(); }
bool RollsAt(const Agent& agent, float time) {
    // Judged by when the roll began, not by whether it is running now: a blow that fell at 10.00
    // still lands on a target whose roll began at 10.02.
    return agent.BlackBoard.MotionType == E_MotionType::Roll && agent.BlackBoard.RollBegan <= time;
}

bool EnemyBlowLands(const Agent& attacker, const Agent& target, const AnimAttackData& data, float fallsAt) {
    if (target.IsInvulnerable() || RollsAt(target, fallsAt)) return false;
    const Vector3 toTarget = target.Position() - attacker.Position();
    // Both sides are squared, and a target at exactly the weapon's range is missed.
    if (toTarget.SqrLength() >= attacker.BlackBoard.sqrWeaponRange()) return false;
    return toTarget.SqrLength() < kPointBlank * kPointBlank || data.HitAngle == kAnyDirection ||
           Angle(attacker.Forward(), toTarget) < data.HitAngle;
}

/// One blow of the player, from where he stood when it fell, and what it has done so far.
struct Swing {
    // The caller fills the first six members in this order. The ones after them take their
    // defaults from Attacker, so it has to be declared before them.
    Agent& Attacker;
    Agent* MainTarget;
    E_WeaponType Weapon;
    const AnimAttackData& Data;
    bool Critical;
    bool KnocksDown;
    // Position, facing and reach are copied when the swing is built, so the player may move on
    // while the blow works through the crowd.
    Vector3 Center = Attacker.Position();
    Vector3 Direction = Attacker.Forward();
    float Reach = Attacker.BlackBoard.WeaponRange;
    // These three gather over the whole swing and choose its one sound at the end.
    bool Hit = false;
    bool Block = false;
    bool Knock = false;

    /// True when the blade struck the enemy.
    bool Meet(Agent& enemy) {
        // The order of the cases matters: protection comes before distance, and distance before
        // angle. With a reach of 2 and a HitAngle of 60, an unprotected enemy 1 away at 90 degrees
        // is pushed, while one 0.4 away is struck at any angle. A strike returns true even when
        // the enemy blocks it.
        const Vector3 offset = enemy.Position() - Center;
        const float distance = offset.Length();
        const Vector3 away = offset.Normalized();
        if (IsProtected(enemy)) {
            if (distance <= Reach) Glance(enemy);
        } else if (distance > Reach) {
            Buffet(enemy, away, distance);
        } else if (distance > kPointBlank && Data.HitAngle != kAnyDirection &&
                   Angle(Direction, away) > Data.HitAngle) {
            Push(enemy, away);
        } else {
            Strike(enemy, away, distance);
            return true;
        }
        return false;
    }

    bool IsProtected(const Agent& enemy) const {
        // Facing the player gives an angle near 180, so the armour holds; turned away gives one
        // near 0, and the blow gets through.
        return enemy.IsInvulnerable() ||
               (enemy.BlackBoard.DamageOnlyFromBack && Angle(Direction, enemy.Forward()) > kUnarmouredAngle);
    }

    void Glance(Agent& enemy) {
        enemy.ReceiveHitCompletelyBlocked(&Attacker);
        Block = true;
    }

    void Push(Agent& enemy, Vector3 away) {
        // An attack without an impulse leaves the enemy untouched.
        if (Data.UseImpuls) enemy.ReceiveImpuls(&Attacker, away * Data.HitMomentum);
    }

    void KnockDown(Agent& enemy, Vector3 impuls) {
        enemy.ReceiveKnockDown(&Attacker, impuls);
        Knock = true;
    }

    void Cut(Agent& enemy) {
        enemy.ReceiveCriticalHit(&Attacker, Data.HitCriticalType, false);
        Hit = true;
    }

    void Buffet(Agent& enemy, Vector3 away, float distance) {
        // With a reach of 2, a knockdown blow fells enemies closer than 2.4 and pushes those
        // closer than 2.8. Without knockdown, the push covers the whole band beyond the blade.
        if (KnocksDown && distance < kKnockdownReach * Reach) {
            KnockDown(enemy, away * Data.HitMomentum);
        } else if (distance < kPushReach * Reach) {
            Push(enemy, away);
        }
    }

    bool CriticalReaches(const Agent& enemy) const {
        // The main target needs no roll. Bystanders are rolled for one by one, and only under a
        // horizontal cut.
        return &enemy == MainTarget || (Data.HitCriticalType == E_CriticalHitType::Horizontal &&
                                        Random::Range(0, 100) < kBystanderCriticalPercent);
    }

    void Strike(Agent& enemy, Vector3 away, float distance) {
        // The first match wins. A cut from behind comes before blocking and does not need
        // Critical; from other sides a block stops even a critical blow. An enemy that does not
        // allow criticals falls through to the block, the knockdown or plain damage.
        const bool cuttable = enemy.BlackBoard.CriticalAllowed;
        if (cuttable && Data.HitCriticalType != E_CriticalHitType::None &&
            Angle(Direction, enemy.Forward()) < kBackstabAngle) {
            Cut(enemy);
        } else if (enemy.IsBlocking()) {
            enemy.ReceiveBlockedHit(&Attacker, Weapon, Data.HitDamage, &Data);
            Block = true;
        } else if (cuttable && Critical && CriticalReaches(enemy)) {
            Cut(enemy);
        } else if (KnocksDown) {
            // The push weakens with distance: with a reach of 2 and a momentum of 1, an enemy 0.5
            // away gets 1.75 and one at full reach gets 1.
            KnockDown(enemy, away * (1 - distance / Reach + Data.HitMomentum));
        } else {
            enemy.ReceiveDamage(&Attacker, Weapon, Data.HitDamage, &Data);
            Hit = true;
        }
    }

    void PlaySound() const {
        // One sound stands for the swing: a knockdown outranks a block, and a block outranks a
        // hit. Enemies that were merely pushed leave it a miss.
        if (Knock) return Attacker.SoundPlayKnockdown();
        if (Block) return Attacker.SoundPlayBlockHit();
        Hit ? Attacker.SoundPlayHit() : Attacker.SoundPlayMiss();
    }
};

}  // namespace

void GameZoneBaze::DoMeleeDamage(Agent& attacker, Agent* mainTarget, E_WeaponType byWeapon,
                                 const AnimAttackData& data, bool critical, bool knockdown, float fallsAt) {
    Agent* player = Player::Instance->Owner;
    if (&attacker == player) {
        // Returns before anything is hit, as the routine deals the blow over the coming frames.
        // fallsAt plays no part on this path.
        return StartRoutine(EnemiesRecvDamage(attacker, mainTarget, byWeapon, data, critical, knockdown));
    }
    // An enemy without a target strikes at the player. The critical and knockdown flags are not
    // used from here on.
    Agent& target = mainTarget ? *mainTarget : *player;
    if (!EnemyBlowLands(attacker, target, data, fallsAt)) return attacker.SoundPlayMiss();
    const bool hard = Game::Instance->GameDifficulty == E_GameDifficulty::Hard;
    target.ReceiveDamage(&attacker, byWeapon, data.HitDamage * (hard ? kHardDamageFactor : 1), &data);
    attacker.SoundPlayHit();
}

Routine GameZoneBaze::EnemiesRecvDamage(Agent& attacker, Agent* mainTarget, E_WeaponType byWeapon,
                                        const AnimAttackData& data, bool critical, bool knockdown) {
    // Built before the first wait, so it holds the player's stance at the moment of the blow.
    // Knockdown needs both the caller's wish and an attack that permits it.
    Swing swing{attacker, mainTarget, byWeapon, data, critical, knockdown && data.HitAreaKnockdown};
    co_await WaitForEndOfFrame();
    // Enemies may join or leave the list during the waits, so it is walked by index with the size
    // read anew; an iterator could be left dangling.
    for (std::size_t i = 0; i < enemies_.size(); ++i) {
        Agent& enemy = *enemies_[i];
        if (!CanBeHit(enemy) || enemy.IsKnockedDown()) continue;
        // Only a strike costs a frame: three struck out of ten enemies take three waits.
        if (swing.Meet(enemy)) co_await WaitForEndOfFrame();
    }
    swing.PlaySound();
}

void GameZoneBaze::DoDamageFatality(Agent& attacker, Agent* mainTarget, E_WeaponType byWeapon,
                                    const AnimAttackData& data) {
    // Range, angle and blocking are not tested; a null, dead or disabled target is ignored.
    if (mainTarget && CanBeHit(*mainTarget))
        mainTarget->ReceiveDamage(&attacker, byWeapon, kFatalityDamage, &data);
}

void GameZoneBaze::EnemiesRecvImpuls(Agent& attacker, float angle, float range, float impuls) {
    // Measured from the front edge of the attacker's body, not from its centre.
    const Vector3 origin = attacker.Position() + attacker.Forward() * attacker.Body->Radius;
    bool pushed = false;
    for (Agent* enemy : enemies_) {
        // The attacker may itself be one of the zone's enemies.
        if (enemy == &attacker || !CanBeHit(*enemy)) continue;
        if (enemy->BlackBoard.MotionType == E_MotionType::Knockdown) continue;
        const Vector3 offset = enemy->Position() - origin;
        if (offset.SqrLength() > range * range) continue;
        if (offset.SqrLength() > kPointBlank * kPointBlank && Angle(attacker.Forward(), offset) > angle)
            continue;
        enemy->ReceiveImpuls(&attacker, offset.Normalized() * impuls);
        pushed = true;
    }
    if (pushed) attacker.SoundPlayHit();
}

void GameZoneBaze::DoDamageToPlayer(Agent& attacker, const AnimAttackData& data, float distance) {
    Agent& player = *Player::Instance->Owner;
    // The roll is judged at the time of the call. Angle does not count here, and a miss makes no
    // sound.
    if (RollsAt(player, Time::SinceLevelLoad()) ||
        SqrDistance(player.Position(), attacker.Position()) >= distance * distance)
        return;
    player.ReceiveDamage(&attacker, E_WeaponType::Body, data.HitDamage, &data);
    attacker.SoundPlayHit();
}

}  // namespace lanternfall
