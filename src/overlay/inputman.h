#pragma once

#include <vector>

#include "platform/math/color.h"
#include "platform/resources.h"
#include "platform/scene/behaviour.h"

namespace lanternfall {

class Agent;
class AudioClip;
class AudioSource;
class CanvasImage;
class CanvasSlider;
class CanvasText;

/// The canvas overlay of a level: the action buttons, health and money, and the pause, revive and fail panels.
class inputman : public Behaviour {
public:
    static inline Handle<inputman> instance;
    // The X, O, roll and use buttons are held.
    static inline bool lalala = false;
    static inline bool lalala1 = false;
    static inline bool lalala2 = false;
    static inline bool lalala3 = false;

    /// Carries a `CanvasImage`, which fades in.
    SceneObject* failpanel = nullptr;
    SceneObject* pausepanel = nullptr;
    SceneObject* loadingpanel = nullptr;
    SceneObject* watchVideoPanel = nullptr;
    /// The black full-screen `CanvasImage` of all fades; active when the scene loads.
    SceneObject* fakeloadingatstart = nullptr;
    /// Hold the pictures of an X and of an O step, for the row `letscheck`.
    CanvasImage* SpriteComboProgress = nullptr;
    CanvasImage* SpriteComboProgress1 = nullptr;
    std::vector<CanvasImage*> letscheck;
    CanvasSlider* healthslider = nullptr;
    CanvasText* moneyrealtime = nullptr;
    CanvasText* healthtext = nullptr;
    /// The stick's base and knob; each carries a `CanvasRect`.
    SceneObject* fakejoy = nullptr;
    SceneObject* innerfakejoy = nullptr;
    AudioSource* addios = nullptr;
    Ref<AudioClip> butonclip;
    /// The tints of the fade picture and of the fail panel.
    Color color = Color::Black();
    Color newcolor = Color::White(0);

    void OnCreate() override { instance = this; }
    void Start() override;
    void Update() override;

    void Xcomboxbutdown() { lalala = true; }
    void Xcombobutup() { lalala = false; }
    void OcomboObutdown() { lalala1 = true; }
    void OcombObutup() { lalala1 = false; }
    void rollbutdown() { lalala2 = true; }
    void rollbutup() { lalala2 = false; }
    void usebutdown() { lalala3 = true; }
    void usebutup() { lalala3 = false; }

    void pausebutton();
    void unpausebutton();
    void backtohome();
    void delaybacktohome();
    void restartanotherbutton();
    void watchvediotogetrevive();
    void cancelwatchvediopanel();

    /// Darkens after a death, then offers the revive.
    Routine darkpanelopening();
    /// Darkens for good at the end of the level.
    Routine oncompletedarkpanelopening();

private:
    enum class Towards { Clear, Opaque };

    Routine darkpanelclosing();
    Routine pausepanelopening();
    Routine unpausepanelopening();
    Routine dntwanttoshowvedio();
    Routine panelactive();
    static Routine Fade(SceneObject& target, Color& tint, Towards goal, float interval);
    Routine FadeOverlay(Towards goal, float interval);
    void Uncover(float timeScale);
    void OpenFailPanel();
    void AnswerVideo();
    void Click() const;

    Agent* aaa = nullptr;
};

}  // namespace lanternfall
