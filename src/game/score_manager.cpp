/*
 * Builds the score screen once, then waits for a touch. Start scales the level's score by
 * difficulty, lays out one row per statistic, sums the points into the final score and adds the
 * raw counts to the lifetime totals. Rows is the single source for both the table and the totals,
 * and ShowNumbers does all the drawing of digits. From then on Update only watches the continue
 * button, and Continue starts the routine that fades out and leaves.
 */
#include "game/score_manager.h"

#include <limits>

#include "game/game.h"
#include "game/save_keys.h"
#include "gui/layout/score_layout.h"
#include "gui/main_menu.h"
#include "gui/sprites/sprite_ui.h"
#include "overlay/open_feint_facade.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/random.h"
#include "platform/ui/canvas.h"

namespace lanternfall {
namespace {

// The minus sign sits in the cell right after the ten digits.
constexpr int kMinusCell = 10;
// Each width goes with the limit passed to ShowNumbers: 3 digits with 999, 4 with 9999, 5 with
// 99999. Change them together.
constexpr int kCountDigits = 3;
constexpr int kPointDigits = 4;
constexpr int kScoreDigits = 5;

// Counts come from the saved game, so sums and products are made wide and narrowed here.
int Narrow(std::int64_t value) {
    // The lower limit is -2147483647 and not the smallest int, which std::abs in ShowNumbers could
    // not negate.
    return static_cast<int>(
        std::clamp<std::int64_t>(value, -std::numeric_limits<int>::max(), std::numeric_limits<int>::max()));
}

// Multiplies before dividing, and the division drops the fraction: 101 gives 75 on Easy and 151 on
// Hard.
int ScaledByDifficulty(int score, E_GameDifficulty difficulty) {
    if (difficulty == E_GameDifficulty::Easy) return Narrow(std::int64_t{score} * 3 / 4);
    if (difficulty == E_GameDifficulty::Hard) return Narrow(std::int64_t{score} * 3 / 2);
    return score;
}

Rect OnLine(Rect column, int line) {
    column.y -= static_cast<float>(line * GuiScoreTable::RowHeight());
    return column;
}

void SubmitArenaScore(int score) {
    if (Game::Instance->GameType() != E_GameType::Survival || score < 1 || !MainMenu::openFeint) return;
    MainMenu::openFeint->SubmitScore(Application::Setting("survivalLeaderboard"), score);
}

}  // namespace

/// One statistic in the table.
struct ScoreManager::Row {
    int Line;
    int Count;
    int PointsEach;
    // References to the manager's own members, so that AddRow can fill them through a temporary
    // row.
    GuiNumbers& CountDigits;
    GuiNumbers& PointDigits;
    std::string_view LifetimeKey;

