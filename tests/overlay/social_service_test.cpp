/*
 * Checks what the social service sends to Java, using a bridge that records each call as text with
 * its arguments and counts the references still held. The bridge is installed before the facade or
 * test screen is created, so their first calls are recorded too. Settings are likewise stored
 * before the scene starts.
 */
#include "overlay/achievements.h"
#include "overlay/open_feint_facade.h"
#include "support/gui_test.h"

namespace lanternfall {
namespace {

using ::testing::ElementsAre;

class SocialServiceTest : public GuiTest {
public:
    void OpenTestScreen() {
        for (const auto& [key, value] : {std::pair{"socialName", "name"},
                                         {"socialId", "7"},
                                         {"socialKey", "k3y"},
                                         {"socialSecret", "s3cret"},
                                         {"testLeaderboard", "123456789"},
                                         {"testAchievement", "1234567890"}}) {
            Application::SetSetting(key, value);
        }
        StartScene("Service", [] { SceneObject::Create("Service").Add<OFTest>().appstore = "store"; });
    }
};

TEST_F(SocialServiceTest, TheTestScreenSignsInOnceAndReleasesEverything) {
    const auto bridge = RecordingBridge::Install();
    OpenTestScreen();
    OFTest* screen = SceneObject::FindComponent<OFTest>();
    // Start is called by hand once more, and the list below may still contain only one Init.
    screen->Start();
    EXPECT_TRUE(screen->mOpenFeint->isInitialized());
    for (const char* button : {"open", "submit score", "unlock achievement", "quit"}) TapText(button);
    EXPECT_THAT(
        bridge->Calls,
        ElementsAre("OpenFeintInternal.initAppstore=('store')",
                    "OpenFeintFacade.Init(currentActivity, OpenFeintSettings('name', 'k3y', 's3cret', '7'))",
                    "Dashboard.open()", "OpenFeintFacade.SubmitScore('123456789', 5000)",
                    "OpenFeintFacade.UnlockAchievement(1234567890)"));
    EXPECT_TRUE(GetEngine().WantsToQuit());
    screen->mOpenFeint->Dispose();
    // Disposing of the facade leaves one reference open; the screen gives it up when the next
    // scene replaces it.
    EXPECT_EQ(bridge->OpenReferences, 1);
    LoadScene("Other", [] {});
    EXPECT_EQ(bridge->OpenReferences, 0);
}

TEST_F(SocialServiceTest, ArgumentsKeepTheirOrderAndJavaTypes) {
    const auto bridge = RecordingBridge::Install();
    OpenFeintFacade facade;
    // Java methods are looked up by exact signature, so the 9 must travel as a long, shown as 9L,
    // and the progress below as a float. An int or double in their place would not match.
    facade.SubmitHighScore(9, "nine", "board", true);
    facade.UpdateAchievement(3, 0.5f);
    facade.LaunchDashboardWithLeaderboardID("board");
    facade.InGameNotification("text", "image");
    // No answer has been set, so the call throws. The exception has to be cleared, recorded as the
    // final entry, before Java can be called again.
    EXPECT_FALSE(facade.isUserLoggedIn()) << "a call that threw gives no answer";
    EXPECT_THAT(bridge->Calls,
                ElementsAre("OpenFeintFacade.SubmitHighScore(9L, 'nine', 'board', true)",
                            "OpenFeintFacade.UpdateAchievement(3, 0.5f)", "Dashboard.openLeaderboard('board')",
                            "OpenFeintFacade.InGameNotification('text', 'image')", "OpenFeint.isUserLoggedIn()",
                            "clear"));
    bridge->Answer = true;
    EXPECT_TRUE(facade.isUserLoggedIn());
}

TEST_F(SocialServiceTest, TheKeyAndTheSecretAreNeverLogged) {
    OpenTestScreen();
    // Proves that the start was logged at all; without it, the zero below could come from an empty
    // log.
    EXPECT_GT(CountLogged("Init"), 0);
    EXPECT_EQ(CountLogged("k3y") + CountLogged("s3cret"), 0);
}

TEST_F(SocialServiceTest, AchievementIdentifiersComeFromTheSettings) {
    Application::SetSetting("achievements", "1000000001 2000000002");
    const auto identifiers = Achievements::achievements();
    // The setting lists two numbers separated by a space, and the slot after them stays 0. The
    // result is kept in a variable because the span only views it.
    EXPECT_THAT(std::span(identifiers).first(3), ElementsAre(1000000001, 2000000002, 0));
}

}  // namespace
}  // namespace lanternfall
