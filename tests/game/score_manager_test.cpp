/*
 * Opens the score screen on counts set beforehand in the Game and checks the numbers shown, the
 * lifetime totals stored and the scene that follows. The fixture begins in an empty level. Open
 * then loads a score scene built in code, and the manager has done its sums by the time Open
 * returns, so every count must be set before that call. Results are read back from the sprites
 * themselves, by size and texture position, so the tests see what a player would see.
 */
#include "game/score_manager.h"

#include <limits>

#include "gui/layout/score_layout.h"
#include "gui/main_menu.h"
#include "overlay/open_feint_facade.h"
#include "platform/input/input_queue.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "support/gui_test.h"

namespace lanternfall {
namespace {

using ::testing::ElementsAre;

class ScoreManagerTest : public GuiTest {
public:
    ScoreManagerTest() { BeginRun(); }
    // Registers the menu, which Continue may lead to, and enters a level. Called again after a
    // change of screen size, so that the new run starts on that screen.
    void BeginRun() {
        AddEmptyScene("MainMenu");
        StartScene("Level", [] {});
    }
    // May be called several times in a test. Score then points to the manager of the newest scene.
    void Open() {
        StartScene("ScoreScreen", [this] {
            SpriteUI& batch = AddSpriteUi();
            batch.Object().Add<AudioSource>();
            Score = &batch.Object().Add<ScoreManager>();
            Score->DefaultSpriteUI = &batch;
            Score->ControlSounds = {MakeSound("click")};
            Score->totalscrre = &AddCanvas().Add<CanvasText>();
        });
    }
    /// The number as the mesh shows it.
    static std::string Read(const GuiNumbers& numbers) {
        // Sprites run from the units upwards, so each digit is put in front of the ones before it:
        // 0, 5, 2 reads as 250.
        std::string text;
        for (const Sprite* digit : numbers.Sprites) {
            // A sprite without width is a hidden leading place. For the others, the digit is the
            // texture position less a margin of 2, in units of UvWidth: with a width of 20, x 142
            // gives 7.
            if (PixelsOf(digit).Width > 0)
                text.insert(0, ToText((TexelOf(digit).x - 2) / static_cast<float>(numbers.UvWidth)));
        }
        return numbers.Minus && PixelsOf(numbers.Minus).Width > 0 ? "-" + text : text;
    }
    // The order of the expectations below: three rows that add points, then three that take them
    // away.
    std::vector<std::string> Points() const {
        return {Read(Score->CritScore),    Read(Score->KnockScore),  Read(Score->BreakBlockScore),
                Read(Score->BlockedScore), Read(Score->InjuryScore), Read(Score->DeathScore)};
    }

