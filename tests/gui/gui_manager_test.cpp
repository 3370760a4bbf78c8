/*
 * Builds a GuiManager over a sprite batch at 800 by 480 and checks the rectangles, texels and
 * colours of the sprites it drives. Build makes the scene and stores the manager and its HUD, and
 * a test then calls the manager as the game would and lets time or frames pass before looking.
 * Game state such as hits, health level and joystick offset is set on Game::Instance, from which
 * the widgets take it up. The overlay helper adds the canvas pictures that mirror the combo row
 * and the joystick knob.
 */
#include "gui/gui_manager.h"

#include <limits>

#include "gui/gui_controls.h"
#include "gui/gui_hud.h"
#include "gui/layout/controls_layout.h"
#include "gui/layout/hud_layout.h"
#include "overlay/inputman.h"
#include "platform/clock.h"
#include "support/gui_test.h"

namespace lanternfall {
namespace {

using ::testing::ElementsAre;
using Message = GuiManager::E_HudMessageType;

class GuiManagerTest : public GuiTest {
public:
    // The screen size and the atlas come before the scene, because the widgets made there depend
    // on both. Calling Build again replaces the scene and both stored pointers.
    void Build(bool fadeIntoScene = true) {
        UseScreen(800, 480);
        Resources::Add("Gui/Gui4G", MakeAtlas());
        StartScene("Level", [=, this] {
            SpriteUI& batch = AddSpriteUi();
            Gui = &batch.Object().Add<GuiManager>();
            Gui->DefaultSpriteUI = &batch;
            Gui->fadeIntoScene = fadeIntoScene;
        });
        // A borrowed pointer: the HUD belongs to the manager and goes with it.
        Hud = Gui->GuiHud.get();
        Gui->Reset();
    }
    /// Only the overlay's pictures: switched off, it needs no player.
    inputman& AddOverlay() {
        SceneObject& canvas = AddCanvas();
        inputman& overlay = canvas.Add<inputman>();
        overlay.SetComponentEnabled(false);
        overlay.innerfakejoy = &AddButton(canvas, 0, {}).Object();
        for (int i = 0; i < 4; ++i) overlay.letscheck.push_back(AddPanel(canvas).Get<CanvasImage>());
        // Each mark gets a picture from its own MakePicture call, since the combo test tells X
        // from O by comparing pictures.
        for (CanvasImage** mark : {&overlay.SpriteComboProgress, &overlay.SpriteComboProgress1}) {
            *mark = AddPanel(canvas).Get<CanvasImage>();
            (*mark)->Picture = MakePicture();
        }
        return overlay;
    }