    std::int64_t Points() const { return std::int64_t{Count} * PointsEach; }
};

std::vector<ScoreManager::Row> ScoreManager::Rows() {
    const Game& game = *Game::Instance;
    return {{2, game.NumberOfCriticals, CritPoint, CritCount, CritScore, "uniqueSkillCount"},
            {3, game.NumberOfKnockdowns, KnockdownPoint, KnockCount, KnockScore, "koCount"},
            {4, game.NumberOfBreakBlocks, BreakBlockPoint, BreakBlockCount, BreakBlockScore, "breakBlockCount"},
            {6, game.NumberOfBlockedHits, BlockedPoint, BlockedCount, BlockedScore, "blockedHits"},
            {7, game.NumberOfInjuries, InjuryPoint, InjuryCount, InjuryScore, "injuries"},
            {8, game.NumberOfDeath(), DeathPoint, DeathCount, DeathScore, "death"}};
}

void ScoreManager::OnCreate() { Audio = Object().Get<AudioSource>(); }

void ScoreManager::Start() {
    Game& game = *Game::Instance;
    // Changes the game's own score, so it must run once only and before AddTable, which shows and
    // sums the scaled value.
    game.Score = ScaledByDifficulty(game.Score, game.GameDifficulty);
    GuiScore::Instance().AddTo(*DefaultSpriteUI);
    GuiScoreContinue::Instance().AddTo(*DefaultSpriteUI);
    const int finalScore = AddTable();
    AddFadeQuad(*DefaultSpriteUI, GuiScoreBlack::Cell);
    GuiScoreLoading::Instance().AddTo(*DefaultSpriteUI)->SetHidden(true);
    FadeIn();

    // Totals grow by the counts, not the points, and stick at the limit of int instead of wrapping
    // round.
    for (const Row& row : Rows())
        Preferences::SetInt(row.LifetimeKey, SaturatingAdd(Preferences::GetInt(row.LifetimeKey), row.Count));
    SubmitArenaScore(finalScore);
    if (totalscrre) totalscrre->Text = std::to_string(finalScore);
}

int ScoreManager::AddTable() {
    Kills = GuiNumbers(*DefaultSpriteUI, GuiScoreNumbers::Cell, GuiScoreTable::ScoreArea(), kScoreDigits);
    ShowNumbers(Kills, Game::Instance->Score, 99999);
    std::int64_t sum = Game::Instance->Score;
    for (const Row& row : Rows()) {
        AddRow(row);
        sum += row.Points();
    }
    // Penalties cannot push the result below zero: a score of 100 with one death is 100 - 250 =
    // -150 and ends as 0.
    const int finalScore = std::max(Narrow(sum), 0);
    FinalScore =
        GuiNumbers(*DefaultSpriteUI, GuiScoreNumbersFinal::Cell, GuiScoreTable::FinalArea(), kScoreDigits);
    ShowNumbers(FinalScore, finalScore, 99999);
    return finalScore;
}

void ScoreManager::AddRow(const Row& row) {
    SpriteUI& batch = *DefaultSpriteUI;
    row.CountDigits =
        GuiNumbers(batch, GuiScoreNumbers::Cell, OnLine(GuiScoreTable::CountArea(), row.Line), kCountDigits);
    ShowNumbers(row.CountDigits, row.Count, 999);

    const Rect units = OnLine(GuiScoreTable::ScoreArea(), row.Line);
    row.PointDigits = GuiNumbers(batch, GuiScoreNumbers::Cell, units, kPointDigits);
    // The sign must exist, with its starting position noted, before ShowNumbers runs, since that
    // is what hides or moves it.
    if (row.PointsEach < 0) {
        row.PointDigits.Minus = batch.AddElement(units, row.PointDigits.CellOf(kMinusCell));
        row.PointDigits.MinusLeftScreen = static_cast<int>(units.x);
        row.PointDigits.MinusBottomScreen = static_cast<int>(units.y);
    }
    ShowNumbers(row.PointDigits, Narrow(row.Points()), 9999);
}

// Fills the sprites from the lowest digit up. For 305 they get 5, 0 and 3, and the rest are
// hidden; for 0 the first still shows a 0, because no digit has been drawn yet.
void ScoreManager::ShowNumbers(GuiNumbers& numbers, int number, int max) {
    int rest = std::min(std::abs(Narrow(number)), max);
    int digits = 0;
    for (Sprite* sprite : numbers.Sprites) {
        if (!sprite) continue;
        sprite->SetHidden(rest == 0 && digits > 0);
        if (sprite->hidden()) continue;
        DefaultSpriteUI->SetCell(sprite, numbers.CellOf(rest % 10));
        rest /= 10;
        ++digits;
    }
    if (numbers.Minus) PlaceMinus(numbers, number < 0, digits);
}

// On a wide screen the digits are wider than their cells, and steps of one cell would put the sign on top of
// them.
void ScoreManager::PlaceMinus(GuiNumbers& numbers, bool negative, int digits) {
    numbers.Minus->SetHidden(!negative);
    const float step = std::max(static_cast<float>(numbers.UvWidth), numbers.Minus->width());
    const Vector2 units{static_cast<float>(numbers.MinusLeftScreen),
                        static_cast<float>(numbers.MinusBottomScreen)};
    DefaultSpriteUI->SetSpritePosition(numbers.Minus, units - Vector2{static_cast<float>(digits) * step, 0});
}

void ScoreManager::Update() {
    if (Input::Touches().empty()) return;
    const Touch& touch = Input::Touches().front();
    if (touch.Phase == TouchPhase::Began &&
        Layout::IsWithin(touch.Position, GuiScoreContinue::Instance().Area()))
        Continue();
}

void ScoreManager::Continue() {
    // Touches still arrive during the fade; without this flag a second one would start another
    // load.
    if (std::exchange(leaving_, true)) return;
    PlayButtonSound();
    StartRoutine(LoadNextLevel());
}

Ref<AudioClip> ScoreManager::ControlSound() const { return Random::Pick(ControlSounds); }

void ScoreManager::PlayButtonSound() {
    if (Audio) Audio->PlayOneShot(ControlSound());
}

Routine ScoreManager::LoadNextLevel() {
    FadeOut();
    // Gives the fade a second to cover the screen before the loading sign appears and the scene is
    // replaced.
    co_await WaitForSeconds(1);
    GuiScoreLoading::Instance().Sprite->SetHidden(false);
    Resources::UnloadUnused();
    Game& game = *Game::Instance;
    if (game.GameType() == E_GameType::ChapterOnly || game.GameType() == E_GameType::Survival) {
        game.LoadMainMenu();
    } else {
        game.LoadNextLevel(game.NextLevelToLoad, 0);
    }
}

}  // namespace lanternfall
