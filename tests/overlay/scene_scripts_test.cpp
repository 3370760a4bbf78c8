/*
 * Opens one small scene script at a time on a bare canvas and measures when it acts: fading a
 * panel in, leaving for the menu, closing itself, reacting to a body or quitting. An empty main
 * menu is registered first as the place to go. Delays are checked either by timing the arrival
 * there or by looking shortly before and after the expected moment.
 */
#include "overlay/scene_scripts.h"

#include "platform/clock.h"
#include "platform/physics/colliders.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "support/gui_test.h"

namespace lanternfall {
namespace {

class SceneScriptsTest : public GuiTest {
public:
    // The link function runs while the scene is being built, so the script's references are filled
    // in before it has to use them. The script must still exist once the scene has started,
    // because the result is dereferenced unchecked.
    template <class Script>
    Script& Open(std::function<void(Script&)> link = [](Script&) {}) {
        AddEmptyScene("MainMenu");
        StartScene("Script", [link] { link(AddCanvas().Add<Script>()); });
        return *SceneObject::FindComponent<Script>();
    }
    levelcompleteScript& OpenLevelComplete() {
        return Open<levelcompleteScript>([](levelcompleteScript& script) {
            script.totalscrre = &script.Object().Add<CanvasText>();
            script.winapnel = &AddPanel(script.Object());
        });
    }
    // If the menu never comes, the wait runs to its limit and the returned time fails the caller's
    // comparison.
    float SecondsToMenu() {
        const float start = Time::SinceStart();
        RunUntil([] { return Scenes::ActiveName() == "MainMenu"; });
        return Time::SinceStart() - start;
    }
};

TEST_F(SceneScriptsTest, TheLevelCompletePanelShowsTheMoneyAndLeadsToTheMenuOrItsChapterList) {
    Preferences::SetInt("ChapterOnlyMoney", 340);
    levelcompleteScript& script = OpenLevelComplete();
    EXPECT_EQ(script.totalscrre->Text, "340");
    RunSeconds(1);
    EXPECT_NEAR(script.winapnel->Get<CanvasImage>()->Tint.a, 0.5f, 0.03f);
    script.mainmenulevel();
    EXPECT_NEAR(SecondsToMenu(), 6, 0.1f);
    EXPECT_EQ(Preferences::GetInt("gotolevel"), 0);
    // Both routes end in the same scene. They differ in the delay, 2 seconds against 6, and in the
    // stored flag, which is 1 only for the chapter list.
    OpenLevelComplete().nextlevel();
    EXPECT_NEAR(SecondsToMenu(), 2, 0.1f);
    EXPECT_EQ(Preferences::GetInt("gotolevel"), 1);
}

class SceneScriptsRateTest : public SceneScriptsTest, public ::testing::WithParamInterface<int> {};

// Its steps are shorter than a slow device's frame, and every one that a frame holds must be taken.
TEST_P(SceneScriptsRateTest, TheLevelCompletePanelComesInAsFastAtEveryRate) {
    FrameSeconds = 1.0f / static_cast<float>(GetParam());
    const CanvasImage& panel = *OpenLevelComplete().winapnel->Get<CanvasImage>();
    RunSeconds(1);
    EXPECT_NEAR(panel.Tint.a, 0.5f, 0.03f);
    RunSeconds(1.1f);
    // Compared exactly: the last step must stop at full opacity and not overshoot it.
    EXPECT_EQ(panel.Tint.a, 1);
}

INSTANTIATE_TEST_SUITE_P(, SceneScriptsRateTest, ::testing::Values(20, 30, 60, 144));

TEST_F(SceneScriptsTest, TheTimedScriptsActAfterTheirDelays) {
    Open<loadtomain>();
    EXPECT_NEAR(SecondsToMenu(), 3, 0.1f);
    Restart();
    Open<tutorials_Script>().backtolevels();
    EXPECT_NEAR(SecondsToMenu(), 3, 0.1f);
    Restart();
    const SceneObject& closing = Open<ownclose>().Object();
    // Looks at 1.9 and 2.1 seconds enclose a delay of two.
    RunSeconds(1.9f);
    EXPECT_TRUE(closing.IsActive());
    RunSeconds(0.2f);
    EXPECT_FALSE(closing.IsActive());
}

TEST_F(SceneScriptsTest, OnlyThePlayerSetsOffTheTrigger) {
    const myownscritp& trigger = Open<myownscritp>([](myownscritp& script) {
        script.trigon = &AddPanel(script.Object());
        script.Object().Add<BoxCollider>().IsTrigger = true;
    });
    // The peasant goes first, because once the player has turned the panel on it could no longer
    // show that others are ignored.
    for (const std::string name : {"Peasant", "Player"}) {
        SceneObject::Create(name).Add<CharacterBody>();
        RunSeconds(2.1f);
        EXPECT_EQ(trigger.trigon->IsActive(), name == "Player");
    }
}

TEST_F(SceneScriptsTest, TheVendorGatePassesOneVendorInAnyCaseAndQuitsOnOthers) {
    const auto link = [](Tegra2Only& gate) { gate.Message = &AddPanel(gate.Object()); };
    Restart({.GraphicsVendor = "Other"});
    EXPECT_TRUE(Open<Tegra2Only>(link).Message->IsActive());
    // The message comes up at once, but quitting waits, so that the player has time to read it.
    EXPECT_FALSE(GetEngine().WantsToQuit());
    RunSeconds(2.1f);
    EXPECT_TRUE(GetEngine().WantsToQuit());

    // The name sits inside a longer text and in mixed case, so neither an exact nor a
    // case-sensitive comparison would pass.
    Restart({.GraphicsVendor = "by NVidia"});
    AddEmptyScene("MainMenu");
    // Open can't be used here: the gate leaves for the menu straight away, and the search for its
    // component would find nothing.
    StartScene("Gate", [link] { link(AddCanvas().Add<Tegra2Only>()); });
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
}

}  // namespace
}  // namespace lanternfall