    GuiManager* Gui = nullptr;
    GuiHud* Hud = nullptr;
};

// One second of a two-second fade leaves half the alpha, and a second at time scale 0 must not
// change that. A fade out starts from the current 0.5, so a goal of 0.2 is already passed and only
// the goal of 0.7 moves it.
TEST_F(GuiManagerTest, TheFadeIsLinearInScaledTimeAndGoesOnFromWhereItIs) {
    Build();
    Gui->FadeIn(2);
    RunSeconds(1);
    EXPECT_NEAR(Gui->Fade->color.a, 0.5f, 0.02f);
    EXPECT_TRUE(IsNear(PixelsOf(Gui->Fade), {0, 0, 800, 480}));
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_NEAR(Gui->Fade->color.a, 0.5f, 0.03f);
    Time::SetScale(1);

    Gui->FadeOut(0.5f, 0.2f);
    RunSeconds(1);
    EXPECT_NEAR(Gui->Fade->color.a, 0.5f, 0.03f) << "a goal behind the fade does nothing";
    Gui->FadeOut(0.5f, 0.7f);
    RunSeconds(1);
    EXPECT_NEAR(Gui->Fade->color.a, 0.7f, 0.01f);
    // A duration of zero has to finish at once, without dividing by it, and leave the quad with no
    // area.
    Gui->FadeIn(0);
    RunFrames(2);
    EXPECT_TRUE(IsNear(PixelsOf(Gui->Fade), {}));
}

// Without fadeIntoScene the black quad stays at alpha 1; with it the alpha has to be exactly 0
// after 1.1 s.
TEST_F(GuiManagerTest, TheSceneClearsInASecondUnlessToldToStayBlack) {
    for (bool fades : {true, false}) {
        Build(fades);
        RunSeconds(1.1f);
        EXPECT_EQ(Gui->Fade->color, Color::Black(fades ? 0 : 1));
    }
}

// Both messages are asked for in the same frame and share one sprite, so its place and texel must
// be those of the second.
TEST_F(GuiManagerTest, AMessageReplacesTheOneBefore) {
    Build();
    Gui->ShowMessage(Message::E_AREA_CLEAR);
    Gui->ShowMessage(Message::E_DEATH);
    RunFrames();
    EXPECT_TRUE(IsNear(PixelsOf(Gui->Message.MessageSprite), {268, 244, 288, 72}));
    EXPECT_EQ(TexelOf(Gui->Message.MessageSprite), (Vector2{0, 418}));
    Gui->ShowMessage(Message::E_NONE);
    RunFrames();
    EXPECT_TRUE(IsNear(PixelsOf(Gui->Message.MessageSprite), {}));
}

// A level adds half of the first bar's 85 pixels: 127.5 for the second, 170 for the third, and 0
// counts as 1. Health 25 of 50 fills half of whichever bar is shown.
TEST_F(GuiManagerTest, TheHealthBarGrowsWithTheLevelAndAnAbsentLevelIsTheFirst) {
    Build();
    const std::pair<int, float> widths[] = {{0, 85}, {1, 85}, {2, 127.5f}, {3, 170}};
    for (const auto& [level, width] : widths) {
        Game::Instance->HealthLevel = static_cast<E_HealthLevel>(level);
        Gui->SetHealthPercent(25, 50);
        RunFrames();
        EXPECT_TRUE(IsNear(PixelsOf(Hud->SpriteHealthBar), {100, 432, width, 20}));
        EXPECT_TRUE(IsNear(PixelsOf(Hud->SpriteHealth), {100, 432, width / 2, 20}));
    }
    // Health below zero hides the filling and keeps the empty bar, so no quad of negative width is
    // drawn.
    Gui->SetHealthPercent(-5, 50);
    EXPECT_TRUE(Hud->SpriteHealth->hidden());
    EXPECT_FALSE(Hud->SpriteHealthBar->hidden());
}

TEST_F(GuiManagerTest, TheHitCounterShowsTwoDigitsAndWaitsForAComboMessage) {
    Build();
    // Reads the counter back from the atlas. A digit's cell is 50 texels wide, so texel x 100
    // means "2". The sprites run from the units upwards, hence each digit is put in front: 12
    // gives "2", then "12".
    const auto shown = [this](float seconds) {
        RunSeconds(seconds);
        std::string text;
        for (const Sprite* digit : Hud->SpriteHitNumbers.Sprites) {
            if (!digit->hidden()) text.insert(0, ToText(TexelOf(digit).x / 50));
        }
        return text;
    };
    const std::pair<int, const char*> counts[] = {{7, "7"}, {12, "12"}, {150, "99"}, {0, ""}};
    for (const auto& [hits, text] : counts) {
        Game::Instance->SetHits(hits);
        EXPECT_EQ(shown(0.3f), text);
    }
    // While the combo message is up the counter stays blank, although 34 hits are set. The number
    // appears once the message has gone.
    Gui->StartRoutine(Hud->BlinkComboMessage(Hud->SpriteComboMessage, 2, 4, 2, 0.1f, 100, 50));
    Game::Instance->SetHits(34);
    EXPECT_EQ(shown(0.35f), "");
    EXPECT_NEAR(Hud->SpriteComboMessage->width(), 200, 5);
    EXPECT_EQ(shown(1), "34");
    EXPECT_TRUE(Hud->SpriteComboMessage->hidden());
}

TEST_F(GuiManagerTest, CountingMoneyEndsWhateverTheAmounts) {
    Build();
    // The routine keeps references to the HUD and to finished, so the counts have to end before
    // the test's local variable goes.
    const auto count = [](GuiHud& hud, int from, int to, int& finished) -> Routine {
        co_await hud.ShowNumbers(*hud.SpriteMoneyNumbers, from, to, 0.3f);
        ++finished;
    };
    constexpr int kMost = std::numeric_limits<int>::max();
    int finished = 0;
    for (const auto& [from, to] : {std::pair{0, 30}, {-kMost, kMost}, {kMost - 5, kMost}, {500, 20}}) {
        Gui->StartRoutine(count(*Hud, from, to, finished));
    }
    RunSeconds(0.4f);
    EXPECT_EQ(finished, 4);
}

// Twenty splashes are asked for and 16 quads exist, so the last four requests get none. The second
// round reuses quads that have faded once, which is why their alpha is checked again.
TEST_F(GuiManagerTest, BloodIsOpaqueWhenShownAgainAndNoQuadIsLostOrDoubled) {
    Build();
    GuiHud::BloodEffectsUI& blood = Hud->BloodSplashes;
    for (bool interrupted : {false, true}) {
        for (int i = 0; i < 20; ++i) Gui->ShowBloodSplash();
        RunSeconds(0.3f);
        ASSERT_EQ(blood.GuiSpritesInUse.size(), 16u);
        for (const Sprite* splash : blood.GuiSpritesInUse)
            EXPECT_TRUE(!splash->hidden() && splash->color.a == 1);
        // Hiding the HUD in the middle of the effect must still return each quad exactly once, or
        // the pool would not be back at 16.
        if (interrupted) Hud->Hide();
        RunSeconds(6);
        EXPECT_EQ(blood.GuiSprites.size(), 16u);
        for (const Sprite* splash : blood.GuiSprites) EXPECT_TRUE(splash->hidden());
    }
}

// The checks at 1.8 s and 2.6 s leave the indicator opaque at the first and gone at the second.
TEST_F(GuiManagerTest, ASaveShowsTheIndicatorForTwoAndAHalfSeconds) {
    Build();
    const Sprite* indicator = GuiSaving::Instance().Sprite;
    Game::Instance->Save_Save();
    RunSeconds(1.8f);
    EXPECT_TRUE(!indicator->hidden() && indicator->color.a == 1);
    RunSeconds(0.8f);
    EXPECT_TRUE(indicator->hidden());
}

TEST_F(GuiManagerTest, TheComboRowShowsTheNewestStepFirstAndSkipsMissingImages) {
    Build();
    inputman& overlay = AddOverlay();
    // Turns the row into text: "-" for an image that is missing or off, X or O by the picture it
    // carries.
    const auto row = [&] {
        std::string marks;
        for (const CanvasImage* image : overlay.letscheck) {
            const bool shown = image && image->Object().IsActive();
            marks += !shown ? '-' : image->Picture == overlay.SpriteComboProgress->Picture ? 'X' : 'O';
        }
        return marks;
    };
    using enum E_AttackType;
    Gui->ShowComboProgress({X, X, O});
    EXPECT_EQ(row(), "-OXX");
    Gui->ShowComboProgress({X});
    EXPECT_EQ(row(), "-X--");
    overlay.letscheck[2] = nullptr;
    // The newest step goes to index 1 and older ones follow, while index 0 stays unused. Of the
    // five steps here, X, X and O fall on indices 1 to 3; index 2 has no image, which gives
    // "-X-O", and the two oldest have no place.
    Gui->ShowComboProgress({X, X, O, X, X});
    EXPECT_EQ(row(), "-X-O");
}

// The hat rests at {84, 88} without an offset. The customised 100 moves it to {184, 88}, and the
// stick's {5, -8} to {189, 80}; releasing drops the stick's part only.
TEST_F(GuiManagerTest, BothKnobsFollowTheStickFromItsCustomisedPlace) {
    Build();
    const SceneObject& canvasKnob = *AddOverlay().innerfakejoy;
    RunSeconds(0.2f);
    EXPECT_TRUE(IsNear(PixelsOf(GuiJoystick::Instance().Sprite), {64, 68, 96, 96}));
    Game::Instance->ControlsJoystickOffset = {100, 0};
    Gui->JoystickDown();
    Gui->JoystickUpdate({5, -8});
    RunFrames();
    EXPECT_TRUE(IsNear(PixelsOf(GuiJoystickHat::Sprite), {189, 80, 56, 56}));
    EXPECT_NEAR(CanvasRect::Of(canvasKnob).x, 189 + 24, 0.01f);
    EXPECT_FALSE(GuiButtonSelect::SpriteJoystick->hidden());
    Gui->JoystickUp();
    RunFrames();
    EXPECT_TRUE(IsNear(PixelsOf(GuiJoystickHat::Sprite), {184, 88, 56, 56}));
    EXPECT_TRUE(GuiButtonSelect::SpriteJoystick->hidden());
}

TEST_F(GuiManagerTest, ButtonsSwapWithTheModeAndAnswerOnlyWhileIn) {
    Build();
    // Waits for the slide to end before reading. A negative x of the sprite's transform counts as
    // in place, and zero or more as slid out.
    const auto atHome = [this] {
        RunSeconds(0.4f);
        const auto isIn = [](GuiElementData& button) {
            return button.Sprite->clientTransform->Position().x < 0;
        };
        return std::array{isIn(GuiButtonX::Instance()), isIn(GuiButtonRoll::Instance()),
                          isIn(GuiButtonUse::Instance())};
    };
    EXPECT_THAT(atHome(), ElementsAre(true, true, false));
    Gui->SwitchToUseMode();
    EXPECT_THAT(atHome(), ElementsAre(false, false, true));
    Gui->SwitchToCombatMode();
    EXPECT_THAT(atHome(), ElementsAre(true, true, false));

    // The release arrives when the controls are already hidden, so it is ignored and the pressed
    // picture stays. The joystick ends at x = -96, exactly its own width off the left edge.
    Gui->ButtonDown(PlayerControls::E_ButtonsName::Roll);
    Gui->GuiControls->Hide();
    Gui->ButtonUp(PlayerControls::E_ButtonsName::Roll);
    EXPECT_THAT(atHome(), ElementsAre(false, false, false));
    EXPECT_FALSE(GuiButtonSelect::SpriteRoll->hidden());
    EXPECT_TRUE(IsNear(PixelsOf(GuiJoystick::Instance().Sprite), {-96, 68, 96, 96}));
}

}  // namespace
}  // namespace lanternfall
