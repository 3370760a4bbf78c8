/*
 * Drives the touch controls with simulated fingers and checks the stick, the buttons, the modes
 * and the dispatching of touches. A finger is pressed, moved or lifted in the InputQueue, and a
 * frame has to run before the controls or a receiver show the result. ControlsTest works in a full
 * level on the player's own controls, while TouchDispatcherTest needs just a scene with an
 * InputComponent.
 */
#include "combatants/component_player.h"
#include "combatants/input_component.h"
#include "game/game.h"
#include "platform/graphics/camera.h"
#include "platform/input/input_queue.h"
#include "support/level_test.h"

namespace lanternfall {
namespace {

using Name = PlayerControls::E_ButtonsName;
using Status = PlayerControls::E_ButtonStatus;

class ControlsTest : public LevelTest {
protected:
    ControlsTest() { StartLevel(); }

    PlayerControls& Controls() { return Player::Instance->Controls; }
    InputQueue& Fingers() { return GetEngine().GetInput(); }
    void Hold(int finger, Control control) {
        // The finger stays down afterwards, as nothing here lifts it.
        Fingers().Press(finger, ControlAnchor::Locate(control)->Center());
        RunFrames();
    }
};

TEST_F(ControlsTest, TheStickIsTakenNearItsCentreAndGivesForceBeyondItsDeadZone) {
    const PlayerControls::JoystickControl& stick = Controls().Joystick;
    const auto slideTo = [&](float radii) {
        Fingers().Move(1, stick.Center + Vector2{radii * stick.Radius(), 0});
        RunFrames();
        return stick.Force;
    };
    Fingers().Press(1, {640, 360});
    RunFrames();
    // The finger landed elsewhere and slides in: at 1.6 radii the stick is not taken yet, at 1.2
    // it is, with the force capped at 1.
    EXPECT_EQ(slideTo(1.6f), 0);
    EXPECT_EQ(slideTo(1.2f), 1);
    EXPECT_EQ(slideTo(4), 1) << "once taken it follows the finger anywhere";
    // With a radius of 0.075 and a dead zone of 0.01, half a radius gives 0.0275 / 0.065, about
    // 0.42. Force thus grows from 0 at the edge of the dead zone, and a tenth of the radius,
    // 0.0075, lies inside it.
    EXPECT_NEAR(slideTo(0.5f), (0.0375f - 0.01f) / 0.065f, 1e-4f);
    EXPECT_EQ(slideTo(0.1f), 0);
    EXPECT_TRUE(stick.Direction.IsZero());

    slideTo(1);
    Fingers().Press(2, stick.Center);
    RunFrames();
    EXPECT_EQ(stick.Force, 1) << "a second finger does not take it over";
    Fingers().CancelAll();
    RunFrames();
    EXPECT_TRUE(stick.Direction.IsZero());
}

TEST_F(ControlsTest, ScreenUpIsTheCamerasHeading) {
    // The camera also looks down by 55 degrees, which must not tilt or shorten the direction on
    // the ground.
    Camera::Main()->GetTransform().SetRotation(Quaternion::Euler({55, 90, 0}));
    Fingers().Press(1, Controls().Joystick.Center + Vector2{0, 60});
    RunFrames();
    EXPECT_TRUE(IsNear(Controls().Joystick.Direction, Vector3::Right()));
}

TEST_F(ControlsTest, AnOverlayButtonIsPressedForOneFrameAndItsFingerIsLetGoByItself) {
    Hold(1, Control::AttackO);
    EXPECT_EQ(Controls().FirstPressed(Name::AttackX, Name::Use), Name::AttackO);
    // The touch on AttackO occupies AttackX as well. That hold is dropped within 0.15 s though the
    // finger is still down, and the combo has counted a single attack.
    EXPECT_NE(Controls()[Name::AttackX].FingerId, PlayerControls::kNoFinger);
    RunFrames();
    EXPECT_EQ(Controls()[Name::AttackO].Status, Status::Down);
    RunSeconds(0.15f);
    EXPECT_EQ(Controls()[Name::AttackX].FingerId, PlayerControls::kNoFinger);
    EXPECT_EQ(Player::Instance->ComboProgress.size(), 1u);
}

TEST_F(ControlsTest, AttacksWorkBesideALeverButNotWhileInputIsOff) {
    Controls().DisableInput();
    Press(Control::AttackX);
    EXPECT_TRUE(Player::Instance->ComboProgress.empty());
    // Changing the mode also ends DisableInput, and the one combo step counted below shows that
    // the ignored press was not saved up.
    Controls().SwitchToUseMode();
    Press(Control::AttackX);
    EXPECT_EQ(Player::Instance->ComboProgress.size(), 1u);
}

TEST_F(ControlsTest, EachModeSwitchesItsOwnButtonsOn) {
    const auto switchedOn = [&] {
        // S or a dash for the stick, then one digit per button in the order of Buttons, so
        // reordering them changes the strings below.
        std::string flags = Controls().Joystick.On ? "S " : "- ";
        for (const PlayerControls::Button& button : Controls().Buttons) flags += button.On ? '1' : '0';
        return flags;
    };
    EXPECT_EQ(switchedOn(), "S 111011000000000000");
    Controls().SwitchToUseMode();
    EXPECT_EQ(switchedOn(), "S 000111000000000000");
    Controls().SwitchToShopMode();
    EXPECT_EQ(switchedOn(), "- 000000111111111100");
    // Whether buying is possible decides the last button but one; the last is on either way.
    Controls().SwitchToShopBuyMode(false);
    EXPECT_EQ(switchedOn(), "- 000000000000000001");
    Controls().SwitchToShopBuyMode(true);
    EXPECT_EQ(switchedOn(), "- 000000000000000011");
}

TEST_F(ControlsTest, TheStickFollowsThePlayersOffset) {
    const Vector2 home = Controls().Joystick.Center;
    EXPECT_LT(Distance(home, ControlAnchor::Locate(Control::Stick)->Center()), 0.5f)
        << "it lies under its picture";
    Game::Instance->ControlsJoystickOffset = {30, 10};
    Player::Instance->UpdateControlsPosition();
    EXPECT_EQ(Controls().Joystick.Center, (home + Vector2{30, 10}));
}

class TouchDispatcherTest : public EngineTest, public InputInterface {
protected:
    TouchDispatcherTest() {
        LoadScene("Touches", [this] { SceneObject::Create("Input").Add<InputComponent>().AddReceiver(*this); });
    }
    // Keeps a copy of each event, so earlier ones still show the phase and path they had when they
    // were heard.
    void ReceiveInput(const TouchEvent& event) override { heard.push_back(event); }

