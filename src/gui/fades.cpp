#include "gui/fades.h"

#include <algorithm>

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

int WaitsEnded(float began, float interval, int done) {
    // The clock's sum of frames may fall a hair short of a whole count of waits.
    constexpr float kRounding = 1e-3f;
    return std::max(done + 1, static_cast<int>((Time::SinceStart() - began) / interval + kRounding));
}

Routine InPanel(SceneObject& panel, Color& color, float interval, float step) {
    panel.SetActive(true);
    CanvasImage* image = panel.Get<CanvasImage>();
    const float began = Time::SinceStart();
    int done = 0;
    for (color.a = 0; color.a <= kPanelAlphaLimit;) {
        if (image) image->Tint = color.WithAlpha(Clamp01(color.a));
        co_await WaitForSeconds(interval);
        const int ended = WaitsEnded(began, interval, done);
        color.a += step * static_cast<float>(ended - done);
        done = ended;
    }
    // Long frames make steps so large that the last one shown can be far from opaque.
    if (image) image->Tint = color.WithAlpha(1);
}

Routine InLoadingPicture(SceneObject& panel, Color& color) {
    // Opaque within a fifth of a second, and whole for a tenth more.
    return InPanel(panel, color, 0.03f, 1.0f / 6);
}

}  // namespace lanternfall::Fades
