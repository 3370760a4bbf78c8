#pragma once

#include <string>
#include <vector>

#include "platform/graphics/camera.h"
#include "platform/graphics/material.h"
#include "platform/scene/behaviour.h"

namespace lanternfall {

/// The start-up scene: fades logos in and out, one after the other, and loads the next scene.
class SplashScreen : public Behaviour {
public:
    enum class SplashType { LoadNextLevelThenFadeOut, FadeOutThenLoadNextLevel };
    enum class FadeStatus { FadeIn, FadeWaiting, FadeOut };
    enum class LogoPositioning { Centered, Stretched };

    std::string levelToLoad;
    /// Left empty, it is filled from the three logos below by the store channel.
    std::vector<Ref<const Texture>> logoList;
    Ref<const Texture> cpLogo, vornLogo, mmLogo;
    /// Opacity a second.
    float fadeSpeed = 0.3f;
    /// Seconds for which a logo stays whole.
    float waitTime = 0.5f;
    /// The last logo stays until a touch or a key.
    bool waitForInput = false;
    Color sceneBackgroundColor;
    SplashType splashType = SplashType::LoadNextLevelThenFadeOut;
    LogoPositioning logoPositioning = LogoPositioning::Centered;

    int currentIndex = 0;
    float alpha = 0;
    FadeStatus status = FadeStatus::FadeIn;
    Rect splashLogoPos;

    void Start() override;
    void Update() override;
    void OnGui() override;
    void OnSceneLoaded() override;

private:
    void ChooseLogos();
    bool IsLastLogo() const { return currentIndex + 1 >= static_cast<int>(logoList.size()); }
    bool LoadsFirst() const { return splashType == SplashType::LoadNextLevelThenFadeOut; }
    void DrawLogo();
    void LogoIsWhole();
    void LogoIsGone();

    float timeFadingInFinished = 0;
    Handle<Camera> oldCam;
    Handle<SceneObject> oldCamGO;
    bool loadingNextLevel = false;
};

}  // namespace lanternfall
