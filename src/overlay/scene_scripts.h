#pragma once

#include "platform/math/color.h"
#include "platform/scene/behaviour.h"

namespace lanternfall {

class AudioSource;
class CanvasText;

/// The level-complete panel: shows the money and leads back to the main menu.
class levelcompleteScript : public Behaviour {
public:
    CanvasText* totalscrre = nullptr;
    SceneObject* loadingpanel = nullptr;
    AudioSource* butsoundsplay = nullptr;
    /// Its canvas image fades in.
    SceneObject* winapnel = nullptr;

    void Start() override;

    Routine activewithdelay();
    /// To the menu's chapter list.
    void nextlevel();
    void mainmenulevel();
    void delaytoloadlevel();

private:
    void Leave(float delay);

    Color color = Color::White(0);
};

/// Loads the main menu three seconds after it starts.
class loadtomain : public Behaviour {
public:
    void Start() override;
    void lbpp();
};

/// A trigger volume that switches an object on two seconds after the player walks in.
class myownscritp : public Behaviour {
public:
    SceneObject* trigon = nullptr;

    void OnTriggerEnter(Collider& other) override;
    void eee();
};

/// Switches its object off two seconds after it starts.
class ownclose : public Behaviour {
public:
    void Start() override;
    void closethis() { Object().SetActive(false); }
};

/// The way back from the how-to-play pages.
class tutorials_Script : public Behaviour {
public:
    SceneObject* loadingpanel = nullptr;
    AudioSource* hlhhl = nullptr;

    void backtolevels();
    void gggg();
};

/// A start gate for builds made for one graphics vendor: on other hardware it shows a notice and quits.
class Tegra2Only : public Behaviour {
public:
    SceneObject* Message = nullptr;

    void Start() override;
    void Quit();
};

/// One button that opens the paged dialog. (Inside a test's body this class is `lanternfall::Test`.)
class Test : public Behaviour {
public:
    void OnGui() override;
};

}  // namespace lanternfall
