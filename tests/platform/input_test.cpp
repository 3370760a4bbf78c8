/*
 * Feeds finger presses, moves and lifts into the engine's input queue, runs frames, and checks the
 * touches, button callbacks, immediate clicks, ad results and opened links that come out. Tests
 * queue input first and look once a frame has run. Buttons, interstitials and the link hook append
 * to one shared list, so order is checked as well as number.
 */
#include <gmock/gmock.h>

#include "platform/application.h"
#include "platform/input/input_queue.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/scenes.h"
#include "platform/services/placard.h"
#include "platform/services/services.h"
#include "platform/ui/canvas.h"
#include "support/engine_test.h"

namespace lanternfall {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr Vector2 kLeft{200, 200};
constexpr Vector2 kRight{1000, 200};

class InputTest : public EngineTest {
protected:
    // Held buttons write to the trace when the engine ends.
    ~InputTest() override { Restart(); }

    // The callbacks copy the name but point back to the fixture. Among the canvas's children a
    // later one lies on top, so the order of calls decides which control gets a touch.
    CanvasButton& AddButton(const std::string& name, Vector2 center) {
        SceneObject& object = Root.CreateChild(name);
        auto& rect = object.Add<CanvasRect>();
        rect.Size = {100, 100};
        rect.SetScreenPosition(center);
        auto& button = object.Add<CanvasButton>();
        button.OnPress = [this, name] { Events.push_back(name + " press"); };
        button.OnRelease = [this, name] { Events.push_back(name + " release"); };
        button.OnClick = [this, name] { Events.push_back(name + " click"); };
        return button;
    }
    // Leaves an empty list behind as it returns the old one, so each check sees only what is new.
    std::vector<std::string> NextFrame() {
        RunFrames();
        return std::exchange(Events, {});
    }

    InputQueue& Fingers = GetEngine().GetInput();
    SceneObject& Root = SceneObject::Create("canvas").Add<Canvas>().Object();
    std::vector<std::string> Events;
};

TEST_F(InputTest, ATapShorterThanAFrameArrivesAsTwoFramesAndADoubleTapAsTwoFingers) {
    for (int tap = 0; tap < 2; ++tap) {
        // Both taps are queued under one id before any frame runs. They must still become two
        // fingers, and the move must not get lost: it shows with the end, as a Delta of {800, 0}.
        Fingers.Press(77, kLeft);
        Fingers.Move(77, kRight);
        Fingers.Lift(77);
    }
    RunFrames();
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_NE(Input::Touches()[0].FingerId, Input::Touches()[1].FingerId);
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Began);
    EXPECT_EQ(Input::Touches()[0].Position, kLeft);
    RunFrames();
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Ended);
    EXPECT_EQ(Input::Touches()[0].Delta, kRight - kLeft);
    RunFrames();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, EachFingerWorksItsOwnButtonAndOnlyALiftInsideClicks) {
    AddButton("left", kLeft);
    AddButton("right", kRight);
    Fingers.Press(1, kLeft);
    Fingers.Press(2, kRight);
    // Finger 2 already holds this button, so neither this press nor its lift may add an event.
    Fingers.Press(3, kRight);
    EXPECT_THAT(NextFrame(), ElementsAre("left press", "right press"));
    Fingers.Move(1, kRight);
    for (const int finger : {1, 2, 3}) Fingers.Lift(finger);
    EXPECT_THAT(NextFrame(), ElementsAre("left release", "right release", "right click"));
}

TEST_F(InputTest, AHeldButtonAlwaysGetsItsReleaseAndNoClick) {
    Scenes::Add("empty", [] {});
    const std::function<void(CanvasButton&)> interruptions[] = {
        [](CanvasButton& button) { button.Object().SetActive(false); },
        [&](CanvasButton&) { GetEngine().SetFocused(false); },
        [&](CanvasButton&) { Fingers.Cancel(1); },
        [](CanvasButton&) { Scenes::Load("empty"); },
    };
    for (const auto& interrupt : interruptions) {
        CanvasButton& button = AddButton("x", kLeft);
        Fingers.Press(1, kLeft);
        EXPECT_THAT(NextFrame(), ElementsAre("x press"));
        interrupt(button);
        // The finger still lifts after the interruption, which must not bring a second release or
        // a click.
        Fingers.Lift(1);
        EXPECT_THAT(NextFrame(), ElementsAre("x release"));
    }
}

