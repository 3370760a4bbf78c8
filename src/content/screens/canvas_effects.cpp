/*
 * Small effects for canvas objects: a motion that slides, floats or pulses, a text that picks a
 * line whenever it is enabled, and a note that hides itself when its time is up.
 */
#include "content/screens/canvas_effects.h"

#include "platform/clock.h"
#include "platform/ui/canvas.h"

namespace lanternfall {
namespace {

constexpr float kEnterSeconds = 0.2f;
constexpr float kEnterUnits = 22;
constexpr float kCycleSeconds = 2;
constexpr float kFloatUnits = 4;

}  // namespace

void CanvasMotion::AfterUpdate() {
    age_ += Time::UnscaledDelta();
    const float wave = std::sin((age_ / kCycleSeconds - Phase) * 2 * kPi);
    const float toGo = 1 - Clamp01(age_ / kEnterSeconds);
    switch (Moves) {
        // Slows towards the end: halfway through, the offset is 22 * 0.25 = 5.5 units, and zero
        // from 0.2 seconds on.
        case Kind::Enter: Lift(-kEnterUnits * toGo * toGo); break;
        case Kind::Float: Lift(kFloatUnits * wave); break;
        case Kind::Pulse:
            if (auto* graphic = Object().Get<CanvasGraphic>()) graphic->Tint.a = 0.6f + 0.4f * wave;
            break;
    }
}

void CanvasMotion::Lift(float units) {
    // Adds only the change since the last lift, so that offsets set elsewhere are kept.
    Object().Get<CanvasRect>()->Offset.y += units - lift_;
    lift_ = units;
}

// The clock chooses: a draw from the game's generator would make a fight depend on the menus before it.
void TextRotation::OnEnable() {
    if (Lines.empty()) return;
    Object().Get<CanvasText>()->Text = Lines[static_cast<std::size_t>(Time::SinceStart()) % Lines.size()];
}

void PassingNote::OnEnable() {
    left_ = Seconds;
    for (const Transform* sibling : GetTransform().Parent()->Children()) {
        auto* other = sibling->Object().Get<PassingNote>();
        // The other notes run out at their next update, leaving this one alone.
        if (other && other != this) other->left_ = 0;
    }
}

void PassingNote::Update() {
    left_ -= Time::Delta();
    if (left_ <= 0) Object().SetActive(false);
}

}  // namespace lanternfall
