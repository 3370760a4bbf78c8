/*
 * Checks how window positions map to the game's screen and how held keys become touches. The key
 * tests load a canvas with a stick and one button, set keys on KeyFingers, then call Push, which
 * alternates Steer with a frame so that the touches reach the controls. Results are read back from
 * Input and from the button's press and release counts.
 */
#include "host/key_fingers.h"
#include "host/letterbox.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/canvas.h"
#include "support/engine_test.h"

namespace lanternfall {
namespace {

TEST(LetterboxTest, MapsTheWindowOntoTheScreenBetweenTheBars) {
    // Window fractions run downwards and screen pixels upwards. A 2560 by 720 window shows the
    // picture between side bars of 640, so a quarter of the way across is its left edge, x = 0. A
    // point on a bar is not clamped, hence the -360.
    const struct {
        PixelSize Window;
        Vector2 Fraction;
        Vector2 Pixel;
    } cases[] = {{{2560, 1440}, {0.25f, 0.25f}, {320, 540}},
                 {{2560, 720}, {0.25f, 1}, {0, 0}},
                 {{640, 720}, {1, 0.25f}, {1280, 720}},
                 {{640, 720}, {0.5f, 1}, {640, -360}}};
    for (const auto& c : cases) EXPECT_EQ(Letterbox({1280, 720}, c.Window).ToScreen(c.Fraction), c.Pixel);
    EXPECT_TRUE(std::isfinite(Letterbox({1280, 720}, {0, 0}).ToScreen({}).x));
}

TEST(LetterboxTest, TheScreenTakesTheShapeOfAnyUsualWindow) {
    for (const PixelSize window : {PixelSize{2532, 1170}, {1366, 768}, {2048, 1536}, {3840, 2160}}) {
        EXPECT_FALSE(Letterbox(ScreenFor(window), window).HasBars()) << window.Width;
    }
    // The width stays between limits: a portrait window still gets 960, and a very wide one gets
    // 1680, so these two keep their bars.
    EXPECT_EQ(ScreenFor({500, 900}).Width, 960);
    EXPECT_EQ(ScreenFor({5120, 1440}).Width, 1680);
}

class KeyFingersTest : public EngineTest {
public:
    KeyFingersTest() {
        LoadScene("controls", [this] {
            SceneObject& canvas = SceneObject::Create("canvas");
            canvas.Add<Canvas>();
            Stick = &AddControl(canvas, Control::Stick, {-400, -160});
            auto& button = AddControl(canvas, Control::AttackX, {400, -160}).Add<CanvasButton>();
            button.OnPress = [this] { ++Presses; };
            button.OnRelease = [this] { ++Releases; };
        });
        RunFrames();
    }

    static SceneObject& AddControl(SceneObject& canvas, Control control, Vector2 offset) {
        SceneObject& object = SceneObject::Create("control", &canvas);
        auto& rect = object.Add<CanvasRect>();
        rect.Offset = offset;
        rect.Size = {150, 150};
        object.Add<ControlAnchor>().Which = control;
        return object;
    }
    /// Where the first finger is from the stick's centre, in radii of the stick.
    Vector3 Push() {
        for (int i = 0; i < 3; ++i) {
            Keys.Steer();
            RunFrames();
        }
        if (Input::Touches().empty()) return {};
        // The stick's offset (-400, -160) from the middle of a 1280 by 720 screen puts its centre
        // at (240, 200).
        const Vector2 push = (Input::Touches()[0].Position - Vector2{240, 200}) / (0.075f * 1280);
        return {push.x, push.y, 0};
    }

    KeyFingers Keys{GetEngine().GetInput()};
    SceneObject* Stick = nullptr;
    int Presses = 0;
    int Releases = 0;
};

TEST_F(KeyFingersTest, DirectionKeysAddUpToOneFingerAtFullForce) {
    Keys.SetKey("W", true);
    EXPECT_TRUE(IsNear(Push(), {0, 1.1f, 0}, 0.1f));
    Keys.SetKey("Right", true);
    // The diagonal keeps the length of a single direction: 1.1 / sqrt(2) is about 0.78 on each
    // axis.
    EXPECT_TRUE(IsNear(Push(), {0.78f, 0.78f, 0}, 0.1f));
    Keys.SetKey("S", true);
    EXPECT_TRUE(IsNear(Push(), {1.1f, 0, 0}, 0.1f));
    EXPECT_EQ(Input::Touches().size(), 1u);
    // W and S are still held and cancel out, so no direction is left and the finger lifts.
    Keys.SetKey("Right", false);
    EXPECT_EQ(Push(), Vector3::Zero());
}

TEST_F(KeyFingersTest, AHeldKeyLetsGoOfAHiddenStickAndTakesItAgain) {
    Keys.SetKey("A", true);
    Stick->SetActive(false);
    EXPECT_EQ(Push(), Vector3::Zero());
    Stick->SetActive(true);
    EXPECT_LT(Push().x, -1);
}

TEST_F(KeyFingersTest, ButtonKeysPressOnceBesideTheStickAndAllLetGoTogether) {
    for (const char* key : {"D", "J", "J", "K", "Escape"}) EXPECT_TRUE(Keys.SetKey(key, true));
    EXPECT_FALSE(Keys.SetKey("F5", true));
    EXPECT_GT(Push().x, 1);
    EXPECT_EQ(Input::Touches().size(), 2u) << "the scene has no control for K";
    EXPECT_TRUE(Input::IsBackKeyHeld());
    EXPECT_EQ(std::pair(Presses, Releases), std::pair(1, 0));
    Keys.ReleaseAll();
    // The release reaches the button when frames run, so the count is read after this call.
    Push();
    EXPECT_FALSE(Input::IsAnythingHeld());
    EXPECT_EQ(Releases, 1);
}

}  // namespace
}  // namespace lanternfall
