/*
 * Moves an object from where it stands to a target over a set time, reusing the object's one tween
 * for each new move. While enabled, the tween is in the engine's list and advances every frame
 * until it disables itself.
 */
#include "platform/animation/tween.h"

#include "platform/systems.h"

namespace lanternfall {

void Tween::MoveAlongBezier(SceneObject& object, Vector3 end, float seconds) {
    Tween* tween = object.Get<Tween>();
    if (!tween) tween = &object.Add<Tween>();
    tween->start_ = object.GetTransform().Position();
    tween->end_ = end;
    tween->elapsed_ = 0;
    tween->duration_ = seconds;
    tween->SetComponentEnabled(true);
}

void Tween::Cancel(SceneObject& object) {
    if (Tween* tween = object.Get<Tween>()) tween->SetComponentEnabled(false);
}

void Tween::OnEnable() { Systems::Current().Tweens.Set(*this, true); }

void Tween::OnDisable() { Systems::Current().Tweens.Set(*this, false); }

void Tween::Advance(float delta) {
    elapsed_ += delta;
    // A duration of 0 skips the division and lands on the end at once.
    const float progress = elapsed_ < duration_ ? elapsed_ / duration_ : 1;
    // The cubic bezier whose inner points lie on its ends.
    GetTransform().SetPosition(Lerp(start_, end_, Eased(Ease::InOut, progress)));
    if (progress >= 1) SetComponentEnabled(false);
}

}  // namespace lanternfall
