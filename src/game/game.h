#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/game_enums.h"
#include "platform/math/vector.h"
#include "platform/scene/behaviour.h"

namespace lanternfall {

/// What outlives the scenes: the mode, money, upgrades, statistics, the saved game and the scene changes.
/// Every scene may hold one; the first stays and the later ones remove themselves.
class Game : public Behaviour {
public:
    static inline Handle<Game> Instance;

    static constexpr std::array<std::string_view, 14> kChapterScenes = {
        "level0",    "level00",   "level000",  "level01b1", "level01b2", "level01b3", "level02a1",
        "level02a2", "level02a3", "level02a4", "level03a1", "level03a2", "level03a3", "level03a4"};
    /// Where a story begins; it goes on through the chapters and the comics between them.
    static constexpr std::string_view kTutorialScene = "tutorial";
    /// In the order of the story. Each but the first unlocks an achievement when it is reached.
    static constexpr std::array<std::string_view, 8> kStoryComics = {
        "Comics01", "Comics02", "Comics03", "Comics04", "Comics05", "Comics06", "Comics07", "Comics08"};

    // Indexed by the present level, so each gives the price of the next one.
    static constexpr std::array PriceHealth = {E_HealtLevelPrice::One, E_HealtLevelPrice::Two,
                                               E_HealtLevelPrice::Three};
    static constexpr std::array PriceSword = {E_SwordLevelPrice::One, E_SwordLevelPrice::Two,
                                              E_SwordLevelPrice::Three, E_SwordLevelPrice::Four,
                                              E_SwordLevelPrice::Five};
    static constexpr std::array PriceCombo = {E_ComboLevelPrice::One, E_ComboLevelPrice::Two,
                                              E_ComboLevelPrice::Three};

    std::string CurrentLevel;
    int CurrentGameZone = 0;
    int CurrentSurvivalRound = 0;
    /// Where the score screen goes on to.
    std::string NextLevelToLoad;
    E_GameState GameState = E_GameState::Game;
    E_GameDifficulty GameDifficulty = E_GameDifficulty::Normal;

    // These are 0 for a slot that holds none: compare `Effective(level)`.
    std::array<E_ComboLevel, kComboCount> ComboLevel = {E_ComboLevel::One, E_ComboLevel::One,
                                                        E_ComboLevel::One, E_ComboLevel::One,
                                                        E_ComboLevel::One, E_ComboLevel::One};
    E_SwordLevel SwordLevel = E_SwordLevel::One;
    E_HealthLevel HealthLevel = E_HealthLevel::One;

    // The statistics of the level. Loading caps them far below the limit of `int`, so they can simply be
    // raised.
    int Score = 0;
    int NumberOfInjuries = 0;
    int NumberOfBlockedHits = 0;
    int NumberOfKnockdowns = 0;
    int NumberOfCriticals = 0;
    int NumberOfBreakBlocks = 0;
    int NumberOfBarrels = 0;

    /// In pixels.
    Vector2 ControlsButtonOffset;
    Vector2 ControlsJoystickOffset;

    bool GameCenterSupported = true;
    bool GameCenterPlayerIsLogged = false;

    void OnCreate() override;
    void PhysicsUpdate() override;

    E_GameType GameType() const { return gameType_; }
    /// Loads nothing: it only chooses the slot that later saves and loads work on.
    void SetGameType(E_GameType type) { gameType_ = type; }
    int Money() const { return money_; }
    void SetMoney(int money);
    int Hits() const { return hits_; }
    void SetHits(int hits);
    int NumberOfDeath() const { return numberOfDeath_; }
    void SetNumberOfDeath(int deaths);
    bool FirstTimePlayer() const;

    // The lower left corners of the controls, in pixels, with the player's offsets.
    Vector2 ButtonXPositon() const { return buttonXPositon_ + ControlsButtonOffset; }
    Vector2 ButtonOPositon() const { return buttonOPositon_ + ControlsButtonOffset; }
    Vector2 ButtonRPositon() const { return buttonRPositon_ + ControlsButtonOffset; }
    Vector2 JoystickPositon() const { return joystickPositon_ + ControlsJoystickOffset; }
    Vector2 JoystickHatPositon() const { return joystickHatPositon_ + ControlsJoystickOffset; }
    void LoadControls();
    void SaveControls() const;
    void CleatControls();

    bool HealthLevelMaxed() const;
    bool SwordLevelMaxed() const;
    bool ComboLevelMaxed(int index) const;
    // The price of the next level; 0 at the top.
    int NextHealthPrice() const;
    int NextSwordPrice() const;
    int NextComboPrice(int index) const;
    bool CouldBuyHealthLevel() const;
    bool CouldBuySwordLevel() const;
    bool CouldBuyComboLevel(int index) const;
    // Each does nothing at the top level or without the money.
    void BuyHealthLevel();
    void BuySwordLevel();
    void BuyComboLevel(int index);

    // The best levels ever bought in the story; chapters and the arena start from them.
    void UnlockCombo(int comboIndex, E_ComboLevel comboLevel);
    void UnlockHealth(E_HealthLevel level);
    void UnlockSword(E_SwordLevel level);
    void UnlockMission(int count);
    E_ComboLevel GetUnlockedCombo(int comboIndex) const;
    E_HealthLevel GetUnlockedHealth() const;
    E_SwordLevel GetUnlockedSword() const;
    int GetUnlockedMission() const;

    void Save_Save();
    void Save_Load();
    /// Forgets the place; difficulty, money and levels stay in the slot.
    void Save_Clear();
    /// Only the slot's levels and money.
    void LoadPossessions();
    /// For the story, also that its slot names a scene of the story: a resume enters no other.
    bool IsResumePossible(E_GameType gameType) const;
    void SaveStatistics() const;
    void LoadStatistics();
    void ClearStatistics();

    void StartNewGame(E_GameDifficulty difficulty);
    /// A slot that names a scene outside the story is logged and changes nothing.
    void ResumeSinglePlayer();
    /// An index that is no chapter's is logged and changes nothing.
    void StartChapterMode(int index);
    void StartSurvivalMode();
    void ResumeSurvivalMode();
    void StartTutorial();
    void LoadNextLevel(std::string_view nextLevel, int currentZone);
    void LoadScoreScreen();
    void LoadMainMenu();
    void ClearInstances();

    static bool IsLowEndHardware() { return false; }
    void WriteScore() {}
    void GameCenterPlayerLog() { SetGameCenter(true, true); }
    void GameCenterNotSupported() { SetGameCenter(false, false); }
    void GameCenterPlayerFailedToLog(std::string_view /*error*/) { SetGameCenter(true, false); }
    void GameCenterPlayerLogOut() { SetGameCenter(true, false); }
    bool IsGameCenterPlayerLogged() const { return GameCenterPlayerIsLogged; }

private:
    void SetGameCenter(bool supported, bool logged);
    /// Whether the story's slot names the tutorial, a chapter or a comic between them.
    bool SlotHoldsAStoryScene() const;
    void SavePossessions() const;
    void TakeBestLevels();
    void RecordCompletedChapter() const;
    void OpenEmptySlot(E_GameType type);
    void EnterLevel(std::string_view scene);

    E_GameType gameType_ = E_GameType::ChapterOnly;
    int money_ = 3000;
    int hits_ = 90000;
    float TimeToClearHits = 0;
    int numberOfDeath_ = 0;
    Vector2 buttonXPositon_;
    Vector2 buttonOPositon_;
    Vector2 buttonRPositon_;
    Vector2 joystickPositon_;
    Vector2 joystickHatPositon_;
};

}  // namespace lanternfall
