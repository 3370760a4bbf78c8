#pragma once

#include <array>
#include <vector>

#include "game/game_enums.h"
#include "platform/math/color.h"
#include "platform/resources.h"
#include "platform/scene/behaviour.h"

namespace lanternfall {

class AudioClip;
class AudioSource;
class CanvasButton;
class OpenFeintFacade;

/// The main menu's logic: the scene's canvas buttons call these handlers. The music is the audio source on the
/// same object.
class MainMenu : public Behaviour {
public:
    enum class E_MenuState { Busy, MainMenu, GameSubmenu, DojoSubmenu, ChaptersSubmenu };

    static constexpr float MaxMusicVolume = 0.7f;
    /// Where the score screen submits arena scores, if a build provides it.
    static inline Handle<OpenFeintFacade> openFeint;

    SceneObject* settingspanel = nullptr;
    /// The chapter panel.
    SceneObject* levelsmenu = nullptr;
    SceneObject* quit_panel = nullptr;
    /// Its canvas image fades in.
    SceneObject* loadingPanel = nullptr;
    SceneObject* shoppanel = nullptr;
    SceneObject* mainmenupanel = nullptr;
    SceneObject* SinglePlayer = nullptr;
    SceneObject* Chapters = nullptr;
    SceneObject* Achievements = nullptr;
    SceneObject* ChaptersLocked = nullptr;
    SceneObject* Back = nullptr;
    /// The first is the ordinary button sound.
    std::vector<Ref<AudioClip>> SoundsButton;
    Ref<AudioClip> SoundMainMenuIn, SoundMainMenuOut, SoundSubMenuIn, SoundSubMenuOut;
    /// One button and one lock for each chapter. The scene makes them locked; the start opens those reached.
    std::vector<CanvasButton*> levelbuttons;
    std::vector<SceneObject*> lockiamges;

    std::array<SceneObject*, 7> Chapter{};
    std::array<int, 7> ChapterID{20, 21, 22, 23, 24, 25, 26};
    E_MenuState MenuState = E_MenuState::MainMenu;
    /// The highest chapter that can be played.
    int levelnum = 0;

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;

    void mainmenusub();
    void levelmenusub();
    void backfromsetings();
    void quitgamepanel();
    void closequitgame();
    void yesquitgame();
    void closelevelPanel();
    void easygame() { ChooseDifficulty(E_GameDifficulty::Easy); }
    void normalgame() { ChooseDifficulty(E_GameDifficulty::Normal); }
    void hardgame() { ChooseDifficulty(E_GameDifficulty::Hard); }
    void startchap(int index);
    void StartResumeGamenew();

    Routine StartTutorial();
    Routine StartAchievements();
    /// A speed of 1 takes a second.
    Routine FadeInMusic(float speed);
    Routine FadeOutMusic(float speed);
    Routine FadeInLoading(int index);
    Routine FadeInLoadingtoshop();

private:
    void ChooseDifficulty(E_GameDifficulty difficulty);
    void UnlockChapters();
    void StartMusic();
    void EndMusic();
    void PlaySound(const Ref<AudioClip>& clip) const;
    void PlayButtonSound() const;

    Vector3 Position;
    AudioSource* Music = nullptr;
    Color color = Color::White(0);
};

}  // namespace lanternfall
