/*
 * Each frame every finger drifts by its velocity and its timer runs down; when that is used up,
 * the finger changes between down and up. Press and Release replace the whole Finger, and so set
 * the time until the next change.
 */
#include "sim/monkey.h"

#include "platform/input/input_queue.h"
#include "platform/screen.h"
#include "platform/ui/canvas.h"

namespace lanternfall {

void Monkey::Play(InputQueue& screen, float seconds) {
    for (int index = 0; index < static_cast<int>(fingers_.size()); ++index) {
        Finger& finger = fingers_[index];
        finger.Position += finger.Velocity * seconds;
        screen.Move(index, finger.Position);
        finger.Remaining -= seconds;
        if (finger.Remaining <= 0) finger.Down ? Release(screen, index) : Press(screen, index);
    }
}

// Fingers thrown quite blindly would seldom find the stick, and the monkey would never meet an enemy.
Vector2 Monkey::ChooseSpot() {
    const Control control = Chance(0.4f) ? Control::Stick : static_cast<Control>(random_.Range(0, 5));
    const auto area = ControlAnchor::Locate(control);
    // Three times in four the finger lands around the control, if it has an area. Otherwise it
    // lands anywhere, up to 20 units beyond the screen's edges.
    if (area && Chance(0.75f)) return area->Center() + Scatter(area->Width / 2) + Vector2{0, area->Height / 6};
    return {random_.Range(-20.0f, Screen::Area().Width + 20),
            random_.Range(-20.0f, Screen::Area().Height + 20)};
}

void Monkey::Press(InputQueue& screen, int index) {
    Finger& finger = fingers_[index];
    finger = {.Down = true,
              .Remaining = Chance(0.3f) ? random_.Range(0.5f, 4.0f) : random_.Range(0.0f, 0.2f),
              .Position = ChooseSpot(),
              .Velocity = Scatter(Chance(0.2f) ? 400 : 20)};
    screen.Press(index, finger.Position);
    // One touch in ten begins and ends within the same frame.
    if (Chance(0.1f)) Release(screen, index);
}

void Monkey::Release(InputQueue& screen, int index) {
    Chance(0.05f) ? screen.Cancel(index) : screen.Lift(index);
    fingers_[index] = {.Remaining = random_.Range(0.0f, 0.8f)};
}

}  // namespace lanternfall
