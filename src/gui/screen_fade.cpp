#include "gui/screen_fade.h"

#include "gui/sprites/sprite_ui.h"
#include "platform/clock.h"

namespace lanternfall {

void ScreenFade::AddFadeQuad(SpriteUI& batch, AtlasCell texel) {
    Fade = batch.AddElement(Screen::Area(), texel, SpriteUI::kWidgetDepth + 1);
    // The batch may upload before the first step of the fade, and a new quad is white.
    Paint();
}

void ScreenFade::Begin(int direction, float duration, float to) {
    fadeDirection = direction;
    currentDuration = duration;
    targetAlpha = to;
    alphaDifference = Clamp01(DistanceLeft());
}

void ScreenFade::SetFadeOut(float fadeOut) {
    targetAlpha = currentAlpha = fadeOut;
    Paint();
}

void ScreenFade::AdvanceFade() {
    if (DistanceLeft() > 0) {
        const float share = currentDuration > 0 ? Time::Delta() / currentDuration : 1;
        currentAlpha = Clamp01(currentAlpha + alphaDifference * static_cast<float>(fadeDirection) * share);
    }
    Paint();
}

// Writes only what changed, so that a screen at rest uploads nothing.
void ScreenFade::Paint() {
    if (!Fade) return;
    alphaColor.a = currentAlpha;
    if (Fade->color != alphaColor) Fade->SetColor(alphaColor);
    Fade->SetHidden(currentAlpha == 0);
}

}  // namespace lanternfall
