/*
 * Plays real levels and watches the overlay on top of them: health and money readouts, the opening
 * and pause fades, the revive offer, the fail panel and the ways out. Tests act through controls,
 * named buttons and preferences, let simulated time pass, then read the overlay's public fields.
 * The overlay, mission and player belong to the current level and are replaced on a restart, while
 * preferences, the game object and the time scale carry over, which is why several tests check
 * what remains in them.
 */
#include "overlay/inputman.h"

#include "combatants/component_player.h"
#include "core/agent.h"
#include "game/game.h"
#include "game/game_zone_baze.h"
#include "game/mission.h"
#include "game/spawn_point.h"
#include "platform/clock.h"
#include "platform/input/input_queue.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "support/level_test.h"

namespace lanternfall {
namespace {

class OverlayTest : public LevelTest {
protected:
    static inputman& Overlay() { return *inputman::instance; }
    // The overlay is looked up again at each check through the member pointer, so the wait still
    // works if a scene change replaces the instance. The result is false when the limit passes
    // first.
    bool AwaitPanel(SceneObject* inputman::*panel, float limit = 5) {
        return RunUntil([&] { return (Overlay().*panel)->IsActive(); }, limit);
    }
    void Die() { PlayerAgent().ReceiveEnviromentDamage(1000, {}); }
};

TEST_F(OverlayTest, LoadsTheSlotAndShowsHealthAndMoney) {
    Preferences::SetInt("ChapterOnlyHealth", 2);
    Preferences::SetInt("ChapterOnlyMoney", 1234);
    StartLevel();
    // Health level 2 gives a maximum of 75, which is also where the player starts.
    EXPECT_EQ(Overlay().healthslider->MaxValue(), 75);
    EXPECT_EQ(Overlay().healthtext->Text, "75");
    // The fraction separates the two readouts: the text drops it and shows 37, while the slider
    // keeps 37.9.
    PlayerAgent().BlackBoard.Health = 37.9f;
    RunSeconds(1);
    EXPECT_EQ(Overlay().healthtext->Text, "37");
    EXPECT_EQ(Overlay().healthslider->Value(), 37.9f);
    EXPECT_EQ(Overlay().moneyrealtime->Text, "1234");
    EXPECT_NEAR(Overlay().fakeloadingatstart->Get<CanvasImage>()->Tint.a, 0.43f, 0.03f);
    RunSeconds(1);
    EXPECT_FALSE(Overlay().fakeloadingatstart->IsActive());
}

TEST_F(OverlayTest, ThePauseTakesTwoSecondsHoweverOftenItIsTapped) {
    StartLevel();
    RunSeconds(2);
    Press(Control::Pause);
    RunSeconds(1);
    // The second tap lands halfway through the fade and must neither restart nor hasten it. The
    // picture is then about half dark, the panel is still absent at 1.8 seconds, and it has to
    // appear by 2.2.
    Press(Control::Pause);
    EXPECT_NEAR(Overlay().color.a, 0.5f, 0.05f);
    EXPECT_FALSE(AwaitPanel(&inputman::pausepanel, 0.8f));
    ASSERT_TRUE(AwaitPanel(&inputman::pausepanel, 0.4f));
    RunSeconds(1);
    EXPECT_EQ(Time::Scale(), 0);

    Click("Resume");
    RunSeconds(4);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Game::Instance->GameState, E_GameState::Game);
    EXPECT_FALSE(Overlay().pausepanel->IsActive() || Overlay().fakeloadingatstart->IsActive());
}

class OverlayRateTest : public OverlayTest, public ::testing::WithParamInterface<int> {};

// A frame longer than a fade's step must take several steps, or a slow device sits in the dark for seconds.
TEST_P(OverlayRateTest, TheOpeningAndThePauseTakeAsLongAtEveryRate) {
    // Set before the level starts, so that the opening fade runs at the tested rate as well.
    FrameSeconds = 1.0f / static_cast<float>(GetParam());
    StartLevel();
    RunSeconds(1);
    EXPECT_NEAR(Overlay().fakeloadingatstart->Get<CanvasImage>()->Tint.a, 0.43f, 0.05f);
    RunSeconds(1.1f);
    EXPECT_FALSE(Overlay().fakeloadingatstart->IsActive());
    Press(Control::Pause);
    // These two waits bracket the pause between 1.9 and 2.2 seconds, whatever the frame length.
    EXPECT_FALSE(AwaitPanel(&inputman::pausepanel, 1.9f));
    EXPECT_TRUE(AwaitPanel(&inputman::pausepanel, 0.3f));
}

// The rates run from frames of 50 milliseconds down to about 7, so one frame may hold several fade
// steps or less than one.
INSTANTIATE_TEST_SUITE_P(, OverlayRateTest, ::testing::Values(20, 30, 60, 144));

TEST_F(OverlayTest, OpposedFadesOnASlowDeviceStillEndInTheReviveOffer) {
    FrameSeconds = 0.05f;
    StartLevel();
    RunSeconds(6);
    Die();
    RunSeconds(0.5f);
    // The unpause clears the picture as fast as the death darkens it.
    Overlay().unpausebutton();
    // Starting half dark leaves room in both directions, so two equal fades could hold the picture
    // here indefinitely. The offer must still arrive within 8 seconds.
    Overlay().color.a = 0.5f;
    EXPECT_TRUE(AwaitPanel(&inputman::watchVideoPanel, 8));
}

TEST_F(OverlayTest, DecliningTheReviveOrAFailedVideoLeadsToTheFailPanelAndARestart) {
    // Two zones with a gap between them: z = 12 lies in the second, so the index is 1 before the
    // death and a restart from the beginning shows as 0.
    StartLevel([&] {
        AddZone(-2, 6);
        AddZone(9, 20);
    });
    // Two ways to the same end: tapping the button, or storing the flag that a failed video leaves
    // behind.
    const std::function<void()> refusals[] = {[&] { Click("GiveUp"); },
                                              [] { Preferences::SetInt("noVedioShows", 1); }};
    for (const auto& refuse : refusals) {
        ASSERT_TRUE(WalkTo({0, 0, 12}));
        ASSERT_EQ(Mission::Instance->GameZoneIndex(), 1);
        Die();
        ASSERT_TRUE(AwaitPanel(&inputman::watchVideoPanel));
        refuse();
        RunSeconds(2.2f);
        EXPECT_FALSE(Overlay().watchVideoPanel->IsActive());
        EXPECT_NEAR(Overlay().failpanel->Get<CanvasImage>()->Tint.a, 1, 0.011f);
        Click("FailRestart");
        ASSERT_TRUE(AwaitScene("level0"));
        EXPECT_TRUE(PlayerAgent().IsAlive());
        EXPECT_EQ(Mission::Instance->GameZoneIndex(), 0);
        EXPECT_FALSE(Overlay().failpanel->IsActive());
    }
    // Checked after both rounds, so a problem logged while either level was torn down or rebuilt
    // fails the test.
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

// A game that ended between a video's answer and the overlay's leaves the answer in the saved game. The next
// level takes it in its first frame, as the level that ended would have in its next, and writes it back to 0.
TEST_F(OverlayTest, AVideosAnswerLeftInTheSaveIsTakenInTheFirstFrameOfTheNextLevel) {
    AddLevel("level0", [&] {
        AddZone(-2, 6);
        AddZone(9, 20);
    });
    // The empty flag is the control case: nothing is stored, so the first frame must neither move
    // the player nor show the fail panel.
    const struct {
        const char* Flag;
        bool Revives;
        bool Fails;
    } answers[] = {{"", false, false}, {"RVedioShows", true, false}, {"noVedioShows", false, true}};
    for (const auto& [flag, revives, fails] : answers) {
        SCOPED_TRACE(std::string("left over: ") + flag);
        if (*flag) Preferences::SetInt(flag, 1);
        GetEngine().LoadScene("level0");
        // Resumed at the checkpoint, whose spawn is not where the player stands as the level loads.
        Preferences::SetInt("ChapterOnlyGameZone", 1);
        Game::Instance->CurrentGameZone = 1;
        RunFrames();
        const Vector3 checkpoint = Mission::Instance->CurrentGameZone->PlayerSpawn->GetTransform().Position();
        // After one frame only the finished video has put the player at the checkpoint. In the
        // other cases he gets there later, as the check after AwaitScene shows.
        EXPECT_EQ(IsNear(PlayerAgent().Position(), checkpoint, 0.1f), revives);
        EXPECT_EQ(Overlay().failpanel->IsActive(), fails);
        EXPECT_EQ(Preferences::GetInt("RVedioShows"), 0);
        EXPECT_EQ(Preferences::GetInt("noVedioShows"), 0);
        ASSERT_TRUE(AwaitScene("level0"));
        EXPECT_TRUE(IsNear(PlayerAgent().Position(), checkpoint, 0.1f));
        EXPECT_EQ(Overlay().failpanel->IsActive(), fails);
    }
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

TEST_F(OverlayTest, LeavingAPausedFightLeavesNothingBehind) {
    StartLevel();
    // Restart goes first because it leaves a level running for the second round; Home ends in the
    // menu.
    for (const char* button : {"Restart", "Home"}) {
        Spawn(E_EnemyType::Peasant, {0, 0, 3});
        Spawn(E_EnemyType::Bowman, {0, 0, 6});
        Press(Control::AttackX);
        // Finger 1 stays down through the pause and the scene change, and is lifted only once the
        // old level is gone.
        GetEngine().GetInput().Press(1, ControlAnchor::Locate(Control::AttackO)->Center());
        Press(Control::Pause);
        ASSERT_TRUE(AwaitPanel(&inputman::pausepanel, 20));
        // The handle turns empty when this agent is destroyed, which marks the end of the old
        // level even if a new player already exists.
        const Handle<Agent> before = &PlayerAgent();
        Click(button);
        ASSERT_TRUE(RunUntil([&] { return !before; }, 4));
        RunSeconds(1);
        EXPECT_EQ(Time::Scale(), 1);
        // A static flag outlives the overlay, so one left set would carry over into the next
        // level.
        EXPECT_FALSE(inputman::lalala1);
        GetEngine().GetInput().Lift(1);
        RunFrames(2);
    }
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
    EXPECT_FALSE(Player::Instance || Mission::Instance || inputman::instance);
    // The game object is still there in the menu. Changing money and saving must work without a
    // player, mission or overlay to reach for.
    Game::Instance->SetMoney(1);
    Game::Instance->Save_Save();
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

}  // namespace
}  // namespace lanternfall
