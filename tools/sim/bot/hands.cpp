/*
 * Turns steering and taps into touches on an InputQueue, with a pointer for each thumb so that
 * both can act in one frame. Begin must come before any touch, because it supplies the queue and
 * advances the tap timers.
 */
#include "sim/bot/hands.h"

#include "platform/graphics/camera.h"
#include "platform/screen.h"

namespace lanternfall {
namespace {

constexpr InputQueue::Pointer kLeftThumb = 1;
constexpr InputQueue::Pointer kRightThumb = 2;
constexpr float kSecondsBetweenTaps = 0.16f;
/// As long as a person's thumb rests on the glass, whatever the frame rate; shorter than the wait between taps.
constexpr float kTapSeconds = 0.08f;
// A share of the screen's width: at full force on 1000 pixels the thumb moves 75.
constexpr float kStickReach = 0.075f;

}  // namespace

void Hands::Begin(InputQueue& screen, float seconds) {
    screen_ = &screen;
    untilTap_ -= seconds;
    untilLift_ -= seconds;
    if (untilLift_ <= 0) screen_->Lift(kRightThumb);
    steered_ = false;
}

void Hands::End() {
    if (!steered_) screen_->Lift(kLeftThumb);
}

void Hands::Steer(Vector3 direction, float force) {
    const auto stick = ControlAnchor::Locate(Control::Stick);
    if (!stick || !Camera::Main()) return;
    // Undoes the camera's yaw: with the camera at 90, a wish toward yaw 90 becomes yaw 0, and its
    // z becomes the push's y.
    const Vector3 onScreen = Quaternion::FromYaw(-Camera::Main()->GetTransform().Rotation().Yaw()) * direction;
    const Vector2 push =
        Vector2{onScreen.x, onScreen.z}.Normalized() * (force * kStickReach * Screen::Area().Width);
    screen_->Press(kLeftThumb, stick->Center() + push);
    screen_->Move(kLeftThumb, stick->Center() + push);
    steered_ = true;
}

bool Hands::Tap(Vector2 pixel) {
    if (!CanTap()) return false;
    screen_->Press(kRightThumb, pixel);
    untilLift_ = kTapSeconds;
    untilTap_ = kSecondsBetweenTaps;
    return true;
}

bool Hands::Tap(Control control) {
    // A control that cannot be located costs no wait, as the timers start only with a real press.
    const auto area = CanTap() ? ControlAnchor::Locate(control) : std::nullopt;
    return area && Tap(area->Center());
}

bool Hands::Tap(const CanvasButton* button) {
    return button && CanTap() && button->CanBePressed() && Tap(CanvasRect::Of(button->Object()).Center());
}

}  // namespace lanternfall
