// Everything that `Game` keeps in the preferences. The player can edit that file, so each value is brought into
// its range as it is read.

#include <algorithm>

#include "game/game.h"
#include "game/mission.h"
#include "game/save_keys.h"
#include "gui/gui_manager.h"
#include "overlay/achievements.h"
#include "platform/log.h"
#include "platform/scene/scenes.h"
#include "platform/screen.h"

namespace lanternfall {
namespace {

// The slot's text for "nothing saved": Save_Load falls back to it when the key is absent, and
// Save_Clear writes it.
constexpr std::string_view kNoLevel = "level01";
// The trailing space is part of the key. These keys carry no game type, so the best levels are
// shared by all slots.
constexpr std::string_view kBestHealthKey = "Health ";
constexpr std::string_view kBestSwordKey = "Sword ";
constexpr std::string_view kMissionsKey = "MissionsUnlocked";
constexpr std::string_view kDeathsSuffix = "NumberOfDeath";
// Combos count from 0, so combo 2 at its top level unlocks achievement 5.
constexpr int kFirstComboAchievement = 3;
/// The score screen multiplies and adds the statistics; this leaves it room.
constexpr int kMaxStatistic = 999'999;

// Pairs a key suffix with the field it fills, so that saving, loading and clearing can all loop
// over one table and stay in step.
struct Statistic {
    std::string_view Suffix;
    int Game::*Field;
};

// A new counter listed here is saved, loaded and cleared with the others. Deaths are handled
// apart, because they are loaded through SetNumberOfDeath and not into a field.
constexpr Statistic kStatistics[] = {
    {"NumberOfInjuries", &Game::NumberOfInjuries},
    {"NumberOfBlockedHits", &Game::NumberOfBlockedHits},
    {"Score", &Game::Score},
    {"NumberOfKnockdowns", &Game::NumberOfKnockdowns},
    {"NumberOfCriticals", &Game::NumberOfCriticals},
    {"NumberOfBreakBlocks", &Game::NumberOfBreakBlocks},
    {"NumberOfBarrels", &Game::NumberOfBarrels},
};

// The space sets this apart from the slot's own combo keys: "Combo 0" is the best level ever
// reached, "SurvivalCombo0" the level owned in that slot.
std::string BestComboKey(int index) { return "Combo " + std::to_string(index); }

template <class Enum>
void Store(std::string_view key, Enum value) {
    Preferences::SetInt(key, static_cast<int>(value));
}

// Writes only a larger value, so a record never goes down. An absent key counts as the fallback:
// with 1, storing level 1 writes nothing and level 2 is written.
template <class Value>
void Raise(std::string_view key, Value value, int fallback) {
    if (Preferences::GetInt(key, fallback) < static_cast<int>(value)) Store(key, value);
}

/// A stored upgrade level: 0 when absent, else the nearest valid one.
template <class Level>
Level StoredLevel(std::string_view key) {
    const int stored = Preferences::GetInt(key);
    return stored == 0 ? Level{} : Effective(static_cast<Level>(stored));
}

// A negative number, which only an edited or damaged file should hold, reads as 0.
int StoredCount(std::string_view key) { return std::max(0, Preferences::GetInt(key)); }
int StoredStatistic(std::string_view key) { return std::min(StoredCount(key), kMaxStatistic); }

// Keeps an offset within one screen size either way: on a screen 1000 pixels wide, 2500 becomes
// 1000 and -2500 becomes -1000.
float StoredPixels(std::string_view key, int screenSize) {
    const auto limit = static_cast<float>(screenSize);
    return std::clamp(Preferences::GetFloat(key), -limit, limit);
}

}  // namespace

// The names must follow the order of E_GameType, since its value is the index. They are also the
// first part of every slot key, so changing one cuts players off from their saves.
std::string_view NameOf(E_GameType type) {
    constexpr std::string_view kNames[] = {"SinglePlayer",      "ChapterOnly", "Survival",
                                           "FirstTimeTutorial", "Tutorial",    "SaleScreen"};
    return kNames[static_cast<int>(type)];
}

// Overwrites the slot of the current game type. Without a mission, as in a scene that is no level,
// the zone is stored as 0.
void Game::Save_Save() {
    const SlotKeys slot(gameType_);
    Preferences::SetInt(slot.SaveExist(), 1);
    Preferences::SetString(slot.Level(), Scenes::ActiveName());
    Preferences::SetInt(slot.GameZone(), Mission::Instance ? Mission::Instance->GameZoneIndex() : 0);
    Preferences::SetInt(slot.SurvivalRound(), CurrentSurvivalRound);
    Store(slot.Difficulty(), GameDifficulty);
    SavePossessions();
    if (GuiManager::Instance) GuiManager::Instance->ShowSaveProgress();
}

void Game::Save_Load() {
    const SlotKeys slot(gameType_);
    CurrentLevel = Preferences::GetString(slot.Level(), kNoLevel);
    CurrentGameZone = StoredCount(slot.GameZone());
    CurrentSurvivalRound = StoredCount(slot.SurvivalRound());
    // Values above Hard come back as Hard and negative ones as 0, so the result stays within the
    // two ends.
    GameDifficulty =
        std::min(static_cast<E_GameDifficulty>(StoredCount(slot.Difficulty())), E_GameDifficulty::Hard);
    LoadPossessions();
}

// Ends the run but keeps money, upgrades and difficulty, which stay in the slot for the next
// start.
void Game::Save_Clear() {
    const SlotKeys slot(gameType_);
    Preferences::SetInt(slot.SaveExist(), 0);
    Preferences::SetString(slot.Level(), kNoLevel);
    Preferences::SetInt(slot.GameZone(), 0);
    Preferences::SetInt(slot.SurvivalRound(), 0);
}

// Only SinglePlayer has its scene checked as well; for the other types the flag alone decides.
bool Game::IsResumePossible(E_GameType gameType) const {
    const bool saved = Preferences::GetInt(SlotKeys(gameType).SaveExist()) == 1;
    return saved && (gameType != E_GameType::SinglePlayer || SlotHoldsAStoryScene());
}

// Any other scene leads nowhere in a story: the arena and the test scenes never go on to the next chapter, and
// one of them quits the game.
bool Game::SlotHoldsAStoryScene() const {
    // Scenes are compared by index, not by name. The test for a negative index comes first,
    // because two names without a scene would otherwise count as equal.
    const int saved = Scenes::IndexOf(Preferences::GetString(SlotKeys(E_GameType::SinglePlayer).Level()));
    const auto isSaved = [saved](std::string_view scene) { return Scenes::IndexOf(scene) == saved; };
    return saved >= 0 &&
           (isSaved(kTutorialScene) || std::any_of(kChapterScenes.begin(), kChapterScenes.end(), isSaved) ||
            std::any_of(kStoryComics.begin(), kStoryComics.end(), isSaved));
}

// Every level's overlay starts with this, so whatever a start wants the player to own must be in the slot
// first.
void Game::LoadPossessions() {
    const SlotKeys slot(gameType_);
    SwordLevel = StoredLevel<E_SwordLevel>(slot.Sword());
    HealthLevel = StoredLevel<E_HealthLevel>(slot.Health());
    for (int i = 0; i < kComboCount; ++i) ComboLevel[i] = StoredLevel<E_ComboLevel>(slot.Combo(i));
    SetMoney(StoredCount(slot.Money()));
}

// Writes the same keys that LoadPossessions reads; a possession added to one must be added to the
// other. It leaves SaveExist alone, so it does not make a slot resumable.
void Game::SavePossessions() const {
    const SlotKeys slot(gameType_);
    Preferences::SetInt(slot.Money(), money_);
    Store(slot.Sword(), SwordLevel);
    Store(slot.Health(), HealthLevel);
    for (int i = 0; i < kComboCount; ++i) Store(slot.Combo(i), ComboLevel[i]);
}

// Each upgrade becomes the higher of the owned and the best unlocked level, so nothing is ever
// lowered. Saving at once matters, because the next LoadPossessions would bring the old levels
// back.
void Game::TakeBestLevels() {
    SwordLevel = std::max(SwordLevel, GetUnlockedSword());
    HealthLevel = std::max(HealthLevel, GetUnlockedHealth());
    for (int i = 0; i < kComboCount; ++i) ComboLevel[i] = std::max(ComboLevel[i], GetUnlockedCombo(i));
    SavePossessions();
}

// Does nothing outside the chapter scenes, and nothing for a chapter already marked as completed,
// so a replay does not write the money here again.
void Game::RecordCompletedChapter() const {
    const auto scene = std::find(kChapterScenes.begin(), kChapterScenes.end(), Scenes::ActiveName());
    if (scene == kChapterScenes.end()) return;
    // Counted from 1, the number of this chapter is also the index, counted from 0, of the next.
    // Finishing the second scene gives 2: "lev2" is set and index 2, the third scene, is unlocked.
    const int number = static_cast<int>(scene - kChapterScenes.begin()) + 1;
    const std::string completedKey = CompletedChapterKey(number);
    if (Preferences::GetInt(completedKey) != 0) return;
    Log::Info(*scene);
    Preferences::SetInt(completedKey, 1);
    Preferences::SetInt(SlotKeys(gameType_).Money(), money_);
    // After the last chapter the number would point past the end of the list, so nothing is
    // unlocked.
    if (*scene != kChapterScenes.back()) Raise(kUnlockedChapterKey, number, 0);
}

void Game::SaveStatistics() const {
    const SlotKeys slot(gameType_);
    for (const Statistic& statistic : kStatistics) Store(slot.Key(statistic.Suffix), this->*statistic.Field);
    Store(slot.Key(kDeathsSuffix), numberOfDeath_);
}

void Game::LoadStatistics() {
    Log::Info("LoadStatistics");
    const SlotKeys slot(gameType_);
    for (const Statistic& statistic : kStatistics) {
        this->*statistic.Field = StoredStatistic(slot.Key(statistic.Suffix));
    }
    SetNumberOfDeath(StoredStatistic(slot.Key(kDeathsSuffix)));
}

// Zeros go to the slot first and are then loaded, which resets the fields in memory by the same
// path as any other load.
void Game::ClearStatistics() {
    const SlotKeys slot(gameType_);
    for (const Statistic& statistic : kStatistics) Store(slot.Key(statistic.Suffix), 0);
    Store(slot.Key(kDeathsSuffix), 0);
    LoadStatistics();
}

// The achievement is requested at each call with level Three, even when the record already stands
// and Raise writes nothing.
void Game::UnlockCombo(int comboIndex, E_ComboLevel comboLevel) {
    Raise(BestComboKey(comboIndex), comboLevel, 1);
    if (comboLevel == E_ComboLevel::Three) Achievements::UnlockAchievement(kFirstComboAchievement + comboIndex);
}

void Game::UnlockHealth(E_HealthLevel level) { Raise(kBestHealthKey, level, 1); }
void Game::UnlockSword(E_SwordLevel level) { Raise(kBestSwordKey, level, 1); }
void Game::UnlockMission(int count) { Raise(kMissionsKey, count, 0); }

E_ComboLevel Game::GetUnlockedCombo(int comboIndex) const {
    return Effective(StoredLevel<E_ComboLevel>(BestComboKey(comboIndex)));
}
E_HealthLevel Game::GetUnlockedHealth() const { return Effective(StoredLevel<E_HealthLevel>(kBestHealthKey)); }
E_SwordLevel Game::GetUnlockedSword() const { return Effective(StoredLevel<E_SwordLevel>(kBestSwordKey)); }
// Only the lower end is limited here; a caller that uses the count as an index must check the
// upper end.
int Game::GetUnlockedMission() const { return StoredCount(kMissionsKey); }

// The offsets belong to the device and not to a slot: their keys have no game type, and the limits
// follow the current screen.
void Game::LoadControls() {
    ControlsButtonOffset = {StoredPixels("ControlsButtonOffsetX", Screen::Width()),
                            StoredPixels("ControlsButtonOffsetY", Screen::Height())};
    ControlsJoystickOffset = {StoredPixels("ControlsJoystickOffsetX", Screen::Width()),
                              StoredPixels("ControlsJoystickOffsetY", Screen::Height())};
}

void Game::SaveControls() const {
    Preferences::SetFloat("ControlsButtonOffsetX", ControlsButtonOffset.x);
    Preferences::SetFloat("ControlsButtonOffsetY", ControlsButtonOffset.y);
    Preferences::SetFloat("ControlsJoystickOffsetX", ControlsJoystickOffset.x);
    Preferences::SetFloat("ControlsJoystickOffsetY", ControlsJoystickOffset.y);
}

// Resets the offsets in memory only. The stored ones return with the next LoadControls unless
// SaveControls runs first.
void Game::CleatControls() { ControlsButtonOffset = ControlsJoystickOffset = {}; }

}  // namespace lanternfall