TEST_F(InputTest, APanelBlocksTheControlsUnderItAndKeysDoNotFindThem) {
    AddButton("under", kLeft).Object().Add<ControlAnchor>().Which = Control::Roll;
    EXPECT_EQ(ControlAnchor::Locate(Control::Roll)->Center(), kLeft);
    // No size is set, so the checks rely on a new image reaching over kLeft. Made between the two
    // buttons, the panel covers the first and leaves the second in reach.
    Root.CreateChild("panel").Add<CanvasImage>().BlocksTouches = true;
    CanvasButton& over = AddButton("over", kRight);
    over.Interactable = false;
    Tap(kLeft);
    Tap(kRight);
    EXPECT_THAT(Events, IsEmpty());
    EXPECT_FALSE(ControlAnchor::Locate(Control::Roll));
    over.Interactable = true;
    Tap(kRight);
    EXPECT_THAT(Events, ElementsAre("over press", "over release", "over click"));
}

TEST_F(InputTest, ImmediateButtonsCountFromTheTopAndShareNoClick) {
    // Both buttons share one rectangle, 20 to 120 from the top, so a click given to both would
    // count 2. Touches count from the bottom: the one at y 50 misses, and the one at 650 hits on a
    // screen between 670 and 770 high.
    struct TwoButtons : Behaviour {
        void OnGui() override {
            for (int i = 0; i < 2; ++i) Clicks += ImmediateGui::Button({100, 20, 200, 100}, "open");
        }
        int Clicks = 0;
    };
    const auto& buttons = Root.Add<TwoButtons>();
    Tap({150, 50});
    EXPECT_EQ(buttons.Clicks, 0);
    Tap({150, 650});
    EXPECT_EQ(buttons.Clicks, 1);
}

TEST_F(InputTest, TheRewardedVideoCoversTheGameForFiveSecondsAndCanBeSkipped) {
    AddButton("under", kLeft);
    std::vector<AdResult> results;
    VideoAdService& videos = *Services::Current().VideoAds;
    const auto show = [&](const char* placement) {
        videos.Show(placement, [&](AdResult r) { results.push_back(r); });
    };
    videos.Initialize("1");
    show("");
    show("rewardedVideo");
    EXPECT_THAT(results, IsEmpty());
    Tap(kLeft);
    // The tap's frames and these 4.8 seconds must stay below five together; the next 0.3 bring the
    // total past 5.1, and the video finishes.
    RunSeconds(4.8f);
    EXPECT_THAT(results, ElementsAre(AdResult::Failed));
    RunSeconds(0.3f);
    show("rewardedVideo");
    Tap(Placard::SkipButton().Center());
    EXPECT_THAT(results, ElementsAre(AdResult::Failed, AdResult::Finished, AdResult::Skipped));
    EXPECT_THAT(Events, IsEmpty());
}

TEST_F(InputTest, AnInterstitialHasNothingToShowUnlessPlacardsAreOnAndIsSilentOnceDisposed) {
    const auto load = [&] {
        auto ad = Services::Current().Network->CreateInterstitial("1");
        ad->Register(Root);
        ad->OnLoaded = [&] { Events.push_back("loaded"); };
        ad->OnFailed = [&](const std::string&) { Events.push_back("failed"); };
        ad->OnClosed = [&] { Events.push_back("closed"); };
        ad->Load();
        return ad;
    };
    auto ad = load();
    EXPECT_THAT(NextFrame(), ElementsAre("failed"));
    Application::SetSetting("adPlacards", "on");
    // Disposed before a frame runs, so the single "loaded" below belongs to the next ad.
    load()->Dispose();
    ad = load();
    EXPECT_THAT(NextFrame(), ElementsAre("loaded"));
    ad->Show();
    // No tap is sent: the ad closes by itself within this time.
    RunSeconds(3);
    EXPECT_THAT(Events, ElementsAre("closed"));
}

TEST_F(InputTest, OnlyWebLinksAreOpened) {
    Restart({.OpenLink = [&](const std::string& url) { Events.push_back(url); }});
    for (const char* url :
         {"file:///etc/passwd", "javascript:alert(1)", "", "http://a b", "https://example.org/"}) {
        Application::OpenLink(url);
    }
    EXPECT_THAT(Events, ElementsAre("https://example.org/"));
}

}  // namespace
}  // namespace lanternfall
