/*
 * Turns the command line into SimOptions and a list of shots, runs one Simulation with them and
 * reports on it. The flags write through references while CLI11 parses, so main creates the
 * options and shots before the app. Simulate takes the shots first, then runs on to an outcome.
 * Violations go to stderr, the summary is printed to stdout, and only violations or an exception
 * make a completed parse end in failure.
 */
#include <malloc.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "baked_assets.h"
#include "host/graphics/image.h"
#include "host/offscreen/offscreen.h"
#include "sim/simulation.h"

namespace lanternfall {
namespace {

using Mode = SimOptions::Mode;
using Who = SimOptions::Who;

struct Shot {
    double Seconds = 0;
    std::string File;
};

// %n stores how many characters were read, but only once the colon has matched: "12.5:a.png" gives
// used = 5 and the file "a.png". Without a colon used stays 0 and File holds the whole text, which
// is why both are tested.
Shot ParseShot(const std::string& text) {
    Shot shot;
    int used = 0;
    std::sscanf(text.c_str(), "%lf:%n", &shot.Seconds, &used);
    shot.File = text.substr(used);
    if (used == 0 || shot.File.empty()) throw CLI::ValidationError("--shot", "expected SECONDS:FILE.png");
    return shot;
}

// The trailing %c catches leftovers: "1280x720" fills two fields and passes, "1280x720p" fills
// three and is refused. Five characters a number keep the values well within an int, and a sixth
// digit of the height lands in rest.
void ParseSize(const std::string& text, SimOptions& options) {
    constexpr int kSmallest = 64;
    constexpr int kLargest = 8192;
    char rest = 0;
    const bool parsed = std::sscanf(text.c_str(), "%5dx%5d%c", &options.Width, &options.Height, &rest) == 2;
    if (!parsed || std::min(options.Width, options.Height) < kSmallest ||
        std::max(options.Width, options.Height) > kLargest) {
        throw CLI::ValidationError("--size", "expected WxH, each from 64 to 8192");
    }
}

template <class T>
void AddChoice(CLI::App& app, const char* flag, const std::map<std::string, T>& choices, auto& target,
               const char* help) {
    // The map is captured by value because the caller's temporary is gone by the time parsing runs
    // this; target is captured by reference and must outlive the parse. IsMember refuses unknown
    // names beforehand, so at() finds its key.
    const auto choose = [choices, &target](const std::string& name) { target = choices.at(name); };
    app.add_option_function<std::string>(flag, choose, help)->check(CLI::IsMember(choices));
}

void AddStartFlags(CLI::App& app, SimOptions& options) {
    // Exactly one of these flags must be given. --chapter sets no mode, since Start is
    // Mode::Chapter by default.
    CLI::App& start = *app.add_option_group("Start")->require_option(1);
    start.add_option("--chapter", options.Chapter, "A chapter, as the menu starts it")
        ->check(CLI::Range(0, 13));
    start.add_flag_callback(
        "--survival", [&options] { options.Start = Mode::Survival; }, "The dojo");
    start.add_flag_callback(
        "--story", [&options] { options.Start = Mode::Story; }, "The story, from the menu");
    start.add_option("--scene", options.Scene, "Any scene by name")->each([&options](const std::string&) {
        options.Start = Mode::Scene;
    });
}

void AddFlags(CLI::App& app, SimOptions& options, std::vector<Shot>& shots) {
    using enum E_GameDifficulty;
    AddStartFlags(app, options);
    AddChoice<Who>(app, "--player", {{"bot", Who::Bot}, {"monkey", Who::Monkey}, {"idle", Who::Idle}},
                   options.Plays, "Who plays");
    AddChoice<E_GameDifficulty>(app, "--difficulty", {{"easy", Easy}, {"normal", Normal}, {"hard", Hard}},
                                options.Difficulty, "By default the saved game's");
    app.add_flag("--upgrades", options.Upgrades, "Start with everything bought");
    app.add_option("--seed", options.Seed, "One seed gives one game");
    app.add_option("--fps", options.FramesPerSecond, "Frames a second")->check(CLI::Range(10, 1000));
    app.add_option_function<std::string>(
        "--size", [&](const std::string& text) { ParseSize(text, options); }, "WxH");
    app.add_option("--seconds", options.Seconds, "The limit, unscaled")->check(CLI::PositiveNumber);
    app.add_option("--prefs", options.PreferenceFile, "The saved game; by default none is kept");
    app.add_option("--assets", options.AssetFolder, "The baked assets");
    app.add_flag("--verbose", options.Verbose, "Print the game's whole log");
    const auto addShots = [&](const std::vector<std::string>& texts) {
        std::transform(texts.begin(), texts.end(), std::back_inserter(shots), ParseShot);
    };
    app.add_option_function<std::vector<std::string>>("--shot", addShots, "SECONDS:FILE.png, repeatable");
}

// Takes its own copy of the shots to sort them, as the simulation can only go forward. Each shot
// steps one frame, so two shots for the same second show successive frames.
void TakeShots(Simulation& simulation, const SimOptions& options, std::vector<Shot> shots) {
    if (shots.empty()) return;
    std::sort(shots.begin(), shots.end(), [](const Shot& a, const Shot& b) { return a.Seconds < b.Seconds; });
    Offscreen gpu(options.Width, options.Height);
    for (const Shot& shot : shots) {
        // Stops one frame short, so that the frame reaching the wanted time is the one drawn. At
        // 10 frames a second, a shot at 0.25 s lets two frames pass undrawn and draws the third.
        simulation.RunUntil(
            [&] { return simulation.Seconds() + 1.0 / options.FramesPerSecond >= shot.Seconds; });
        // RunUntil can return true on the very frame that ended the run, so the outcome is asked
        // for instead. The remaining shots are later still and are dropped with this one.
        if (simulation.GetOutcome() != Outcome::Running)
            return Log::Warning("the run ended before " + shot.File);
        simulation.GetEngine().SetDrawing(true);
        simulation.Step();
        simulation.GetEngine().SetDrawing(false);
        gpu.Capture(simulation.GetEngine().GetDrawList()).SavePng(shot.File);
    }
}

int Simulate(const SimOptions& options, const std::vector<Shot>& shots) {
    Simulation simulation(options);
    TakeShots(simulation, options, shots);
    simulation.Run();
    for (const std::string& violation : simulation.Findings().Violations())
        std::cerr << "violation: " << violation << '\n';
    std::cout << simulation.Summary() << '\n';
    return simulation.Findings().Violations().empty() ? 0 : 1;
}

}  // namespace
}  // namespace lanternfall

int main(int argc, char** argv) {
    using namespace lanternfall;
    constexpr float kStoryLimit = 4 * 3600;
    // With a fixed threshold, a finished level's meshes go back to the system instead of riddling the heap.
    constexpr int kOwnMappingFrom = 64 * 1024;
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
    SimOptions options;
    std::vector<Shot> shots;
    try {
        options.AssetFolder = BakedAssets();
        CLI::App app("Runs Lanternfall without a display, as fast as it can. The last line sums up the run.");
        AddFlags(app, options, shots);
        CLI11_PARSE(app, argc, argv);
        // Seconds already holds a default, so only the count tells whether the user set a limit;
        // an explicit one is kept even for the story.
        if (options.Start == SimOptions::Mode::Story && app.count("--seconds") == 0)
            options.Seconds = kStoryLimit;
        return Simulate(options, shots);
    } catch (const std::exception& error) {
        // As the desktop program does, so that a script can treat a damaged folder alike in both.
        std::cerr << "lanternfall-sim: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
