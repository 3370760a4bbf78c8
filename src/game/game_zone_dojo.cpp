/*
 * Runs the survival arena as a cycle: an opening places the player and starts the spawning, the
 * physics step waits until the round is finished, and a closing saves, heals and starts the next
 * opening. The round's index lives in Game, outside the zone, and decides where play begins. State
 * lets the physics step act only while a round is being fought.
 */
#include "game/game_zone_dojo.h"

#include "combatants/component_player.h"
#include "core/agent.h"
#include "game/game.h"
#include "game/game_zone.h"
#include "game/mission.h"
#include "game/spawn_point.h"
#include "gui/gui_manager.h"
#include "platform/audio/audio.h"
#include "platform/log.h"

namespace lanternfall {
namespace {

using Message = GuiManager::E_HudMessageType;

void HoldPlayer(bool held) { Player::Instance->Owner->BlackBoard.SetStop(held); }

void Announce(Message message, const Ref<AudioClip>& sound) {
    // Without an audio source the message still appears, just silently.
    if (const auto* audio = Mission::Instance->Object().Get<AudioSource>()) audio->PlayOneShot(sound);
    GuiManager::Instance->ShowMessage(message);
}

}  // namespace

void DojoRound::Activate() {
    GameZoneBaze& zone = *Mission::Instance->CurrentGameZone;
    // Until the zone is in progress its physics step ignores the round.
    zone.SetInProgress();
    StartSpawning(zone, zone, SpawnRounds);
}

void GameZoneDojo::Start() {
    if (Rounds.empty()) return Log::Error(Object().Name + " has no rounds");
    int& round = Game::Instance->CurrentSurvivalRound;
    // Finishing the last round leaves the index one past the end: with five rounds, a stored 5
    // starts again at 0.
    if (round < 0 || round >= static_cast<int>(Rounds.size())) round = 0;
    StartRoutine(StartNewRound());
}

// The index must be within Rounds. After the last round it is not, and State then keeps the
// physics step from coming here.
DojoRound& GameZoneDojo::CurrentRound() { return Rounds[Game::Instance->CurrentSurvivalRound]; }

void GameZoneDojo::PhysicsUpdate() {
    if (State != E_State::E_ROUND_IN_PROGRESS) return;
    CurrentRound().Update();
    RemoveOneDeadEnemy();
    if (CurrentRound().RoundState() != DojoRound::E_RoundState::E_FINISHED) return;
    // Set before the routine starts, so the next physics step returns early and cannot start a
    // second closing.
    State = E_State::E_ROUND_DONE;
    StartRoutine(RoundFinished());
}

// The player is held again at each step: the mission's start releases him in the middle of the first opening.
Routine GameZoneDojo::StartNewRound() {
    HoldPlayer(true);
    State = E_State::E_WAITING_FOR_ROUND_START;
    GuiManager::Instance->ShowMessage(Message::E_NONE);
    co_await WaitForSeconds(0.1f);
    GuiManager::Instance->FadeOut();
    HoldPlayer(true);
    co_await WaitForSeconds(1.2f);
    HoldPlayer(true);
    // The teleport falls between the fade-out and the fade-in, which hides the jump.
    Player::Instance->Owner->Teleport(PlayerSpawn->GetTransform());
    GuiManager::Instance->FadeIn();
    co_await WaitForSeconds(1.5f);
    Announce(Message::E_DOJO_START, AudioDojoStart);
    co_await WaitForSeconds(1.5f);
    HoldPlayer(false);
    CurrentRound().Activate();
    GuiManager::Instance->ShowMessage(Message::E_NONE);
}

Routine GameZoneDojo::RoundFinished() {
    // The index moves on before the save, so a resumed run begins with the next round. With five
    // rounds, finishing index 4 makes it 5 and ends the dojo.
    if (++Game::Instance->CurrentSurvivalRound == static_cast<int>(Rounds.size())) co_return EndOfDojo();
    // The run of a fallen player is over: a save now would offer it for resuming.
    if (!Player::Instance->Owner->IsAlive()) co_return;
    Game::Instance->Save_Save();
    Game::Instance->SaveStatistics();
    co_await WaitForSeconds(3);
    HoldPlayer(true);
    Announce(Message::E_AREA_CLEAR, AudioDojoEnd);
    Player::Instance->HealToFullHealth();
    co_await WaitForSeconds(2);
    StartRoutine(StartNewRound());
}

void GameZoneDojo::EndOfDojo() {
    State = E_State::E_FINISHED;
    Mission::Instance->EndOfMission(true);
}

// Spawn dereferences this, so the parent object must carry a GameZone.
void SpawnDojo::OnCreate() { MyGameZone = Object().Parent()->Get<GameZone>(); }

void SpawnDojo::Spawn(const Round& round) { StartSpawning(*this, *MyGameZone, round.SpawnRounds); }

}  // namespace lanternfall
