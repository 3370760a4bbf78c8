/*
 * Starts, resumes and leaves the game's modes, and keeps money, hits and deaths while scenes come
 * and go. A mode with a saved slot starts in a fixed order: drop the old scene's instances, set
 * gameType_, which picks the slot, clear or load that slot, and load the scene last. The setters
 * for money and hits tell the GUI where one exists, so after ClearInstances they change just the
 * stored values.
 */
#include "game/game.h"

#include <algorithm>

#include "combatants/camera_behaviour.h"
#include "combatants/combat_effects_manager.h"
#include "combatants/component_player.h"
#include "combatants/projectile_manager.h"
#include "combatants/sprite_effects_manager.h"
#include "game/mission.h"
#include "game/save_keys.h"
#include "game/sound_data_manager.h"
#include "gui/gui_manager.h"
#include "gui/layout/controls_layout.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/scene/scenes.h"

namespace lanternfall {
namespace {

constexpr float kHitSeriesSeconds = 3;
constexpr std::string_view kArenaScene = "dojo";

Vector2 Corner(const Rect& area) { return {area.x, area.y}; }

}  // namespace

void Game::OnCreate() {
    if (Instance) return Destroy();
    Instance = this;
    Object().KeepAcrossScenes();
    LoadControls();
    // The corners are kept without the player's offsets, which the getters add at each call, so a
    // changed offset takes effect without reading the areas again.
    buttonXPositon_ = Corner(GuiButtonX::Instance().Area());
    buttonOPositon_ = Corner(GuiButtonY::Instance().Area());
    buttonRPositon_ = Corner(GuiButtonRoll::Instance().Area());
    joystickPositon_ = Corner(GuiJoystick::Instance().Area());
    joystickHatPositon_ = Corner(GuiJoystickHat::Area());
}

void Game::PhysicsUpdate() {
    if (hits_ > 0 && TimeToClearHits < Time::SinceLevelLoad()) SetHits(0);
}

void Game::SetMoney(int money) {
    const int before = std::exchange(money_, money);
    if (GuiManager::Instance) GuiManager::Instance->SetMoney(before, money);
}

void Game::SetHits(int hits) {
    hits_ = hits;
    TimeToClearHits = Time::SinceLevelLoad() + kHitSeriesSeconds;
    if (GameState == E_GameState::Game && GuiManager::Instance) GuiManager::Instance->SetHitsCount(hits);
}

void Game::SetNumberOfDeath(int deaths) {
    numberOfDeath_ = deaths;
    if (GameState == E_GameState::Game) Preferences::SetInt("NumberOfDeath", deaths);
}

bool Game::FirstTimePlayer() const { return Preferences::GetInt(kFirstTimeKey) == 0; }

void Game::SetGameCenter(bool supported, bool logged) {
    GameCenterSupported = supported;
    GameCenterPlayerIsLogged = logged;
}

void Game::ClearInstances() {
    Player::Instance = nullptr;
    GuiManager::Instance = nullptr;
    SpriteEffectsManager::Instance = nullptr;
    CameraBehaviour::Instance = nullptr;
    CombatEffectsManager::Instance = nullptr;
    SoundDataManager::Instance = nullptr;
    ProjectileManager::Instance = nullptr;
    Mission::Instance = nullptr;
}

// The type has to be set before Save_Clear and Save_Load, which work on the slot it chooses;
// otherwise the previous mode's slot would be cleared. StartNewGame and StartSurvivalMode set
// their difficulty afterwards, so that the load cannot replace it.
void Game::OpenEmptySlot(E_GameType type) {
    ClearInstances();
    gameType_ = type;
    Save_Clear();
    Save_Load();
    ClearStatistics();
}

void Game::EnterLevel(std::string_view scene) {
    CurrentLevel = scene;
    Scenes::Load(CurrentLevel);
}

void Game::StartNewGame(E_GameDifficulty difficulty) {
    OpenEmptySlot(E_GameType::SinglePlayer);
    GameDifficulty = difficulty;
    SetMoney(0);
    // Saved while the type is still SinglePlayer, so the emptied purse lands in the story's slot
    // even when the first-time tutorial comes next.
    SavePossessions();
    if (FirstTimePlayer()) {
        gameType_ = E_GameType::FirstTimeTutorial;
        Preferences::SetInt(kFirstTimeKey, 1);
    }
    EnterLevel(kTutorialScene);
}

void Game::ResumeSinglePlayer() {
    if (!SlotHoldsAStoryScene()) return Log::Warning("the saved story names no scene of the story");
    ClearInstances();
    gameType_ = E_GameType::SinglePlayer;
    Save_Load();
    LoadStatistics();
    Scenes::Load(CurrentLevel);
}

void Game::StartChapterMode(int index) {
    if (index < 0 || index >= static_cast<int>(kChapterScenes.size())) {
        return Log::Error("there is no chapter with the index " + std::to_string(index));
    }
    OpenEmptySlot(E_GameType::ChapterOnly);
    Log::Info("difficulty " + std::to_string(static_cast<int>(GameDifficulty)));
    TakeBestLevels();
    EnterLevel(kChapterScenes[index]);
}

void Game::StartSurvivalMode() {
    OpenEmptySlot(E_GameType::Survival);
    GameDifficulty = E_GameDifficulty::Hard;
    TakeBestLevels();
    EnterLevel(kArenaScene);
}

// Unlike a fresh start, this neither clears the slot nor takes the best levels, and it loads the
// statistics instead of clearing them, so the run goes on as it was saved.
void Game::ResumeSurvivalMode() {
    ClearInstances();
    gameType_ = E_GameType::Survival;
    Save_Load();
    LoadStatistics();
    GameDifficulty = E_GameDifficulty::Hard;
    EnterLevel(kArenaScene);
}

void Game::StartTutorial() {
    ClearInstances();
    // With this key at 1, a later StartNewGame goes straight into SinglePlayer.
    Preferences::SetInt(kFirstTimeKey, 1);
    GameState = E_GameState::Tutorial;
    gameType_ = E_GameType::Tutorial;
    CurrentGameZone = 0;
    // The score screen would otherwise add the level played before to the lifetime totals a second time.
    ClearStatistics();
    EnterLevel(kTutorialScene);
}

void Game::LoadNextLevel(std::string_view nextLevel, int currentZone) {
    CurrentGameZone = currentZone;
    ClearInstances();
    ClearStatistics();
    SavePossessions();
    Resources::UnloadUnused();
    EnterLevel(nextLevel);
}

void Game::LoadMainMenu() {
    ClearInstances();
    if (GameState == E_GameState::MainMenu) return;
    Time::SetScale(1);
    // The GUI instance is already null here, so no counter on screen moves. Nothing is saved
    // either: the slot keeps its money.
    SetMoney(0);
    Scenes::Load("MainMenu");
}

void Game::LoadScoreScreen() {
    RecordCompletedChapter();
    ClearInstances();
    Scenes::Load("ScoreScreen");
}

}  // namespace lanternfall
