/*
 * Ends the level when the player enters the exit: it unlocks the mission, holds the player and,
 * after a wait, opens the score screen.
 */
#include "game/load_next_level.h"

#include "combatants/component_player.h"
#include "core/agent.h"
#include "game/game.h"
#include "game/mission.h"
#include "platform/log.h"
#include "platform/scene/scenes.h"

namespace lanternfall {

void LoadNextLevel::OnTriggerEnter(Collider& other) {
    if (!Player::Is(other)) return;
    Game::Instance->UnlockMission(Scenes::ActiveIndex());
    Player::Instance->Owner->BlackBoard.SetStop(true);
    StartRoutine(Load());
}

Routine LoadNextLevel::Load() {
    Game& game = *Game::Instance;
    Mission::Instance->EndOfMission(true);
    // Other game types keep their save at this point, even on the last mission.
    if (LastMission && game.GameType() == E_GameType::SinglePlayer) game.Save_Clear();
    co_await WaitForSeconds(4);
    game.NextLevelToLoad = NextLevel;
    game.LoadScoreScreen();
}

void ClearAndLoadNextLevel::Start() {
    Log::Info("start uclear and load");
    Log::Info("load next level");
}

}  // namespace lanternfall
