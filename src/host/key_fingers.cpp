/*
 * Translates keys into touches on the controls that are on screen. SetKey records which keys are
 * down; for a button it presses or lifts that control's finger, and for a direction it calls
 * Steer, which works out one stick finger from all the held keys. Steer reads the stick's place
 * afresh each time, so calling it every frame makes the finger follow. The back key bypasses all
 * this and goes straight to the queue.
 */
#include "host/key_fingers.h"

#include "platform/screen.h"
#include "platform/ui/canvas.h"

namespace lanternfall {
namespace {

struct Binding {
    std::string_view Key;
    Control Target;
    Vector2 Push;
};

// A row's index is also its bit in held_, which has room for 16.
constexpr Binding kBindings[] = {{"W", Control::Stick, {0, 1}},
                                 {"A", Control::Stick, {-1, 0}},
                                 {"S", Control::Stick, {0, -1}},
                                 {"D", Control::Stick, {1, 0}},
                                 {"Up", Control::Stick, {0, 1}},
                                 {"Left", Control::Stick, {-1, 0}},
                                 {"Down", Control::Stick, {0, -1}},
                                 {"Right", Control::Stick, {1, 0}},
                                 {"J", Control::AttackX},
                                 {"K", Control::AttackO},
                                 {"Space", Control::Roll},
                                 {"E", Control::Use},
                                 {"P", Control::Pause}};
constexpr std::string_view kBackKey = "Escape";

/// Of the screen's width: past the stick's full force, but inside the circle in which a finger takes hold of
/// it.
constexpr float kStickReach = 0.08f;

// The extra 1 keeps even the control numbered 0 below kMouse. All direction keys share the stick's
// finger.
InputQueue::Pointer FingerOn(Control control) { return KeyFingers::kMouse - 1 - static_cast<int>(control); }

}  // namespace

bool KeyFingers::SetKey(std::string_view name, bool down) {
    if (name == kBackKey) {
        input_.SetBackKey(down);
        return true;
    }
    const auto named = [&](const Binding& binding) { return binding.Key == name; };
    const Binding* binding = std::find_if(std::begin(kBindings), std::end(kBindings), named);
    if (binding == std::end(kBindings)) return false;
    // A held key repeats, and must not press a control that appears under it.
    if (held_[binding - kBindings] == down) return true;
    // The key counts as held even if its control is not shown, so its repeats press nothing when
    // the control appears later.
    held_[binding - kBindings] = down;
    if (binding->Target == Control::Stick) {
        Steer();
    } else if (!down) {
        input_.Lift(FingerOn(binding->Target));
    } else if (const std::optional<Rect> area = ControlAnchor::Locate(binding->Target)) {
        input_.Press(FingerOn(binding->Target), area->Center());
    }
    return true;
}

void KeyFingers::Steer() {
    Vector2 push;
    // Opposite keys cancel out: W and S together give no push and lift the finger.
    for (std::size_t i = 0; i < std::size(kBindings); ++i) {
        if (held_[i]) push += kBindings[i].Push;
    }
    const InputQueue::Pointer finger = FingerOn(Control::Stick);
    const std::optional<Rect> stick = ControlAnchor::Locate(Control::Stick);
    // Cancelled, not lifted: a lift could click what has taken the stick's place.
    if (!stick) return input_.Cancel(finger);
    if (push == Vector2{}) return input_.Lift(finger);
    // Normalizing gives diagonals the same reach: on a screen 1600 wide, W alone and W with D both
    // lie 128 from the centre.
    const Vector2 position = stick->Center() + push.Normalized() * (kStickReach * Screen::Width());
    input_.Press(finger, position);
    input_.Move(finger, position);
}

void KeyFingers::ReleaseAll() {
    // Without this, the next Steer would put the stick's finger down again. The fingers are
    // cancelled so that losing the keyboard clicks nothing.
    held_.reset();
    for (const Binding& binding : kBindings) input_.Cancel(FingerOn(binding.Target));
    input_.SetBackKey(false);
}

}  // namespace lanternfall
