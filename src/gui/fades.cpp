#include "gui/fades.h"

#include "gui/sprites/sprite_manager.h"
#include "platform/audio/audio.h"
#include "platform/clock.h"
#include "platform/ui/canvas.h"

namespace lanternfall::Fades {
namespace {

constexpr float kPanelAlphaLimit = 1.6f;

// Counts its own alpha, not the sprite's: two opposite fades of one sprite would otherwise never end.
Routine Opacity(Sprite* s, float from, float to, float time) {
    for (float alpha = from; alpha != to;) {
        alpha = time > 0 ? MoveTowards(alpha, to, Time::Delta() / time) : to;
        s->SetColor(Color::White(alpha));
        co_await WaitForEndOfFrame();
    }
}

}  // namespace

Routine ShowSprite(Sprite* s, float time) {
    s->SetHidden(false);
    co_await Opacity(s, 0, 1, time);
}

Routine DisappearSprite(Sprite* s, float time) {
    if (s->color.a > 0) co_await Opacity(s, 1, 0, time);
    s->SetHidden(true);
}

Routine Volume(AudioSource& source, float from, float to, float speed) {
    const float rate = speed * std::abs(to - from);
    for (float volume = from; volume != to;) {
        volume = MoveTowards(volume, to, rate * Time::Delta());
        source.Volume = volume;
        co_await WaitForEndOfFrame();
    }
}

Routine InPanel(SceneObject& panel, Color& color, float interval, float (*step)()) {
    panel.SetActive(true);
    CanvasImage* image = panel.Get<CanvasImage>();
    for (color.a = 0; color.a <= kPanelAlphaLimit; color.a += step()) {
        if (image) image->Tint = color.WithAlpha(Clamp01(color.a));
        co_await WaitForSeconds(interval);
    }
    // Long frames make steps so large that the last one shown can be far from opaque.
    if (image) image->Tint = color.WithAlpha(1);
}

Routine InLoadingPicture(SceneObject& panel, Color& color) {
    return InPanel(panel, color, 0.03f, [] { return Time::Delta() * 10; });
}

}  // namespace lanternfall::Fades
