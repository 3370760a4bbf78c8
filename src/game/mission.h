#pragma once

#include <string_view>
#include <vector>

#include "combatants/dead_body_type.h"
#include "combatants/human_caches.h"
#include "game/enemy_type.h"
#include "platform/resources.h"
#include "platform/scene/behaviour.h"

namespace lanternfall {

class Agent;
class AudioClip;
class AudioSource;
class GameZoneBaze;

/// A level's controller: its zones, its pools of enemies and bodies, its music, its start and its end.
/// Routines that must outlive their own object run on it.
class Mission : public Behaviour {
public:
    static inline Handle<Mission> Instance;

    /// In the order of play; the saved game holds an index into it.
    std::vector<GameZoneBaze*> GameZones;
    /// Switched on again at a revive, and on and off by `TriggerShowAssets`.
    std::vector<SceneObject*> ManagedGameObject;
    AudioSource* Music = nullptr;
    std::vector<LiveHumanCache> HumansCache;
    std::vector<DeadHumanCache> DeadBodies;
    GameZoneBaze* CurrentGameZone = nullptr;

    void OnCreate() override { Instance = this; }
    void Start() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

    void PrepareForStart();
    void EndOfMission(bool success);
    /// Revives the player at the last checkpoint.
    void restartatsavepoint();

    /// Null outside a level, and until its mission has started.
    static GameZoneBaze* CurrentZone() { return Instance ? Instance->CurrentGameZone : nullptr; }
    int GameZoneIndex() const;
    void UnlockNextGameZone();
    void LockPrevGameZone();

    /// Null when the first pool of the type has nobody free.
    SceneObject* GetHuman(E_EnemyType type, const Transform& t);
    void ReturnHuman(SceneObject& enemy);
    SceneObject* GetDeadBody(Agent& agent, E_DeadBodyType type);
    void ReturnDeadBody(SceneObject& gameObject);

    /// A null clip fades to silence.
    void SetNewMusic(Ref<AudioClip> clip, float volume, float fadeOutTime, float fadeIntime);
    void PlayCalmMusic();
    void PlayActionMusic();
    /// Runs `FadeOutMusic` so that the next change of music can stop it.
    void StartFadeOutMusic(float time);
    Routine FadeOutMusic(float time);

private:
    Routine FadeOutInMusic(Ref<AudioClip> clip, float musicVolume, float fadeOutTime, float fadeIntime);
    Routine SilenceMusic(float time);
    Routine EndOfSurvivalMode(float delay);
    Routine LoadLastSave();
    void SelectSavedZone();
    GameZoneBaze* ZoneAt(int index) const;
};

}  // namespace lanternfall