    ScoreManager* Score = nullptr;
};

TEST_F(ScoreManagerTest, TheTableAndTheLifetimeTotalsAddUpOnEachDifficulty) {
    Game& game = *Game::Instance;
    game.NumberOfCriticals = 2;
    game.NumberOfKnockdowns = 3;
    game.NumberOfBreakBlocks = 10;
    game.NumberOfBlockedHits = 4;
    game.NumberOfInjuries = 5;
    game.SetNumberOfDeath(1);
    // Easy takes 1001 * 0.75 = 750.75 and Hard 1001 * 1.5 = 1501.5, both cut to whole points.
    const std::pair<E_GameDifficulty, int> cases[] = {
        {E_GameDifficulty::Easy, 750}, {E_GameDifficulty::Normal, 1001}, {E_GameDifficulty::Hard, 1501}};
    for (const auto& [difficulty, scaled] : cases) {
        game.GameDifficulty = difficulty;
        // Set again on each pass, because opening the screen writes the scaled score back into the
        // Game.
        game.Score = 1001;
        Open();
        EXPECT_EQ(game.Score, scaled);
        EXPECT_EQ(Read(Score->Kills), std::to_string(scaled));
        EXPECT_EQ(Read(Score->BreakBlockCount), "10");
        EXPECT_THAT(Points(), ElementsAre("50", "150", "100", "-20", "-100", "-250"));
        // The rows add up to 50 + 150 + 100 - 20 - 100 - 250 = -70.
        EXPECT_EQ(Read(Score->FinalScore), std::to_string(scaled - 70));
        EXPECT_EQ(Score->totalscrre->Text, std::to_string(scaled - 70));
    }
    std::vector<int> totals;
    for (const char* key :
         {"uniqueSkillCount", "koCount", "breakBlockCount", "blockedHits", "injuries", "death"})
        totals.push_back(Preferences::GetInt(key));
    // Each of the three openings added the counts once more, so every total is three times its
    // count, as 3 * 2 = 6 for the first.
    EXPECT_THAT(totals, ElementsAre(6, 9, 30, 12, 15, 3));
}

TEST_F(ScoreManagerTest, HugeValuesAreCappedAndNeverWrap) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // One below the limit, so that adding any larger count would overflow.
    Preferences::SetInt("koCount", kMost - 1);
    Game::Instance->GameDifficulty = E_GameDifficulty::Hard;
    Game::Instance->Score = Game::Instance->NumberOfKnockdowns = Game::Instance->NumberOfInjuries = kMost;
    Open();
    EXPECT_EQ(Read(Score->KnockCount), "999");
    EXPECT_THAT(Points(), ElementsAre("0", "9999", "0", "0", "-9999", "0"));
    // The final score has a limit of its own, five digits against four in the rows and three in
    // the counts.
    EXPECT_EQ(Read(Score->FinalScore), "99999");
    EXPECT_EQ(Preferences::GetInt("koCount"), kMost);
}

TEST_F(ScoreManagerTest, TheMinusSignStandsClearOfTheDigitsOnAnyScreen) {
    // The screen width and the distance in pixels expected between the units digit and the sign.
    // The height stays the same, so the row keeps its place.
    for (const auto& [width, distance] : {std::pair{800, 48}, {1920, 93}}) {
        UseScreen(width, 600);
        BeginRun();
        Game::Instance->SetNumberOfDeath(1);
        Open();
        const Rect units = PixelsOf(Score->DeathScore.Sprites[0]);
        EXPECT_EQ(units.y, 411 - 8 * 25);
        EXPECT_TRUE(IsNear(PixelsOf(Score->DeathScore.Minus),
                           {units.x - static_cast<float>(distance), units.y, units.Width, units.Height}));
        // One death costs 250 and nothing was earned, yet the total stops at 0.
        EXPECT_EQ(Read(Score->FinalScore), "0");
    }
}

TEST_F(ScoreManagerTest, ContinueLeadsOnOnceByGameType) {
    AddEmptyScene("Next");
    Game::Instance->NextLevelToLoad = "Next";
    using enum E_GameType;
    for (E_GameType type : {SinglePlayer, ChapterOnly, Survival, Tutorial, FirstTimeTutorial}) {
        Game::Instance->SetGameType(type);
        Open();
        const Vector2 button = GuiScoreContinue::Instance().Center();
        EXPECT_THAT(SoundsOfTap(button), ElementsAre("click"));
        // The first tap has already started the way out, so the second makes no sound and starts
        // nothing.
        EXPECT_THAT(SoundsOfTap(button), ElementsAre());
        RunSeconds(1.1f);
        EXPECT_EQ(Scenes::ActiveName(), type == ChapterOnly || type == Survival ? "MainMenu" : "Next");
    }
}

TEST_F(ScoreManagerTest, AFingerThatSlidesOntoContinueDoesNothing) {
    Open();
    // The touch begins beside the button. The two seconds that follow are longer than the 1.1 that
    // suffice after a real tap.
    GetEngine().GetInput().Press(0, {600, 300});
    RunFrames();
    GetEngine().GetInput().Move(0, GuiScoreContinue::Instance().Center());
    RunSeconds(2);
    ASSERT_EQ(Scenes::ActiveName(), "ScoreScreen");
    EXPECT_TRUE(Score->Fade->hidden());
}

TEST_F(ScoreManagerTest, OnlyAnArenaScoreAboveZeroIsSubmitted) {
    const auto bridge = RecordingBridge::Install();
    Application::SetSetting("survivalLeaderboard", "123456789");
    OpenFeintFacade facade;
    MainMenu::openFeint = &facade;
    // Three openings and a single call: the 70 belongs to a chapter, the 0 is no score to submit,
    // and the 80 goes out.
    for (const auto& [type, score] :
         {std::pair{E_GameType::ChapterOnly, 70}, {E_GameType::Survival, 0}, {E_GameType::Survival, 80}}) {
        Game::Instance->SetGameType(type);
        Game::Instance->Score = score;
        Open();
    }
    EXPECT_THAT(bridge->Calls, ElementsAre("OpenFeintFacade.SubmitScore('123456789', 80)"));
}

}  // namespace
}  // namespace lanternfall
