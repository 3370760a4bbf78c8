/*
 * Runs the main menu: buttons switch its panels at once, and what takes time runs as a routine.
 * `Start` raises the music, opens the chapters reached and may show their panel straight away.
 * Choosing a chapter ends the music and fades in the loading picture before the game takes over.
 * The two music fades share one routine name, so a new one replaces the old.
 */
#include "gui/main_menu.h"

#include "game/game.h"
#include "game/save_keys.h"
#include "gui/fades.h"
#include "overlay/ads_manager.h"
#include "platform/application.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"

namespace lanternfall {
namespace {

constexpr std::string_view kMusicFade = "MusicFade";

}  // namespace

void MainMenu::OnCreate() {
    // Read once: the menu's sounds play here even if the object moves later.
    Position = GetTransform().Position();
    Music = Object().Get<AudioSource>();
}

void MainMenu::Start() {
    if (AdsManager* ads = AdsManager::Instance()) ads->LoadBanner();
    Resources::UnloadUnused();
    StartMusic();
    Game::Instance->GameState = E_GameState::MainMenu;
    if (Preferences::GetInt(kOpenChapterListKey) == 1) {
        levelsmenu->SetActive(true);
        // Cleared at once, so the request opens the chapter panel for one start only.
        Preferences::SetInt(kOpenChapterListKey, 0);
    }
    UnlockChapters();
}

void MainMenu::UnlockChapters() {
    // A negative stored value counts as 0, so chapter 0 is opened whenever it has a button and a
    // lock. With 2 stored, chapters 0, 1 and 2 open; with 9 stored and seven pairs, all seven do,
    // and `levelnum` stays 9.
    levelnum = std::max(Preferences::GetInt(kUnlockedChapterKey), 0);
    const int chapters = static_cast<int>(std::min(levelbuttons.size(), lockiamges.size()));
    for (int index = 0; index < chapters && index <= levelnum; ++index) {
        levelbuttons[index]->Interactable = true;
        lockiamges[index]->SetActive(false);
    }
}

void MainMenu::Update() {
    if (mainmenupanel->IsActive() && Input::IsBackKeyHeld()) Application::Quit();
}

void MainMenu::OnApplicationFocus(bool focused) {
    // Begins again from silence: at speed 0.1 the rise takes ten seconds.
    if (focused) StartMusic();
}

void MainMenu::mainmenusub() {
    settingspanel->SetActive(true);
    mainmenupanel->SetActive(false);
    PlaySound(SoundMainMenuOut);
}

void MainMenu::levelmenusub() {
    levelsmenu->SetActive(true);
    PlaySound(SoundMainMenuOut);
}

void MainMenu::backfromsetings() {
    mainmenupanel->SetActive(true);
    settingspanel->SetActive(false);
    PlayButtonSound();
}

void MainMenu::quitgamepanel() {
    PlaySound(SoundMainMenuIn);
    quit_panel->SetActive(true);
}

void MainMenu::closequitgame() {
    PlayButtonSound();
    quit_panel->SetActive(false);
}

void MainMenu::yesquitgame() {
    PlayButtonSound();
    Application::Quit();
}

void MainMenu::closelevelPanel() {
    StartRoutine(FadeInLoadingtoshop());
    PlayButtonSound();
}

// The game type is that of whatever was played last, but a chapter always starts from the chapters' slot.
void MainMenu::ChooseDifficulty(E_GameDifficulty difficulty) {
    MenuState = E_MenuState::Busy;
    PlayButtonSound();
    Game::Instance->GameDifficulty = difficulty;
    // If the last game was a chapter too, both passes write the same key.
    for (E_GameType type : {Game::Instance->GameType(), E_GameType::ChapterOnly}) {
        Preferences::SetInt(SlotKeys(type).Difficulty(), static_cast<int>(difficulty));
    }
}

void MainMenu::startchap(int index) {
    PlaySound(SoundMainMenuIn);
    MenuState = E_MenuState::Busy;
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitialOrEngineAd();
    EndMusic();
    StartRoutine(FadeInLoading(index));
}

void MainMenu::StartResumeGamenew() {
    EndMusic();
    Game::Instance->ResumeSinglePlayer();
}

Routine MainMenu::StartTutorial() {
    MenuState = E_MenuState::Busy;
    co_await WaitForSeconds(0.1f);
    EndMusic();
    // Longer than the fall of the music, which at speed 4 takes a quarter of a second.
    co_await WaitForSeconds(0.3f);
    Game::Instance->StartTutorial();
    MenuState = E_MenuState::MainMenu;
}

Routine MainMenu::StartAchievements() {
    MenuState = E_MenuState::Busy;
    co_await WaitForSeconds(0.4f);
    MenuState = E_MenuState::MainMenu;
}

Routine MainMenu::FadeInLoading(int index) {
    co_await Fades::InLoadingPicture(*loadingPanel, color);
    co_await WaitForSeconds(5);
    Game::Instance->StartChapterMode(index);
}

Routine MainMenu::FadeInLoadingtoshop() {
    // Made active before the loading picture fades in, so that the main menu is what appears once
    // the picture and the chapter panel go.
    mainmenupanel->SetActive(true);
    co_await Fades::InLoadingPicture(*loadingPanel, color);
    co_await WaitForSeconds(2);
    levelsmenu->SetActive(false);
    loadingPanel->SetActive(false);
}

// Each stops the fade before it: the slow rise would otherwise go on under, and after, the quick fall.
void MainMenu::StartMusic() {
    StopRoutines(kMusicFade);
    StartRoutine(FadeInMusic(0.1f), kMusicFade);
}

void MainMenu::EndMusic() {
    StopRoutines(kMusicFade);
    StartRoutine(FadeOutMusic(4), kMusicFade);
}

Routine MainMenu::FadeInMusic(float speed) {
    if (!Music) co_return;
    // Set before `Play`, or the music would sound at its old volume first.
    Music->Volume = 0;
    Music->Play();
    co_await Fades::Volume(*Music, 0, MaxMusicVolume, speed);
}

Routine MainMenu::FadeOutMusic(float speed) {
    if (!Music) co_return;
    co_await Fades::Volume(*Music, MaxMusicVolume, 0, speed);
    // Not reached when a new rise stops this routine during the fall.
    Music->Stop();
}

void MainMenu::PlaySound(const Ref<AudioClip>& clip) const { Audio::PlayAt(clip, Position); }

void MainMenu::PlayButtonSound() const {
    if (!SoundsButton.empty()) PlaySound(SoundsButton.front());
}

}  // namespace lanternfall
