#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "ai/event_types.h"
#include "ai/goap_kinds.h"
#include "ai/memory.h"
#include "ai/world_state.h"
#include "core/black_board.h"
#include "core/mathfx.h"
#include "core/spawnable.h"
#include "game/enemy_type.h"
#include "platform/resources.h"
#include "platform/scene/behaviour.h"

namespace lanternfall {

class AnimSet;
class AudioClip;
class AudioSource;
class CharacterBody;
class GOAPAction;
class GOAPGoal;
class GOAPManager;
class Material;
class SkinnedMeshRenderer;

/// A fighting character, the player or an enemy. It owns and ticks the character's mind, fades its body in and
/// out, plays its sounds, and is the only way in for damage. It must be the first component of its object:
/// its "Activate" resets the blackboard and would undo that of the others.
class Agent : public Behaviour, public ISpawnable {
public:
    using Sounds = std::vector<Ref<AudioClip>>;

    Agent();
    ~Agent() override;

    /// What killing it earns.
    int Experience = 10;
    /// Worn while fading. Without one the body never fades, and death does not return it to its pool.
    Ref<Material> TransparentMaterial;
    Ref<Material> DiffuseMaterial;
    Sounds SpawnSounds, PrepareAttackSounds, BerserkSounds, StepSounds, RollSounds;
    Sounds AttackMissSounds, AttackHitSounds, AttackBlockSounds;
    Ref<AudioClip> WeaponOff;
    class BlackBoard BlackBoard;

    class AnimSet* AnimSet = nullptr;
    class WorldState WorldState;
    class Memory Memory;
    AudioSource* Audio = nullptr;
    CharacterBody* Body = nullptr;
    E_EnemyType EnemyType = E_EnemyType::None;

    void OnCreate() override;
    void Start() override;
    void PhysicsUpdate() override;
    /// The player's last AI tick of the frame; an enemy looks for a blow to react to.
    void AfterUpdate() override;
    /// The player's AI ticks that fall due before the frame's last, of which only a frame longer than a 60th
    /// holds any. The player component calls it once it has turned the frame's controls into orders.
    void TickWithinFrame();
    void Activate(const Transform& spawn) override;
    void Deactivate() override;
    /// Readies body and mind for a new life; a body that fades starts invisible.
    void Reset();
    void PrepareForStart() { BlackBoard.Reset(); }

    bool IsPlayer() const { return BlackBoard.IsPlayer; }
    bool IsAlive() const { return BlackBoard.Health > 0 && Object().IsActive(); }
    bool IsVisible() const;
    bool IsInvulnerable() const { return BlackBoard.Invulnerable; }
    bool IsBlocking() const {
        return BlackBoard.MotionType == E_MotionType::Block ||
               BlackBoard.MotionType == E_MotionType::BlockingAttack;
    }
    /// Down, and the next blow kills.
    bool IsKnockedDown() const {
        return BlackBoard.MotionType == E_MotionType::Knockdown && BlackBoard.KnockDownDamageDeadly;
    }
    bool IsAttacking() const { return false; }
    /// In percent.
    float GetCriticalChance() const { return 18; }

    Vector3 Position() const { return GetTransform().Position(); }
    Vector3 Forward() const { return GetTransform().Forward(); }
    Vector3 Right() const { return GetTransform().Right(); }
    Vector3 ChestPosition() const { return Position() + GetTransform().Up() * 1.5f; }

    void AddGOAPAction(E_GOAPAction kind);
    void AddGOAPGoal(E_GOAPGoals kind);
    /// Once, after all goals and actions were added.
    void InitializeGOAP();
    /// Null for a kind that was not added.
    GOAPAction* GetAction(E_GOAPAction kind) const {
        const auto index = static_cast<std::size_t>(kind);
        return index < m_Actions.size() ? m_Actions[index].get() : nullptr;
    }
    int GetNumberOfActions() const;
    GOAPGoal* CurrentGOAPGoal() const;
    GOAPManager& GoalManager() const { return *m_GoalManager; }

