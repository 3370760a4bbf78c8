/*
 * Sets up the engine, the content and the game, then drives them frame by frame with a simulated
 * player. The constructor's order matters: the profile and the first scene both need
 * Game::Instance, and the profile is written before the scene starts. Step then lets the player
 * touch the screen, runs the engine, has the watchdog inspect the result and asks Judge for the
 * outcome. RunUntil repeats this, and Summary condenses the counters and the hash into JSON.
 */
#include "sim/simulation.h"

#include <malloc.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "content/content.h"
#include "game/game.h"
#include "game/save_keys.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "sim/bot/bot.h"
#include "sim/monkey.h"

namespace lanternfall {
namespace {

using Mode = SimOptions::Mode;

constexpr E_GameType kPlayedTypes[] = {E_GameType::SinglePlayer, E_GameType::ChapterOnly, E_GameType::Survival};

/// Writes what a profile holds once its owner has bought all that the shop sells.
void BuyEverything(Game& game) {
    // The running game and the saved slots are separate, so both are written, the slots once for
    // each played type.
    game.UnlockSword(E_SwordLevel::Max);
    game.UnlockHealth(E_HealthLevel::Max);
    for (int combo = 0; combo < kComboCount; ++combo) game.UnlockCombo(combo, E_ComboLevel::Max);
    for (const E_GameType type : kPlayedTypes) {
        const SlotKeys slot(type);
        Preferences::SetInt(slot.Sword(), static_cast<int>(E_SwordLevel::Max));
        Preferences::SetInt(slot.Health(), static_cast<int>(E_HealthLevel::Max));
        for (int combo = 0; combo < kComboCount; ++combo) {
            Preferences::SetInt(slot.Combo(combo), static_cast<int>(E_ComboLevel::Max));
        }
    }
}

std::unique_ptr<SimPlayer> MakePlayer(const SimOptions& options) {
    switch (options.Plays) {
        case SimOptions::Who::Bot: return std::make_unique<Bot>(options.Seed, options.Start == Mode::Story);
        case SimOptions::Who::Monkey: return std::make_unique<Monkey>(options.Seed);
        // Idle has no player object; Step skips the player's turn when the pointer is null.
        case SimOptions::Who::Idle: break;
    }
    return nullptr;
}

[[noreturn]] void RefuseScene(const std::string& name) {
    std::string choices;
    for (const std::string& known : Scenes::Names()) choices += (choices.empty() ? "" : ", ") + known;
    throw std::invalid_argument("no scene \"" + name + "\"; the scenes are " + choices);
}

void RequireScene(std::string_view name) {
    if (Scenes::IndexOf(name) < 0) RefuseScene(std::string(name));
}

bool IsIn(std::string_view scene) { return Scenes::ActiveIndex() == Scenes::IndexOf(scene); }

}  // namespace

Simulation::Simulation(SimOptions options)
    : options_(std::move(options)), tap_([this](LogLevel level, std::string_view text) { Hear(level, text); }) {
    engine_ = std::make_unique<Engine>(EngineOptions{
        .ScreenWidth = options_.Width,
        .ScreenHeight = options_.Height,
        .Seed = options_.Seed,
        .Storage = options_.PreferenceFile.empty() ? nullptr : MakeFileStorage(options_.PreferenceFile),
        .ReturnFreedMemory = [] { malloc_trim(0); }});
    engine_->SetDrawing(false);
    InstallContent(options_.AssetFolder);
    SceneObject::Create("Game").Add<Game>();
    PrepareProfile();
    Begin();
    player_ = MakePlayer(options_);
}

Simulation::~Simulation() = default;

// An error is printed and counted, but a missing thing becomes a violation and so makes the
// program exit with 1. Info is dropped unless Verbose is set.
void Simulation::Hear(LogLevel level, std::string_view text) {
    if (level != LogLevel::Info || options_.Verbose) Log::Print(level, text);
    if (level == LogLevel::Error) errors_.emplace_back(text);
    if (level == LogLevel::Missing) watchdog_.Report(std::string(text));
}

void Simulation::PrepareProfile() const {
    if (options_.Upgrades) BuyEverything(*Game::Instance);
    // Without a chosen difficulty neither the game nor the slots are touched, so the saved one
    // stands.
    if (!options_.Difficulty) return;
    Game::Instance->GameDifficulty = *options_.Difficulty;
    for (const E_GameType type : kPlayedTypes) {
        Preferences::SetInt(SlotKeys(type).Difficulty(), static_cast<int>(*options_.Difficulty));
    }
}

void Simulation::Begin() {
    if (options_.Start == Mode::Chapter) {
        RequireScene(Game::kChapterScenes.at(options_.Chapter));
        Game::Instance->StartChapterMode(options_.Chapter);
    } else if (options_.Start == Mode::Survival) {
        RequireScene("dojo");
        Game::Instance->StartSurvivalMode();
    } else {
        const std::string scene = options_.Start == Mode::Story ? "MainMenu" : options_.Scene;
        RequireScene(scene);
        Scenes::Load(scene);
    }
    // This frame has no length and is not counted in frames_, so Seconds() is still 0 at the first
    // Step.
    engine_->Frame(0);
}

void Simulation::Step() {
    // The game's time comes from the frame rate and not from the clock, so a slow machine plays
    // the same game. The clock only measures what the engine's frame costs, without the player's
    // turn.
    const float seconds = 1.0f / static_cast<float>(options_.FramesPerSecond);
    if (player_) player_->Play(engine_->GetInput(), seconds);
    const auto start = std::chrono::steady_clock::now();
    engine_->Frame(seconds);
    engineSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++frames_;
    watchdog_.Inspect();
    // Judge reads the death count, so it must follow Inspect.
    outcome_ = Judge();
}

// Quitting and the time limit end a run for every player, and so are tested first. At 60 frames a
// second the default 900 s run out at frame 54000.
Outcome Simulation::Judge() {
    if (engine_->WantsToQuit()) return Outcome::Quit;
    if (Seconds() >= options_.Seconds) return Outcome::Timeout;
    // The monkey has no errand: it goes on through whatever it brings about.
    if (options_.Plays == SimOptions::Who::Monkey) return Outcome::Running;
    const bool staysDead = options_.Plays == SimOptions::Who::Idle;
    if (staysDead && watchdog_.Deaths() > 0) return Outcome::Died;
    if (options_.Start == Mode::Story) {
        // The story also begins in the main menu, so being there completes it only after the last
        // comic has been seen.
        sawLastComic_ |= IsIn("Comics08");
        return sawLastComic_ && IsIn("MainMenu") ? Outcome::Completed : Outcome::Running;
    }
    // A run that was started in the score screen itself must not count as completed at once.
    if (!IsIn("ScoreScreen") || Scenes::IndexOf(options_.Scene) == Scenes::ActiveIndex())
        return Outcome::Running;
    const bool fellInTheArena = Game::Instance->GameType() == E_GameType::Survival && watchdog_.Deaths() > 0;
    return fellInTheArena ? Outcome::Died : Outcome::Completed;
}

// The condition is tested before the outcome: if it holds already, no frame runs, and if it comes
// true on the run's last frame, the answer is still true.
bool Simulation::RunUntil(const std::function<bool()>& condition) {
    while (!condition()) {
        if (outcome_ != Outcome::Running) return false;
        Step();
    }
    return true;
}

Outcome Simulation::Run() {
    // The condition never holds, so only an outcome ends the loop; a run that is already over
    // returns at once.
    RunUntil([] { return false; });
    return outcome_;
}

std::string Simulation::Summary() const {
    // Indexed by the value of Outcome, so the order must match that enum.
    constexpr const char* kOutcomes[] = {"running", "completed", "died", "timeout", "quit"};
    // The preferences are folded into a copy, so the watchdog's own hash stays as it was and a
    // second call gives the same result.
    Watchdog withPreferences = watchdog_;
    const std::string preferences = Preferences::Text();
    withPreferences.Fold(preferences.data(), preferences.size());
    // Sixteen hex digits and the terminating null.
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(withPreferences.Hash()));
    const auto rounded = [](double value) { return std::round(value * 100) / 100; };
    return nlohmann::ordered_json{
        {"outcome", kOutcomes[static_cast<int>(outcome_)]},
        {"scene", Scenes::ActiveName()},
        {"frames", frames_},
        {"seconds", rounded(Seconds())},
        {"kills", watchdog_.Kills()},
        {"deaths", watchdog_.Deaths()},
        {"money", Game::Instance->Money()},
        {"errors", errors_.size()},
        {"violations", watchdog_.Violations().size()},
        {"hash", hash},
        {"frame_us", rounded(engineSeconds_ * 1e6 / static_cast<double>(std::max(frames_, 1L)))}}
        .dump();
}

}  // namespace lanternfall
