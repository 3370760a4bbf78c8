#pragma once

#include <vector>

#include "gui/gui_numbers.h"
#include "gui/screen_fade.h"
#include "platform/resources.h"
#include "platform/scene/behaviour.h"

namespace lanternfall {

class AudioClip;
class AudioSource;
class CanvasText;

/// The score screen: turns the level's statistics into a table of points, adds them to the lifetime totals and
/// leads on when the player continues.
class ScoreManager : public Behaviour, public ScreenFade {
public:
    static constexpr int CritPoint = 25;
    static constexpr int KnockdownPoint = 50;
    static constexpr int BreakBlockPoint = 10;
    static constexpr int BlockedPoint = -5;
    static constexpr int InjuryPoint = -20;
    static constexpr int DeathPoint = -250;

    /// The scene gives it the score atlas as its material.
    SpriteUI* DefaultSpriteUI = nullptr;
    std::vector<Ref<AudioClip>> ControlSounds;
    /// Shows the final score; may be null.
    CanvasText* totalscrre = nullptr;
    CanvasText* totalkiils = nullptr;

    GuiNumbers Kills, FinalScore;
    GuiNumbers CritCount, CritScore, KnockCount, KnockScore, BreakBlockCount, BreakBlockScore;
    GuiNumbers BlockedCount, BlockedScore, InjuryCount, InjuryScore, DeathCount, DeathScore;

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void AfterUpdate() override { AdvanceFade(); }

    Ref<AudioClip> ControlSound() const;
    void PlayButtonSound();
    /// Draws the number, or `max` with its sign when it is larger.
    void ShowNumbers(GuiNumbers& numbers, int number, int max);
    /// What a touch on the continue button does; a second one does nothing.
    void Continue();
    Routine LoadNextLevel();

private:
    struct Row;

    std::vector<Row> Rows();
    /// Returns the final score.
    int AddTable();
    void AddRow(const Row& row);
    void PlaceMinus(GuiNumbers& numbers, bool negative, int digits);

    AudioSource* Audio = nullptr;
    bool leaving_ = false;
};

}  // namespace lanternfall
