/*
 * Update moves the opacity, while OnGui draws the current logo and reacts once the opacity has
 * passed 1 or 0. A logo goes through FadeIn, FadeWaiting and FadeOut; with the default speed and
 * wait that takes about 3.3 + 0.5 + 3.3 seconds. The splash type decides when the next scene is
 * loaded: while the last logo is whole, so that it fades out over that scene, or after it has
 * gone.
 */
#include "game/splash_screen.h"

#include "overlay/vorn_settings.h"
#include "platform/audio/audio.h"
#include "platform/clock.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/scene/scenes.h"
#include "platform/screen.h"
#include "platform/ui/immediate_gui.h"

namespace lanternfall {
namespace {

constexpr float kBehindEveryCamera = -1000;

}  // namespace

void SplashScreen::Start() {
    ChooseLogos();
    oldCam = Camera::Main();
    oldCamGO = oldCam ? &oldCam->Object() : nullptr;
    // The load comes while the last logo still shows, so this object and its camera have to
    // outlive the first scene.
    if (LoadsFirst()) {
        Object().KeepAcrossScenes();
        if (oldCamGO) oldCamGO->KeepAcrossScenes();
    }
    if (Scenes::Count() < 2 || levelToLoad.empty()) {
        Log::Warning("I need to have a level to load or the value of level To load is wrong!");
    }
}

void SplashScreen::ChooseLogos() {
    if (!logoList.empty()) return;
    // The list always gets entries here, so indexing it with `currentIndex` holds. `cpLogo` comes
    // last in either channel and is the one that waits for input.
    logoList = {vornLogo, cpLogo};
    if (VornSettings::appstore == VornSettings::Appstore::mm) logoList.insert(logoList.begin(), mmLogo);
}

void SplashScreen::Update() {
    switch (status) {
        case FadeStatus::FadeIn: alpha += fadeSpeed * Time::Delta(); break;
        case FadeStatus::FadeOut: alpha -= fadeSpeed * Time::Delta(); break;
        case FadeStatus::FadeWaiting:
            // Looks at this frame alone: a key let go before `waitTime` is over does not count.
            const bool held = waitForInput && IsLastLogo() && !Input::IsAnythingHeld();
            if (!held && Time::SinceStart() >= timeFadingInFinished + waitTime) status = FadeStatus::FadeOut;
    }
}

// A missing logo takes its turn unseen; stopping at it would keep the game from ever starting.
void SplashScreen::OnGui() {
    if (logoList[currentIndex]) DrawLogo();
    // Both tests are strict, so the values 1 and 0 that the handlers set do not fire them again.
    if (alpha > 1) LogoIsWhole();
    if (alpha < 0) LogoIsGone();
}

void SplashScreen::DrawLogo() {
    const Ref<const Texture>& logo = logoList[currentIndex];
    splashLogoPos = Screen::Area();
    if (logoPositioning == LogoPositioning::Centered) {
        const Vector2 size{static_cast<float>(logo->Width), static_cast<float>(logo->Height)};
        const Vector2 corner = splashLogoPos.Center() - size / 2;
        splashLogoPos = {corner.x, corner.y, size.x, size.y};
    }
    ImmediateGui::SetColor(Color::White(Clamp01(alpha)));
    ImmediateGui::DrawTexture(splashLogoPos, logo);
}

void SplashScreen::LogoIsWhole() {
    status = FadeStatus::FadeWaiting;
    timeFadingInFinished = Time::SinceStart();
    alpha = 1;
    if (!LoadsFirst() || !IsLastLogo()) return;
    if (oldCam) oldCam->Depth = kBehindEveryCamera;
    // Set before the load, so that OnSceneLoaded finds it however soon it is called.
    loadingNextLevel = true;
    Scenes::Load(levelToLoad);
}

void SplashScreen::LogoIsGone() {
    if (!IsLastLogo()) {
        ++currentIndex;
        alpha = 0;
        status = FadeStatus::FadeIn;
        return;
    }
    if (!LoadsFirst()) {
        Scenes::Load(levelToLoad);
    } else if (oldCamGO) {
        oldCamGO->Destroy();
    }
    Destroy();
}

void SplashScreen::OnSceneLoaded() {
    if (!loadingNextLevel || !oldCamGO) return;
    if (auto* listener = oldCamGO->Get<AudioListener>()) listener->Destroy();
}

}  // namespace lanternfall
