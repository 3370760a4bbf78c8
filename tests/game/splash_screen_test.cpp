/*
 * Plays the splash scene and checks which logos appear, in which order, and when the next scene
 * takes over. Open builds the scene with a standard setup that each test adjusts, and Watch then
 * lets time run and notes what is drawn. The logos differ in width alone, so the list of widths
 * tells which ones were seen.
 */
#include "game/splash_screen.h"

#include "overlay/vorn_settings.h"
#include "platform/graphics/draw_list.h"
#include "platform/scene/scenes.h"
#include "support/gui_test.h"

namespace lanternfall {
namespace {

using ::testing::ElementsAre;

class SplashScreenTest : public GuiTest {
public:
    // The shop setting is static and would otherwise reach into the tests that follow.
    ~SplashScreenTest() override { VornSettings::appstore = VornSettings::Appstore::Default; }
    void Open(std::function<void(SplashScreen&)> adjust) {
        AddEmptyScene("MainMenu");
        StartScene("Splash", [this, adjust] {
            OldCamera = &SceneObject::Create("Camera").Add<Camera>();
            OldCamera->IsMain = true;
            OldCamera->Object().Add<AudioListener>();
            Splash = &SceneObject::Create("Splash").Add<SplashScreen>();
            Splash->levelToLoad = "MainMenu";
            Splash->fadeSpeed = 4;
            Splash->mmLogo = MakePicture(100, 50);
            Splash->vornLogo = MakePicture(200, 50);
            Splash->cpLogo = MakePicture(300, 50);
            // Comes last, so a test can override any of the values above.
            adjust(*Splash);
        });
    }
    /// The widths of the logos that are drawn within that time.
    std::vector<float> Watch(float seconds) {
        std::vector<float> widths;
        // The condition is false throughout, so this runs for the full time and serves to look at
        // every frame.
        RunUntil(
            [&] {
                for (const ScreenDraw& draw : GetEngine().GetDrawList().Screen) {
                    EXPECT_EQ(draw.Area.Center(), Screen::Area().Center());
                    // A logo drawn over many frames is noted once. It would be noted again if it
                    // came back after another.
                    if (widths.empty() || widths.back() != draw.Area.Width) widths.push_back(draw.Area.Width);
                }
                return false;
            },
            seconds);
        return widths;
    }

    // Handles rather than pointers, because they turn empty when their object is destroyed, which
    // the first test relies on.
    Handle<SplashScreen> Splash;
    Handle<Camera> OldCamera;
};

TEST_F(SplashScreenTest, TheLastLogoFadesOverTheNextSceneAndLeavesNothingBehind) {
    Open([](SplashScreen&) {});
    EXPECT_THAT(Watch(1.5f), ElementsAre(200, 300));
    ASSERT_EQ(Scenes::ActiveName(), "MainMenu");
    // Both outlive the change of scene, as the last logo still has to fade over the menu. They are
    // gone once it has.
    ASSERT_TRUE(Splash && OldCamera);
    EXPECT_EQ(OldCamera->Object().Get<AudioListener>(), nullptr);
    EXPECT_THAT(Watch(1), ElementsAre(300));
    EXPECT_FALSE(Splash || OldCamera);
}

TEST_F(SplashScreenTest, OnlyTheLastLogoWaitsForATouch) {
    Open([](SplashScreen& splash) {
        // With this shop set, the logo of width 100 comes first. Without it, that logo is left
        // out.
        splash.Object().Add<VornSettings>().mAppstore = VornSettings::Appstore::mm;
        splash.splashType = SplashScreen::SplashType::FadeOutThenLoadNextLevel;
        splash.waitForInput = true;
    });
    EXPECT_THAT(Watch(10), ElementsAre(100, 200, 300));
    // Ten seconds have passed and the last logo is still waiting, while the two before it went by
    // without a touch.
    EXPECT_EQ(Scenes::ActiveName(), "Splash");
    Tap({10, 10});
    RunSeconds(0.4f);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
}

TEST_F(SplashScreenTest, AMissingLogoDoesNotKeepTheGameFromStarting) {
    Open([](SplashScreen& splash) { splash.vornLogo = nullptr; });
    EXPECT_THAT(Watch(3), ElementsAre(300));
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
}

TEST_F(SplashScreenTest, SaysSoWhenItHasNoSceneToLoad) {
    Open([](SplashScreen& splash) { splash.levelToLoad.clear(); });
    EXPECT_THAT(Watch(3), ElementsAre(200, 300));
    // Said once, not on every frame of the three seconds.
    EXPECT_EQ(CountLogged("I need to have a level to load"), 1);
}

}  // namespace
}  // namespace lanternfall
