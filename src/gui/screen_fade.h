#pragma once

#include "gui/sprites/atlas_cell.h"
#include "platform/math/color.h"

namespace lanternfall {

class Sprite;
class SpriteUI;

/// The full-screen fade of a behaviour that draws on a sprite batch. Fading in clears the screen; fading out
/// covers it. A fade is linear in scaled time and starts from wherever the last one got to.
class ScreenFade {
public:
    float startAlpha = 1;
    float fadeDuration = 1;
    bool fadeIntoScene = true;
    /// Its alpha follows the fade.
    Color alphaColor = Color::Black(0);
    float currentAlpha = 1;
    Sprite* Fade = nullptr;

    void FadeIn() { FadeIn(fadeDuration); }
    void FadeIn(float duration, float to = 0) { Begin(-1, duration, to); }
    void FadeOut() { FadeOut(fadeDuration); }
    void FadeOut(float duration, float to = 1) { Begin(1, duration, to); }
    /// Jumps to that opacity.
    void SetFadeOut(float fadeOut);

protected:
    /// The fade covers the quads added before it and none of those added after.
    void AddFadeQuad(SpriteUI& batch, AtlasCell texel);
    void AdvanceFade();

private:
    void Begin(int direction, float duration, float to);
    float DistanceLeft() const { return (targetAlpha - currentAlpha) * static_cast<float>(fadeDirection); }
    void Paint();

    float currentDuration = 0;
    int fadeDirection = -1;
    float targetAlpha = 0;
    float alphaDifference = 0;
};

}  // namespace lanternfall
