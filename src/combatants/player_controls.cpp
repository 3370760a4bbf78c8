/*
 * Turns touches and the overlay's flags into the state of the stick and buttons, which the player
 * reads by polling. Each Update first ages the statuses of the previous frame, then frees buttons
 * held too long, and finally hands every touch to a handler by its phase. A finger belongs to the
 * stick or to a button through the finger id stored there. The mode switches decide which controls
 * are on, and most handlers pass over those that are off. Start must run first, since it creates
 * the buttons and finds the camera.
 */
#include "combatants/player_controls.h"

#include "game/game.h"
#include "gui/gui_manager.h"
#include "gui/layout/controls_layout.h"
#include "gui/layout/shop_layout.h"
#include "overlay/inputman.h"
#include "platform/clock.h"
#include "platform/graphics/camera.h"
#include "platform/screen.h"

namespace lanternfall {
namespace {

using Name = PlayerControls::E_ButtonsName;
using Status = PlayerControls::E_ButtonStatus;

constexpr float kAutoReleaseSeconds = 0.1f;
/// In stick radii.
constexpr float kGrabDistance = 1.5f;

constexpr int Index(Name name) { return static_cast<int>(name); }

float OfScreenWidth(float fraction) { return fraction * static_cast<float>(Screen::Width()); }

Vector2 MiddleOf(const GuiElementData& widget, Vector2 corner) {
    const Rect area = widget.Area();
    return corner + Vector2{area.Width, area.Height} / 2;
}

PlayerControls::Button ButtonOn(const Rect& area) { return {area.x, area.y, area.Width, area.Height}; }

/// The shop's text buttons are too low for a thumb, so their touch area reaches as far again below them.
PlayerControls::Button TallButtonOn(const Rect& area) {
    // An area from 100 to 140 pixels in height becomes one from 60 to 140.
    return {area.x, area.y - area.Height, area.Width, 2 * area.Height};
}

// Only one button is reported: with several flags set, the earlier test wins.
Name HeldOverlayButton() {
    if (inputman::lalala) return Name::AttackX;
    if (inputman::lalala1) return Name::AttackO;
    if (inputman::lalala2) return Name::Roll;
    return inputman::lalala3 ? Name::Use : Name::None;
}

}  // namespace

bool PlayerControls::Button::IsInsideButton(const Touch& touch) const {
    if (useRadius) return Distance(touch.Position, Center) < OfScreenWidth(0.07f);
    return Layout::IsWithin(touch.Position, {Left, Bottom, Width, Height});
}

// Both sizes follow the screen's width: at 1000 pixels the dead zone is 10 and the radius 75.
float PlayerControls::JoystickControl::DeadZone() { return OfScreenWidth(0.01f); }
float PlayerControls::JoystickControl::Radius() { return OfScreenWidth(0.075f); }

// Both ends are included, and of several buttons pressed in the same frame the one with the lowest
// enum value is returned.
Name PlayerControls::FirstPressed(Name first, Name last) const {
    for (int i = Index(first); i <= Index(last); ++i) {
        if (Buttons[i].Status == Status::DownFirst) return static_cast<Name>(i);
    }
    return Name::None;
}

void PlayerControls::Start() {
    if (const Camera* camera = Camera::Main()) MainCameraTransfom = &camera->GetTransform();
    PlayerControls& buttons = *this;
    // The centres are placeholders until UpdateControlsPosition fills them in at the end.
    for (int i = Index(Name::AttackX); i <= Index(Name::Use); ++i) Buttons[i] = Button(Vector2{});
    buttons[Name::Shop] = Button(GuiButtonShop::Instance().Center());
    buttons[Name::InGameMenu] = Button(GuiButtonInGameMenu::Instance().Center());
    buttons[Name::ShopOk] = TallButtonOn(GuiShopButtonOk::Instance().Area());
    buttons[Name::ShopCancel] = TallButtonOn(GuiShopButtonBack::Instance().Area());
    for (int item = 0; item < GuiShopComboButtons::kItems; ++item) {
        // Items map to consecutive buttons, so the enum must keep the order of the shop's items
        // from ShopHealth on.
        Buttons[Index(Name::ShopHealth) + item] = ButtonOn(GuiShopComboButtons::BArea(item));
    }
    buttons[Name::ShopInfoBuy] = TallButtonOn(GuiShopBuyInfo::OkArea());
    buttons[Name::ShopInfoBack] = TallButtonOn(GuiShopBuyInfo::CancelArea());
    UpdateControlsPosition();
}

void PlayerControls::UpdateControlsPosition() {
    const Game& game = *Game::Instance;
    PlayerControls& buttons = *this;
    buttons[Name::AttackX].SetCenter(MiddleOf(GuiButtonX::Instance(), game.ButtonXPositon()));
    buttons[Name::AttackO].SetCenter(MiddleOf(GuiButtonY::Instance(), game.ButtonOPositon()));
    buttons[Name::Roll].SetCenter(MiddleOf(GuiButtonRoll::Instance(), game.ButtonRPositon()));
    // Use lies in the same place as O. The play modes never switch both on, so they do not
    // compete.
    buttons[Name::Use].SetCenter(MiddleOf(GuiButtonUse::Instance(), game.ButtonOPositon()));
    Joystick.SetCenter(MiddleOf(GuiJoystick::Instance(), game.JoystickPositon()));
}

void PlayerControls::Update() {
    for (Button& button : Buttons) {
        // Ageing has to come before the releases and touches below, or a status set in this frame
        // would lose its "first" before anyone could read it.
        if (button.Status == Status::UpFirst) button.Status = Status::Up;
        if (button.Status == Status::DownFirst) button.Status = Status::Down;
    }
    for (int i = Index(Name::AttackX); i <= Index(Name::Use); ++i) {
        const float pressed = Buttons[i].PressTime;
        // An action button lets go of its finger after a tenth of a second even if the finger
        // still rests on the screen: one taken at 12.00 is kept at 12.08 and released at 12.12.
        if (pressed != kNotPressed && Time::SinceLevelLoad() - pressed > kAutoReleaseSeconds) Release(i);
    }
    for (const Touch& touch : Input::Touches()) {
        if (touch.Phase == TouchPhase::Began) {
            TouchBegin(touch);
        } else if (touch.IsOver()) {
            TouchEnd(touch);
        } else {
            TouchUpdate(touch);
        }
    }
}

// The overlay says which button is pressed. The first free button only keeps the finger, so that no press
// counts while all are switched off.
void PlayerControls::TouchBegin(const Touch& touch) {
    const Name pressed = HeldOverlayButton();
    // The order matters: a finger that is already held is turned away first, and GrabStick takes a
    // free stick as it tests, so a touch near the stick never counts as a button press.
    if (FingerIdInUse(touch) || GrabStick(touch) || pressed == Name::None) return;
    // In survival only the buttons before ShopHealth can keep a finger.
    const Name end = Game::Instance->GameType() == E_GameType::Survival ? Name::ShopHealth : Name::Max;
    for (int i = 0; i < Index(end); ++i) {
        Button& keeper = Buttons[i];
        if (!keeper.On || keeper.FingerId != kNoFinger) continue;
        keeper.FingerId = touch.FingerId;
        keeper.PressTime = Time::SinceLevelLoad();
        (*this)[pressed].Status = Status::DownFirst;
        return;
    }
}

void PlayerControls::TouchUpdate(const Touch& touch) {
    // A finger that slides close to a free stick takes it without lifting first. GrabStick has
    // then already moved the stick, so MoveStick runs only for the finger that held it before.
    if (!GrabStick(touch) && Joystick.On && Joystick.FingerID == touch.FingerId) MoveStick(touch.Position);
}

void PlayerControls::TouchEnd(const Touch& touch) {
    if (touch.FingerId == Joystick.FingerID) {
        if (Joystick.On) CenterStick();
        GuiManager::Instance->JoystickUp();
    } else if (const int held = ButtonHeldBy(touch); held >= 0) {
        Release(held);
    }
}

bool PlayerControls::FingerIdInUse(const Touch& touch) const {
    return touch.FingerId == Joystick.FingerID || ButtonHeldBy(touch) >= 0;
}

// Buttons that are switched off are skipped, even if they still store the finger.
int PlayerControls::ButtonHeldBy(const Touch& touch) const {
    for (int i = 0; i < Index(Name::Max); ++i) {
        if (Buttons[i].On && Buttons[i].FingerId == touch.FingerId) return i;
    }
    return -1;
}

bool PlayerControls::GrabStick(const Touch& touch) {
    if (!Joystick.On || Joystick.FingerID != kNoFinger) return false;
    // The stick can be caught from outside its rim: with a radius of 75 pixels, up to just under
    // 112.5 from the centre.
    if (Distance(touch.Position, Joystick.Center) >= kGrabDistance * Joystick.Radius()) return false;
    Joystick.FingerID = touch.FingerId;
    GuiManager::Instance->JoystickDown();
    MoveStick(touch.Position);
    return true;
}

void PlayerControls::MoveStick(Vector2 position) {
    const Vector2 offset = position - Joystick.Center;
    const float length = offset.Length();
    // The drawn knob stops at the rim, however far the finger strays.
    GuiManager::Instance->JoystickUpdate(length > Joystick.Radius() ? offset.Normalized() * Joystick.Radius()
                                                                    : offset);
    // Only the camera's yaw is used, so its tilt does not push the direction out of the horizontal
    // plane. Without a camera, up on the screen means forward along z.
    const float yaw = MainCameraTransfom ? MainCameraTransfom->Rotation().Yaw() : 0;
    const Vector3 direction = Quaternion::FromYaw(yaw) * Vector3{offset.x, 0, offset.y}.Normalized();
    Joystick.Direction = length > Joystick.DeadZone() ? direction : Vector3::Zero();
    // Force grows from the edge of the dead zone, not from the centre, so it starts at 0 without a
    // jump. With a dead zone of 10 and a radius of 75, an offset of 42.5 gives 32.5 / 65 = 0.5.
    Joystick.Force = Clamp01((length - Joystick.DeadZone()) / (Joystick.Radius() - Joystick.DeadZone()));
}

void PlayerControls::CenterStick() {
    Joystick.FingerID = kNoFinger;
    Joystick.Direction = Vector3::Zero();
    Joystick.Force = 0;
}

void PlayerControls::Release(int index) {
    Button& button = Buttons[index];
    button.Status = Status::UpFirst;
    button.FingerId = kNoFinger;
    // Without this, Update would release the button again in every later frame.
    button.PressTime = kNotPressed;
    GuiManager::Instance->ButtonUp(static_cast<Name>(index));
}

void PlayerControls::Reset() {
    for (Button& button : Buttons) {
        button.FingerId = kNoFinger;
        button.Status = Status::Up;
    }
    CenterStick();
    GuiManager::Instance->ResetControls();
}

void PlayerControls::SwitchRange(Name first, Name last, bool on) {
    for (int i = Index(first); i <= Index(last); ++i) Buttons[i].On = on;
}

// Every mode passes through here. The shop's buttons are switched off each time, so a shop mode
// must switch its own on afterwards. Stick, shop and menu buttons work if either argument is true.
void PlayerControls::SwitchPlayInput(bool attacks, bool use) {
    SwitchRange(Name::AttackX, Name::Roll, attacks);
    (*this)[Name::Use].On = use;
    Joystick.On = attacks || use;
    SwitchRange(Name::Shop, Name::InGameMenu, Joystick.On);
    EnableShopInput(false);
    EnableShopInfoInput(false, false);
}

// Relies on the enum keeping everything from ShopOk to ShopCombo6 together.
void PlayerControls::EnableShopInput(bool enable) { SwitchRange(Name::ShopOk, Name::ShopCombo6, enable); }

void PlayerControls::EnableShopInfoInput(bool buyEnabled, bool enable) {
    (*this)[Name::ShopInfoBuy].On = buyEnabled && enable;
    (*this)[Name::ShopInfoBack].On = enable;
}

void PlayerControls::SwitchToCombatMode() { SwitchPlayInput(true, false); }
void PlayerControls::SwitchToUseMode() { SwitchPlayInput(false, true); }

void PlayerControls::SwitchToShopMode() {
    DisableInput();
    EnableShopInput(true);
}

// Back works in any case, while Buy depends on the argument.
void PlayerControls::SwitchToShopBuyMode(bool buyEnabled) {
    SwitchPlayInput(false, false);
    EnableShopInfoInput(buyEnabled, true);
}

void PlayerControls::DisableInput() {
    // Fingers are let go before the controls go off, so none stays attached to a control that no
    // longer responds.
    Reset();
    SwitchPlayInput(false, false);
}

}  // namespace lanternfall
