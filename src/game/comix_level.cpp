/*
 * Runs the comic scene: Start records story progress and prepares music and buttons, and Update
 * turns the end of a touch into a ray whose hit layer reaches Press. CurrentPage ties the rest
 * together: Accepts judges buttons by it, Press picks the clips from it, and DimButtons has to
 * follow each change so that the look matches what Press would take. Leaving ends in LeadOn, which
 * chooses the next scene by game type.
 */
#include "game/comix_level.h"

#include "game/game.h"
#include "gui/basic_dialog.h"
#include "gui/fades.h"
#include "overlay/achievements.h"
#include "platform/animation/animation.h"
#include "platform/application.h"
#include "platform/audio/audio.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/renderers.h"
#include "platform/input/input.h"
#include "platform/physics/colliders.h"
#include "platform/random.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"

namespace lanternfall {
namespace {

constexpr float kPageBlendSeconds = 0.1f;
constexpr float kMusicFadeSpeed = 4;
constexpr float kDimmedAlpha = 0.2f;

constexpr int kFinishedOnEasy = 9;
constexpr int kFinishedOnHard = 10;
constexpr int kFinishedOnAll = 23;
constexpr int kFirstStoryAchievement = 15;
/// By difficulty.
constexpr std::array<std::string_view, 3> kFinishedKeys{"Easy", "Normal", "Hard"};

Animation* AnimationOf(const SceneObject* object) { return object ? object->Get<Animation>() : nullptr; }

void Play(const SceneObject* object, ClipName clip, float blendSeconds = 0) {
    if (Animation* animation = AnimationOf(object)) animation->CrossFade(clip, blendSeconds);
}

Ref<Material> MaterialOf(const SceneObject* button) {
    const auto* renderer = button ? button->GetInChildren<SkinnedMeshRenderer>() : nullptr;
    return renderer ? renderer->Material : nullptr;
}

void ShowUsable(const Ref<Material>& button, bool usable) {
    if (button) button->SetColor("_Color", Color::White(usable ? 1 : kDimmedAlpha));
}

// The ending is written under its own key first, so the check over the three keys already counts
// it. With Easy and Hard finished earlier, finishing on Normal completes the set and unlocks 23.
void RecordEnding(E_GameDifficulty difficulty) {
    Preferences::SetInt(kFinishedKeys[static_cast<int>(difficulty)], 1);
    if (difficulty == E_GameDifficulty::Easy) Achievements::UnlockAchievement(kFinishedOnEasy);
    if (difficulty == E_GameDifficulty::Hard) Achievements::UnlockAchievement(kFinishedOnHard);
    const auto finished = [](std::string_view key) { return Preferences::GetInt(key) == 1; };
    if (std::all_of(kFinishedKeys.begin(), kFinishedKeys.end(), finished))
        Achievements::UnlockAchievement(kFinishedOnAll);
}

void RecordProgress(Game& game) {
    const bool inStory = game.GameType() == E_GameType::SinglePlayer;
    if (inStory) game.Save_Save();
    if (game.CurrentLevel == "comics08") RecordEnding(game.GameDifficulty);
    // Past this point only a story played on Normal counts. Index 1 unlocks 15 + 1 - 1 = 15, and
    // the last comic, index 7, unlocks 21.
    if (!inStory || game.GameDifficulty != E_GameDifficulty::Normal) return;
    // The first comic comes before any chapter has been won.
    for (int i = 1; i < std::ssize(Game::kStoryComics); ++i) {
        if (Scenes::ActiveName() == Game::kStoryComics[i])
            Achievements::UnlockAchievement(kFirstStoryAchievement + i - 1);
    }
}

}  // namespace

void ComixLevel::Start() {
    if (Game::Instance) RecordProgress(*Game::Instance);
    Music = Object().Get<AudioSource>();
    StartRoutine(FadeInMusic(kMusicFadeSpeed));
    MatPrev = MaterialOf(ButtonPrev);
    MatNext = MaterialOf(ButtonNext);
    MatRew = MaterialOf(ButtonRewind);
    // Needs the three materials fetched above. With CurrentPage at 0 it dims rewind and previous.
    DimButtons();
    for (const SceneObject* object :
         {Background, BackgroundButtons, ButtonGame, ButtonNext, ButtonPrev, ButtonRewind, Counter, Counter8}) {
        if (Animation* animation = AnimationOf(object)) animation->Play();
    }
}

void ComixLevel::Update() {
    // Once LoadNextLevel has set leaving_, touches are ignored, so a second tap cannot start its
    // routine again.
    if (leaving_ || BasicDialog::state == BasicDialog::State::Show || Input::Touches().empty()) return;
    const Touch& touch = Input::Touches().front();
    if (touch.Phase != TouchPhase::Ended || !Camera::Main()) return;
    const Ray ray = Camera::Main()->ScreenPointToRay(touch.Position);
    if (const auto hit = Physics::Raycast(ray.Origin, ray.Direction)) Press(hit->Collider->Object().Layer);
}

// Counted from 0. The clip tables have 7 entries, so a MaxPages of 8 gives 7 and one of 5 gives 4;
// a larger MaxPages still stops at 7, which keeps TurnPage inside its tables.
int ComixLevel::LastPage() const { return std::min(MaxPages - 1, static_cast<int>(AnimForward.size())); }

// A layer that belongs to no button falls through to false, so touching other scenery does
// nothing. The game button works on any page.
bool ComixLevel::Accepts(int button) const {
    if (button == RewID || button == PrevID) return CurrentPage > 0;
    if (button == NextID) return CurrentPage < LastPage();
    return button == GameID || button == BuyID;
}

void ComixLevel::Press(int button) {
    if (!Accepts(button)) return;
    if (Music) Music->PlayOneShot(ClickSound());
    // Has to return before the table below, where 24 - 20 = 4 would lie past the four entries.
    if (button == BuyID) return OpenBuyLink();
    const std::array buttons{ButtonRewind, ButtonPrev, ButtonNext, ButtonGame};
    Play(buttons[button - RewID], "ComixButtonPress");
    if (button == GameID) return StartRoutine(LoadNextLevel());
    if (button == RewID) Rewind();
    // Entry n joins pages n and n + 1, counted from 0. Going back from page 3, the decrement comes
    // first and entry 2 plays "ComixPag4to3"; going forward, entry 3 plays "ComixPag4to5" and the
    // increment follows.
    if (button == PrevID) TurnPage(--CurrentPage, AnimBackward, CountBackward);
    if (button == NextID) TurnPage(CurrentPage++, AnimForward, CountForward);
    DimButtons();
}

void ComixLevel::Rewind() {
    CurrentPage = 0;
    Play(Background, "ComixRewind", kPageBlendSeconds);
    Play(Counter, "CounterIdle");
}

void ComixLevel::TurnPage(int entry, const PageClips& pages, const PageClips& counts) const {
    Play(Background, pages[entry], kPageBlendSeconds);
    Play(Counter, counts[entry], kPageBlendSeconds);
}

void ComixLevel::DimButtons() {
    ShowUsable(MatRew, Accepts(RewID));
    ShowUsable(MatPrev, Accepts(PrevID));
    ShowUsable(MatNext, Accepts(NextID));
}

void ComixLevel::OpenBuyLink() const {
    if (CurrentPage < std::ssize(BuyLink) && !BuyLink[CurrentPage].empty())
        Application::OpenLink(BuyLink[CurrentPage]);
}

Ref<AudioClip> ComixLevel::ClickSound() const { return Random::Pick(NextPage); }

Routine ComixLevel::FadeInMusic(float speed) {
    if (Music) co_await Fades::Volume(*Music, 0, MaxMusicVolume, speed);
}

Routine ComixLevel::FadeOutMusic(float speed) {
    if (Music) co_await Fades::Volume(*Music, MaxMusicVolume, 0, speed);
}

// Takes about 0.6 seconds: 0.2 before the buttons go, 0.1 before the page clip starts and 0.3 for
// that clip to show. The music fades alongside, in a quarter of a second at speed 4.
Routine ComixLevel::LoadNextLevel() {
    leaving_ = true;
    StartRoutine(FadeOutMusic(kMusicFadeSpeed));
    co_await WaitForSeconds(0.2f);
    PutButtonsAway();
    co_await WaitForSeconds(0.1f);
    Play(Background, "ComixPag8toLoad");
    co_await WaitForSeconds(0.3f);
    LeadOn();
}

void ComixLevel::LoadNextLevelnew() {
    StartRoutine(FadeOutMusic(kMusicFadeSpeed));
    PutButtonsAway();
    Play(Background, "ComixPag8toLoad");
    LeadOn();
}

void ComixLevel::PutButtonsAway() {
    for (const SceneObject* button : {ButtonGame, ButtonPrev, ButtonNext, ButtonRewind})
        Play(button, "ComixButtonOut");
    Play(BackgroundButtons, "ButtonLineOut");
    for (SceneObject* object : {Counter, Counter8, Buy}) {
        if (object) object->SetActiveRecursively(false);
    }
}

void ComixLevel::LeadOn() const {
    Game& game = *Game::Instance;
    // The ending saved itself as every comic does. Once read, it would be all that "resume" ever led to.
    if (NextLevel == "MainMenu" && game.GameType() == E_GameType::SinglePlayer) game.Save_Clear();
    // In the first-time case StartNewGame has already marked the player as no longer new, so this
    // second call stays in SinglePlayer and begins the real story instead of repeating the
    // first-time mode.
    switch (game.GameType()) {
        case E_GameType::Tutorial: return game.LoadMainMenu();
        case E_GameType::FirstTimeTutorial: return game.StartNewGame(game.GameDifficulty);
        default: return game.LoadNextLevel(NextLevel, 0);
    }
}

}  // namespace lanternfall
