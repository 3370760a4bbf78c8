/*
 * Drives the overlay of a level: it refreshes health and money each frame, answers the buttons of
 * the panels, and darkens or uncovers the screen. The outcome of a rewarded video comes in through
 * two preferences that `Update` polls, and leads to a restart at the save point or to the fail
 * panel. Fades are routines that step a tint kept in the object, and the panel routines wait for
 * them before they uncover the level or set the time scale.
 */
#include "overlay/inputman.h"

#include <algorithm>

#include "core/agent.h"
#include "game/game.h"
#include "game/mission.h"
#include "game/save_keys.h"
#include "gui/fades.h"
#include "gui/layout/controls_layout.h"
#include "overlay/ads_manager.h"
#include "platform/audio/audio.h"
#include "platform/clock.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"

namespace lanternfall {
namespace {

constexpr int kFadeSteps = 100;
constexpr float kHealthByLevel[] = {50, 75, 100};

void Ask(void (AdsManager::*request)()) {
    // Without a manager the request is dropped and the button does the rest of its work.
    if (AdsManager* ads = AdsManager::Instance()) (ads->*request)();
}

bool TakeFlag(std::string_view key) {
    if (Preferences::GetInt(key) != 1) return false;
    // Cleared as it is taken, so one result is answered once although `Update` asks every frame.
    Preferences::SetInt(key, 0);
    return true;
}

Agent* FindPlayer() {
    const SceneObject* player = SceneObject::Find("Player");
    return player ? player->Get<Agent>() : nullptr;
}

}  // namespace

void inputman::Start() {
    StartRoutine(darkpanelclosing());
    Game& game = *Game::Instance;
    game.LoadPossessions();
    // Levels count from 1: level 2 reads index 1 and gives a maximum of 75. At level 0 the slider
    // keeps the maximum it has.
    if (const int level = static_cast<int>(game.HealthLevel); level > 0) {
        healthslider->SetMaxValue(kHealthByLevel[level - 1]);
    }
    const Rect stick = GuiJoystick::Instance().Area();
    for (SceneObject* picture : {fakejoy, innerfakejoy}) {
        // Half the stick's size is added to its position, so base and knob share one centre:
        // position (100, 100) and size 80 by 80 give (140, 140).
        picture->Get<CanvasRect>()->SetScreenPosition(game.JoystickPositon() +
                                                      Vector2{stick.Width, stick.Height} / 2);
    }
}

void inputman::Update() {
    // Looked for again each frame until found, so the player may appear after the overlay has
    // started.
    if (!aaa) aaa = FindPlayer();
    if (aaa) {
        healthslider->SetValue(aaa->BlackBoard.Health);
        healthtext->Text = std::to_string(static_cast<int>(aaa->BlackBoard.Health));
    }
    moneyrealtime->Text = std::to_string(Game::Instance->Money());
    AnswerVideo();
}

// The flag is taken before the game type is compared, so an arena run clears it too.
void inputman::AnswerVideo() {
    // The arena has no revive. One left over from an earlier run would cut its opening short for good.
    if (TakeFlag(kVideoWatchedKey) && Game::Instance->GameType() != E_GameType::Survival) {
        StartRoutine(darkpanelclosing());
        Mission::Instance->restartatsavepoint();
    }
    if (TakeFlag(kVideoFailedKey)) OpenFailPanel();
}

void inputman::Click() const {
    if (addios) addios->PlayOneShot(butonclip);
}

void inputman::pausebutton() {
    // The state changes below before the fade begins, so a second press during the fade is
    // ignored.
    if (Game::Instance->GameState != E_GameState::Game) return;
    Click();
    Ask(&AdsManager::ShowInterstitialOrEngineAd);
    Game::Instance->GameState = E_GameState::Shop;
    StartRoutine(pausepanelopening());
}

void inputman::unpausebutton() {
    Click();
    StartRoutine(unpausepanelopening());
    Game::Instance->GameState = E_GameState::Game;
    Time::SetScale(1);
}

void inputman::backtohome() {
    // Undoes the zero scale that the pause panel leaves behind.
    Time::SetScale(1);
    Click();
    loadingpanel->SetActive(true);
    Ask(&AdsManager::ShowEngineAdOrInterstitial);
    CallLater("delaybacktohome", &inputman::delaybacktohome, 3);
}

void inputman::delaybacktohome() { Scenes::Load("MainMenu"); }

void inputman::restartanotherbutton() {
    Ask(&AdsManager::LoadBanner);
    Click();
    Game& game = *Game::Instance;
    // Save, zone and round are reset before the scene is loaded again, so that it does not resume
    // from the old progress.
    game.Save_Clear();
    game.CurrentGameZone = 0;
    game.CurrentSurvivalRound = 0;
    Mission::Instance->CurrentGameZone = Mission::Instance->GameZones.front();
    Scenes::Load(Scenes::ActiveIndex());
}

void inputman::watchvediotogetrevive() {
    Click();
    // The answer comes later, through `AnswerVideo`.
    Ask(&AdsManager::ShowRewardedAd);
}

void inputman::cancelwatchvediopanel() {
    Click();
    Ask(&AdsManager::ShowInterstitialOrEngineAd);
    OpenFailPanel();
}

void inputman::OpenFailPanel() {
    // The two run side by side: the black picture clears in about 4 seconds (100 steps of 0.04)
    // while the fail panel appears in about 2.
    StartRoutine(dntwanttoshowvedio());
    StartRoutine(panelactive());
}

// Fades that overlap step the same alpha. Each ends after its own count at the latest, or two opposed ones
// could hold each other in the middle for ever. A frame longer than the interval takes every step that fell
// within it, or the two seconds that uncover a level would last five at 20 frames a second.
Routine inputman::Fade(SceneObject& target, Color& tint, Towards goal, float interval) {
    // The routine holds references to the target and the tint across its waits, so both must
    // outlive it.
    CanvasImage& image = *target.Get<CanvasImage>();
    const float change = (goal == Towards::Opaque ? 1.0f : -1.0f) / kFadeSteps;
    // Starts at the end opposite to the goal, whatever alpha an overlapping fade had reached.
    tint.a = goal == Towards::Opaque ? 0 : 1;
    const float began = Time::SinceStart();
    for (int step = 0; step <= kFadeSteps && tint.a >= 0 && tint.a <= 1;) {
        image.Tint = tint;
        co_await WaitForSeconds(interval);
        // If `due` moves from 10 to 12, the alpha changes by 0.02. The cap of 101 is just enough
        // to end the loop after a long frame.
        const int due = std::min(kFadeSteps + 1, Fades::WaitsEnded(began, interval, step));
        tint.a += change * static_cast<float>(due - step);
        step = due;
    }
}

Routine inputman::FadeOverlay(Towards goal, float interval) {
    // This is a plain function, not a coroutine: the picture is switched on at the call, before
    // the fade takes its first step.
    fakeloadingatstart->SetActive(true);
    return Fade(*fakeloadingatstart, color, goal, interval);
}

void inputman::Uncover(float timeScale) {
    fakeloadingatstart->SetActive(false);
    Time::SetScale(timeScale);
}

Routine inputman::darkpanelclosing() {
    // Takes about two seconds and, unlike the fades that end in `Uncover`, leaves the time scale
    // alone.
    co_await Fade(*fakeloadingatstart, color, Towards::Clear, 0.02f);
    fakeloadingatstart->SetActive(false);
}

Routine inputman::darkpanelopening() {
    co_await FadeOverlay(Towards::Opaque, 0.03f);
    // The picture stays on behind the offer until a fade to clear takes it away.
    watchVideoPanel->SetActive(true);
}

Routine inputman::oncompletedarkpanelopening() {
    co_await FadeOverlay(Towards::Opaque, 0.03f);
    Ask(&AdsManager::ShowInterstitialOrEngineAd);
}

Routine inputman::pausepanelopening() {
    co_await FadeOverlay(Towards::Opaque, 0.02f);
    // Time stops only here, once the screen has gone dark, and the picture goes before the panel
    // shows.
    Uncover(0);
    pausepanel->SetActive(true);
}

Routine inputman::unpausepanelopening() {
    pausepanel->SetActive(false);
    co_await FadeOverlay(Towards::Clear, 0.01f);
    Uncover(1);
}

Routine inputman::dntwanttoshowvedio() {
    watchVideoPanel->SetActive(false);
    co_await FadeOverlay(Towards::Clear, 0.04f);
    Uncover(1);
}

Routine inputman::panelactive() {
    failpanel->SetActive(true);
    co_await Fade(*failpanel, newcolor, Towards::Opaque, 0.02f);
    // This tests the black picture's tint, not the panel's. If that picture is still clearing,
    // `dntwanttoshowvedio` uncovers the level at its own end.
    if (color.a <= 0) Uncover(1);
}

}  // namespace lanternfall
