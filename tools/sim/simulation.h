#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/game_enums.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "sim/sim_player.h"
#include "sim/watchdog.h"

namespace lanternfall {

struct SimOptions {
    enum class Mode { Chapter, Survival, Story, Scene };
    enum class Who { Bot, Monkey, Idle };

    Mode Start = Mode::Chapter;
    int Chapter = 0;
    std::string Scene;
    Who Plays = Who::Bot;
    /// None leaves the difficulty to the saved game.
    std::optional<E_GameDifficulty> Difficulty;
    /// Starts with everything bought.
    bool Upgrades = false;

    std::uint64_t Seed = 1;
    int FramesPerSecond = 60;
    int Width = 1280;
    int Height = 720;
    /// The limit, in unscaled seconds.
    float Seconds = 900;
    /// Empty keeps nothing.
    std::string PreferenceFile;
    std::string AssetFolder = "assets";
    /// Prints the game's whole log, and not only its warnings and errors.
    bool Verbose = false;
};

enum class Outcome { Running, Completed, Died, Timeout, Quit };

/// The real game on the real assets, without a display, under a watchdog. It owns the process's one engine.
class Simulation {
public:
    /// Throws `DataError` for a damaged asset and `std::invalid_argument` for an unknown scene.
    explicit Simulation(SimOptions options);
    ~Simulation();

    /// Lets the player act and runs one frame.
    void Step();
    /// Steps until the run has an outcome or the condition holds; true in the second case.
    bool RunUntil(const std::function<bool()>& condition);
    Outcome Run();

    Engine& GetEngine() { return *engine_; }
    /// Null leaves the screen alone.
    void SetPlayer(std::unique_ptr<SimPlayer> player) { player_ = std::move(player); }

    Outcome GetOutcome() const { return outcome_; }
    /// Unscaled.
    double Seconds() const { return static_cast<double>(frames_) / options_.FramesPerSecond; }
    const Watchdog& Findings() const { return watchdog_; }
    const std::vector<std::string>& Errors() const { return errors_; }
    /// The run so far as one JSON object.
    std::string Summary() const;

private:
    /// Listens to the log for as long as it lives.
    struct LogTap {
        explicit LogTap(Log::Sink sink) : Previous(Log::SetSink(std::move(sink))) {}
        ~LogTap() { Log::SetSink(Previous); }

        Log::Sink Previous;
    };

    void Hear(LogLevel level, std::string_view text);
    void PrepareProfile() const;
    void Begin();
    Outcome Judge();

    SimOptions options_;
    Watchdog watchdog_;
    std::vector<std::string> errors_;
    LogTap tap_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<SimPlayer> player_;
    Outcome outcome_ = Outcome::Running;
    long frames_ = 0;
    double engineSeconds_ = 0;
    bool sawLastComic_ = false;
};

}  // namespace lanternfall
