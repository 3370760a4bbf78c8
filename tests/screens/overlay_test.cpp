/*
 * Checks what is laid over a running level: the controls, the pause and defeat panels, and the
 * hints. The tests drive it through buttons, by ending the mission directly or by activating hint
 * panels, and then look at which controls have a place on screen, at the time scale and at which
 * panel is active.
 */
#include "content/screens/game_overlay.h"
#include "game/mission.h"
#include "platform/clock.h"
#include "screens/screen_test.h"

namespace lanternfall {
namespace {

using OverlayScreenTest = ScreenTest;

TEST_F(OverlayScreenTest, TheControlsAreInReachAndPauseLeadsBackToPlay) {
    for (const int width : kScreenWidths) {
        UseScreen(width);
        Open("level0");
        ASSERT_TRUE(WaitFor("ButtonPause"));
        for (const Control attack : {Control::AttackX, Control::AttackO}) {
            // Locate gives an empty result for a control that isn't shown, and value() then
            // throws. On a screen 720 high the button must measure at least 144.
            EXPECT_GE(ControlAnchor::Locate(attack).value().Height, 0.2f * Screen::Area().Height);
        }
        EXPECT_FALSE(ControlAnchor::Locate(Control::Use));
        // PauseRestart loads the level anew instead of resuming it, yet it too must set the time
        // scale back to 1.
        for (const char* wayBack : {"Resume", "Unpause", "PauseRestart"}) {
            Press({"ButtonPause"});
            ASSERT_TRUE(WaitFor(wayBack));
            EXPECT_EQ(Time::Scale(), 0);
            EXPECT_FALSE(ControlAnchor::Locate(Control::AttackX));
            EXPECT_TRUE(ControlAnchor::Locate(Control::Pause));
            Press({wayBack});
            ASSERT_TRUE(WaitFor("ButtonPause")) << wayBack;
            EXPECT_EQ(Time::Scale(), 1);
        }
    }
}

TEST_F(OverlayScreenTest, EveryWayOutOfADefeatLeadsSomewhere) {
    Open("level0");
    // Needs a level in play, so every way out tried between two calls must bring ButtonPause back.
    // That is how Revive and FailRestart are checked.
    const auto lose = [this] {
        ASSERT_TRUE(WaitFor("ButtonPause"));
        Mission::Instance->EndOfMission(false);
        EXPECT_FALSE(CanPress("ButtonPause"));
    };
    lose();
    Press({"Revive"});
    lose();
    Press({"GiveUp", "FailRestart"});
    lose();
    Press({"GiveUp", "FailHome"});
    EXPECT_TRUE(WaitFor("Story"));
}

TEST_F(OverlayScreenTest, AHintNamesTheKeysOnAComputerAndGivesWayToTheNext) {
    for (const bool keyboard : {false, true}) {
        UseScreen(1280, keyboard);
        Open("level0");
        SceneObject& overlay = *SceneObject::Find("Overlay");
        SceneObject& first = BuildHintPanel(overlay, "Tap X", "Press J");
        SceneObject& second = BuildHintPanel(overlay, "Go on");
        EXPECT_EQ(first.GetInChildren<CanvasText>()->Text, keyboard ? "Press J" : "Tap X");
        EXPECT_EQ(second.GetInChildren<CanvasText>()->Text, "Go on");

        first.SetActive(true);
        // Hints share one place in time: the first still shows after 3 seconds, must be gone a
        // second after the next appears, and the last one leaves by itself.
        RunSeconds(3);
        EXPECT_TRUE(first.IsActive());
        second.SetActive(true);
        RunSeconds(1);
        EXPECT_FALSE(first.IsActive());
        EXPECT_TRUE(second.IsActive());
        EXPECT_TRUE(RunUntil([&] { return !second.IsActive(); }));
    }
}

}  // namespace
}  // namespace lanternfall
