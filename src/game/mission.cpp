/*
 * Carries a level from its start to the score screen or the death sequence. It fills the pools,
 * enables the saved zone, places the player and lends enemies and bodies to the zones, which give
 * them back on a reset. The saved zone is an index held in Game, so a restart can load it and
 * select the zone again. Music fades and the death sequence run as named routines, so that later
 * events can stop them by name.
 */
#include "game/mission.h"

#include <algorithm>

#include "combatants/component_player.h"
#include "combatants/sprite_effects_manager.h"
#include "core/agent.h"
#include "game/game.h"
#include "game/game_zone_baze.h"
#include "game/save_keys.h"
#include "game/sound_data_manager.h"
#include "game/spawn_point.h"
#include "gui/gui_manager.h"
#include "overlay/ads_manager.h"
#include "overlay/inputman.h"
#include "platform/audio/audio.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/scene/scenes.h"

namespace lanternfall {
namespace {

using Message = GuiManager::E_HudMessageType;

constexpr std::string_view kCrossFade = "FadeOutInMusic";
constexpr std::string_view kFadeOut = "FadeOutMusic";
constexpr std::string_view kDeathSequence = "LoadLastSave";
constexpr Vector3 kOutOfTheLevel{0, -1000, 0};

float ShadowWidth(E_EnemyType type) {
    return type == E_EnemyType::BossOrochi ? 4 : type == E_EnemyType::MiniBoss01 ? 1.5f : 1;
}

template <class Pool>
Pool* FirstPoolOf(std::vector<Pool>& pools, E_EnemyType type) {
    // Only the first pool of a type is consulted, even when it has nothing left to give. The
    // pointer leads into the vector, so it must not outlive a change to it.
    const auto pool =
        std::find_if(pools.begin(), pools.end(), [&](const Pool& p) { return p.EnemyType == type; });
    return pool == pools.end() ? nullptr : &*pool;
}

template <class Pool>
void GiveBack(std::vector<Pool>& pools, SceneObject& object) {
    for (Pool& pool : pools) {
        // Each pool is offered the object until one accepts it.
        if (pool.Return(object)) return;
    }
}

}  // namespace

void Mission::Start() {
    Game::Instance->GameState = E_GameState::Game;
    Game::Instance->CurrentLevel = Scenes::ActiveName();
    for (LiveHumanCache& pool : HumansCache) pool.Init();
    for (DeadHumanCache& pool : DeadBodies) pool.Init();
    // Comes before the loop, which disables every zone except the current one.
    SelectSavedZone();
    for (GameZoneBaze* zone : GameZones) {
        if (zone && zone != CurrentGameZone) zone->Disable();
    }
    CallLater("PrepareForStart", &Mission::PrepareForStart, 0.1f);
    Log::Info("start zone " + std::to_string(Game::Instance->CurrentGameZone));
}

GameZoneBaze* Mission::ZoneAt(int index) const {
    // Null stands both for an index out of range and for an empty entry.
    return index >= 0 && index < static_cast<int>(GameZones.size()) ? GameZones[index] : nullptr;
}

void Mission::SelectSavedZone() {
    int& saved = Game::Instance->CurrentGameZone;
    // An unusable index falls back to the first zone. That one is then used unchecked, so a level
    // must have it.
    if (!ZoneAt(saved)) saved = 0;
    CurrentGameZone = ZoneAt(saved);
    CurrentGameZone->Enable();
}

void Mission::PrepareForStart() {
    Player::Instance->Object().Send(&ISpawnable::Activate, CurrentGameZone->PlayerSpawn->GetTransform());
    PlayCalmMusic();
    CurrentGameZone->Restart();
    GuiManager::Instance->Reset();
    GuiManager::Instance->FadeIn(2);
}

void Mission::restartatsavepoint() {
    // A quick revive overtakes the death sequence, which would go on to take the living player out of the
    // level.
    StopRoutines(kDeathSequence);
    SpriteEffectsManager::Instance->ReleaseBloodSprites();
    inputman::instance->watchVideoPanel->SetActive(false);
    // The old zone is cleared while it is still the current one; loading the save may change the
    // index, and SelectSavedZone then moves on to another zone.
    CurrentGameZone->Reset();
    CurrentGameZone->Disable();
    for (SceneObject* object : ManagedGameObject) {
        if (object) object->SetActiveRecursively(true);
    }
    // The load has to precede the selection, which reads the index it restores.
    Game::Instance->Save_Load();
    SelectSavedZone();
    GuiManager::Instance->ShowMessage(Message::E_NONE);
    PrepareForStart();
}

void Mission::OnApplicationFocus(bool /*focused*/) {
    // The menu opens on losing focus and on regaining it alike, and so also on pause and resume.
    if (GuiManager::Instance) GuiManager::Instance->ShowIngameMenu();
}

void Mission::OnApplicationPause(bool paused) { OnApplicationFocus(!paused); }

void Mission::EndOfMission(bool success) {
    if (Game::Instance->GameType() == E_GameType::Survival) {
        if (!success) GuiManager::Instance->ShowMessage(Message::E_DEATH);
        // Survival ends the same way on success and on failure, apart from the message, and skips
        // the banner and the panels below.
        StartRoutine(EndOfSurvivalMode(3));
        return Log::Info("ssssdeath");
    }
    if (AdsManager* ads = AdsManager::Instance()) ads->LoadBanner();
    if (success) {
        StartFadeOutMusic(1);
        StartRoutine(inputman::instance->oncompletedarkpanelopening());
        Log::Info("success");
    } else {
        Log::Info("death");
        StartRoutine(inputman::instance->darkpanelopening());
        // Started under a name so that restartatsavepoint can cut it short.
        StartRoutine(LoadLastSave(), kDeathSequence);
    }
}

Routine Mission::EndOfSurvivalMode(float delay) {
    Log::Info("mission - end of survival  " + std::string(NameOf(Game::Instance->GameType())));
    Player::Instance->Owner->BlackBoard.SetStop(true);
    StartFadeOutMusic(2);
    co_await WaitForSeconds(delay);
    GuiManager::Instance->ShowMessage(Message::E_NONE);
    GuiManager::Instance->FadeOut();
    // A survival run that has ended leaves nothing to resume.
    Game::Instance->Save_Clear();
    co_await WaitForSeconds(1.1f);
    Game::Instance->LoadScoreScreen();
}

Routine Mission::LoadLastSave() {
    StartFadeOutMusic(2);
    co_await WaitForSeconds(3);
    GuiManager::Instance->FadeOut();
    co_await WaitForSeconds(1);
    // Moved only after the fade-out has had a second to run.
    Player::Instance->GetTransform().SetPosition(kOutOfTheLevel);
    co_await WaitForSeconds(0.1f);
    SpriteEffectsManager::Instance->ReleaseBloodSprites();
}

int Mission::GameZoneIndex() const {
    const auto zone = std::find(GameZones.begin(), GameZones.end(), CurrentGameZone);
    // With zone 2 current, the next is 3 and the previous is 1. A zone that is not in the list
    // counts as index 0, after an error in the log.
    if (zone != GameZones.end()) return static_cast<int>(zone - GameZones.begin());
    Log::Error("Unknow game zone");
    return 0;
}

void Mission::UnlockNextGameZone() {
    if (GameZoneBaze* next = ZoneAt(GameZoneIndex() + 1)) next->Enable();
}

void Mission::LockPrevGameZone() {
    if (GameZoneBaze* previous = ZoneAt(GameZoneIndex() - 1)) previous->Disable();
}

SceneObject* Mission::GetHuman(E_EnemyType type, const Transform& t) {
    LiveHumanCache* pool = FirstPoolOf(HumansCache, type);
    SceneObject* enemy = pool ? pool->Get() : nullptr;
    // Null when the type has no pool or its pool yields nothing, so callers must check.
    if (!enemy) return nullptr;
    enemy->Send(&ISpawnable::Activate, t);
    SpriteEffectsManager::Instance->CreateShadow(*enemy, ShadowWidth(type), ShadowWidth(type));
    return enemy;
}

void Mission::ReturnHuman(SceneObject& enemy) {
    // Undoes GetHuman: the enemy is deactivated and loses its shadow before a pool takes it back.
    enemy.Send(&ISpawnable::Deactivate);
    SpriteEffectsManager::Instance->ReleaseShadow(enemy);
    GiveBack(HumansCache, enemy);
}

SceneObject* Mission::GetDeadBody(Agent& agent, E_DeadBodyType type) {
    DeadHumanCache* pool = FirstPoolOf(DeadBodies, agent.EnemyType);
    SceneObject* body = pool ? pool->Get(type) : nullptr;
    // The body takes the agent's place and facing, so the agent must still be where it fell.
    if (body) body->Send(&ISpawnable::Activate, agent.GetTransform());
    return body;
}

void Mission::ReturnDeadBody(SceneObject& gameObject) {
    gameObject.Send(&ISpawnable::Deactivate);
    GiveBack(DeadBodies, gameObject);
}

void Mission::PlayCalmMusic() {
    const SoundDataManager& bank = *SoundDataManager::Instance;
    SetNewMusic(bank.CalmMusic, bank.CalmMusicVolume, bank.CalmMusicFadeOutTime, bank.CalmMusicFadeInTime);
}

void Mission::PlayActionMusic() {
    const SoundDataManager& bank = *SoundDataManager::Instance;
    SetNewMusic(bank.ActionMusic, bank.ActionMusicVolume, bank.ActionMusicFadeOutTime,
                bank.ActionMusicFadeInTime);
}

void Mission::SetNewMusic(Ref<AudioClip> clip, float volume, float fadeOutTime, float fadeIntime) {
    // Any older fade is stopped first, or two routines would change the volume against each other.
    StopRoutines(kCrossFade);
    StopRoutines(kFadeOut);
    StartRoutine(FadeOutInMusic(std::move(clip), volume, fadeOutTime, fadeIntime), kCrossFade);
}

void Mission::StartFadeOutMusic(float time) { StartRoutine(FadeOutMusic(time), kFadeOut); }

Routine Mission::FadeOutMusic(float time) {
    StopRoutines(kCrossFade);
    co_await SilenceMusic(time);
}

Routine Mission::SilenceMusic(float time) {
    // The step is a share of the starting volume, which makes the fade linear: from 0.8 over 2
    // seconds, a frame of 0.5 seconds takes off 0.2. A time of zero skips the loop, and with it
    // the division, and silences the music at once.
    const float start = Music->Volume;
    while (time > 0 && Music->Volume > 0) {
        Music->Volume = std::max(0.0f, Music->Volume - start * Time::Delta() / time);
        co_await WaitForEndOfFrame();
    }
    Music->Volume = 0;
    Music->Stop();
}

Routine Mission::FadeOutInMusic(Ref<AudioClip> clip, float musicVolume, float fadeOutTime, float fadeIntime) {
    if (Music->IsPlaying()) co_await SilenceMusic(fadeOutTime);
    co_await WaitForEndOfFrame();
    // A null clip fades the old music out and leaves silence.
    if (!clip) co_return;
    Music->Clip = clip;
    // Without a fade-in the music starts at its full volume, so the loop below does not run and
    // never divides by zero.
    Music->Volume = fadeIntime > 0 ? 0 : musicVolume;
    Music->Play();
    while (Music->Volume < musicVolume) {
        // Capped at the target, so a long frame cannot overshoot: towards 0.6 over 3 seconds, a
        // frame of 0.5 seconds adds 0.1.
        Music->Volume = std::min(musicVolume, Music->Volume + musicVolume * Time::Delta() / fadeIntime);
        co_await WaitForEndOfFrame();
    }
}

}  // namespace lanternfall