    /// Asks the planner to play a clip.
    void PlayAnim(std::string_view name);
    void Teleport(const Transform& destination);
    void SpawnBlood();
    void DisableCollisions();
    void EnableCollisions();

    Ref<AudioClip> SpawnSound() const;
    Ref<AudioClip> StepSound() const;
    Ref<AudioClip> RollSound() const;
    Ref<AudioClip> PrepareAttackSound() const;
    Ref<AudioClip> BerserkSound() const;
    Ref<AudioClip> AttackMissSound() const;
    Ref<AudioClip> AttackHitSound() const;
    Ref<AudioClip> AttackBlockSound() const;
    void SoundPlay(const Ref<AudioClip>& clip) const;
    void SoundPlayStep() const { SoundPlay(StepSound()); }
    void SoundPlayRoll() const { SoundPlay(RollSound()); }
    void SoundPlayBerserk() const { SoundPlay(BerserkSound()); }
    void SoundPlayHit() const { SoundPlay(AttackHitSound()); }
    void SoundPlayMiss() const { SoundPlay(AttackMissSound()); }
    void SoundPlayBlockHit() const { SoundPlay(AttackBlockSound()); }
    void SoundPlayPrepareAttack() const { SoundPlay(PrepareAttackSound()); }
    void SoundPlayKnockdown() const;
    void SoundPlayWeaponOff() const { SoundPlay(WeaponOff); }
    /// After the delay, loops the clip for `time` seconds, both fades included.
    void PlayLoopSound(Ref<AudioClip> clip, float delay, float time, float fadeInTime, float fadeOutTime);

    // Damage. These only record the blow and show it; the reaction is planned from the event that they write.
    void ReceiveDamage(Agent* attacker, E_WeaponType byWeapon, float damage, const AnimAttackData* data);
    void ReceiveBlockedHit(Agent* attacker, E_WeaponType byWeapon, float damage, const AnimAttackData* data);
    void ReceiveHitCompletelyBlocked(Agent* attacker);
    void ReceiveKnockDown(Agent* attacker, Vector3 impuls);
    /// A push without damage.
    void ReceiveImpuls(Agent* attacker, Vector3 impuls);
    /// Kills at once and leaves a cut body in the character's place.
    void ReceiveCriticalHit(Agent* attacker, E_CriticalHitType type, bool effectOnly = false);
    void ReceiveRangeDamage(Agent* attacker, float damage, Vector3 impuls);
    void ReceiveEnviromentDamage(float damage, Vector3 impuls);

private:
    void ResetAgent();
    void SeedWorldState();
    void UpdateAgent();
    void TickAt(float moment);
    void FindRenderer();
    void StopRoutinesAndLoop();

    Routine FadeIn();
    Routine Fadeout(float delay);
    Routine FadeBody(float from, float to);
    void WearTransparent(float alpha);
    Routine LoopSound(Ref<AudioClip> clip, float delay, float time, float fadeInTime, float fadeOutTime);
    Routine FadeVolume(float to, float seconds);

    void RecordBlow(Agent* attacker, E_WeaponType weapon, E_DamageType type, Vector3 impuls);
    void LoseHealth(float damage, float secondsUntilFade);
    void RememberHit();
    void SetEvent(E_EventTypes event);
    void TakeFinisher(const Agent& attacker);

    std::unique_ptr<GOAPManager> m_GoalManager;
    /// By kind; null where there is none.
    std::vector<std::unique_ptr<GOAPAction>> m_Actions;
    SkinnedMeshRenderer* renderer_ = nullptr;
    Vector3 CollisionCenter;
    /// Unscaled seconds from the frame's start to the player's next AI tick, and to his last.
    float tickDue_ = Mathfx::kTunedFrame;
    float lastTick_ = 0;
};

}  // namespace lanternfall