    InputQueue& fingers = GetEngine().GetInput();
    std::vector<TouchEvent> heard;
};

TEST_F(TouchDispatcherTest, RecordsThePathOfTheOldestFingerOnly) {
    fingers.Press(1, {10, 10});
    fingers.Press(2, {99, 99});
    RunFrames();
    fingers.Move(1, {20, 10});
    RunFrames();
    fingers.Lift(1);
    RunFrames(3);
    // Press, move and lift make one event each, and the frames after the lift add none. The lift
    // repeats the last position, and finger 2 is not heard even though it stays down.
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard.back().CurrentPhase, TouchPhase::Ended);
    EXPECT_EQ(heard.back().Positions, (std::vector<Vector2>{{10, 10}, {20, 10}, {20, 10}}));
}

TEST_F(TouchDispatcherTest, ACancelledTouchClosesItsEvent) {
    // One round more than MaxTouches, so events left open by a cancel would run out of room. A
    // count of one position shows that no path is carried over from the round before.
    for (int i = 0; i <= InputComponent::MaxTouches; ++i) {
        fingers.Press(1, {10, 10});
        RunFrames();
        ASSERT_EQ(InputComponent::Instance->TouchEvents.size(), 1u);
        EXPECT_EQ(heard.back().CountOfPositions(), 1);
        fingers.Cancel(1);
        RunFrames();
        EXPECT_EQ(heard.back().CurrentPhase, TouchPhase::Canceled);
    }
}

}  // namespace
}  // namespace lanternfall
