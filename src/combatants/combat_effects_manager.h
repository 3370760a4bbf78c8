#pragma once

#include <deque>
#include <vector>

#include "core/queue.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

namespace lanternfall {

/// The scene's particle effects of combat, a pool for each kind.
class CombatEffectsManager : public Behaviour {
public:
    /// One instance of an effect.
    struct CacheData {
        SceneObject* GameObject = nullptr;
        class Transform* Transform = nullptr;
    };

    /// The instances of one template. It grows when it runs dry and never shrinks.
    class CombatEffect {
    public:
        /// Without one the instances are empty objects, and nothing is seen.
        Ref<const Template> Prefab;

        void Init(int count);
        /// An instance that is still switched off.
        CacheData* Get();
        /// It is switched off and free again after this frame's updates.
        void Return(CacheData* instance) { InUse.push_back(instance); }
        /// Shows an instance until its particles have ended.
        void Play(Vector3 position, Vector3 direction);
        void Recycle();

    private:
        std::deque<CacheData> instances_;
        Queue<CacheData*> Cache;
        std::vector<CacheData*> playing_;
        /// Handed back, and waiting for `Recycle`.
        std::vector<CacheData*> InUse;
    };

    static inline Handle<CombatEffectsManager> Instance;

    CombatEffect Blood, BloodBig, BlockHit, BlockBreak, Critical, Knockdown, Spawn, Disappear, Whirl, Roll;

    void PlayBloodEffect(Vector3 pos, Vector3 dir) { Blood.Play(pos, dir); }
    void PlayBloodBigEffect(Vector3 pos, Vector3 dir) { BloodBig.Play(pos, dir); }
    void PlayBlockHitEffect(Vector3 pos, Vector3 dir) { BlockHit.Play(pos, dir); }
    void PlayBlockBreakEffect(Vector3 pos, Vector3 dir) { BlockBreak.Play(pos, dir); }
    void PlayCriticalEffect(Vector3 pos, Vector3 dir) { Critical.Play(pos, dir); }
    void PlayKnockdownEffect(Vector3 pos, Vector3 dir) { Knockdown.Play(pos, dir); }
    void PlaySpawnEffect(Vector3 pos, Vector3 dir) { Spawn.Play(pos, dir); }
    void PlayDisappearEffect(Vector3 pos, Vector3 dir) { Disappear.Play(pos, dir); }

    /// These two follow the parent until they are handed back. Handing back null does nothing.
    CacheData* PlayWhirlEffect(Transform& parent);
    void ReturnWhirlEffect(CacheData* instance);
    CacheData* PlayRollEffect(Transform& parent);
    void ReturnRolllEffect(CacheData* instance);

    void OnCreate() override;
    void AfterUpdate() override;
};

}  // namespace lanternfall
