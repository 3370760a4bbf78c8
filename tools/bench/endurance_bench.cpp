#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>

#include "baked_assets.h"
#include "game/game.h"
#include "platform/scene/scenes.h"
#include "sim/simulation.h"

namespace lanternfall {
namespace {

constexpr double kLeg = 20 * 60;
constexpr double kLongestVisit = 150;

bool IsInMenu() { return Scenes::ActiveName() == "MainMenu"; }

/// Menu, dojo, score screen and menu again. Returns the real seconds that it took.
double RoundTrip(Simulation& run) {
    const auto start = std::chrono::steady_clock::now();
    const double leave = run.Seconds() + kLongestVisit;
    Game::Instance->StartSurvivalMode();
    do run.Step();
    while (!IsInMenu() && run.Seconds() < leave);
    if (!IsInMenu()) Game::Instance->LoadScoreScreen();
    while (!IsInMenu()) run.Step();
    for (int frame = 0; frame < 60; ++frame) run.Step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Two hours of round trips: the heap in use and the cost of a frame after each twenty minutes.
void Endurance(benchmark::State& state) {
    Simulation run({.Start = SimOptions::Mode::Scene,
                    .Scene = "MainMenu",
                    .Upgrades = true,
                    .Seconds = 1e6f,
                    .AssetFolder = BakedAssets()});
    int leg = 0;
    for (auto _ : state) {
        const double start = run.Seconds();
        double spent = 0;
        while (run.Seconds() < start + kLeg) spent += RoundTrip(run);
        const std::string minute = std::to_string(++leg * 20 + 1000).substr(1);
        state.counters["heap_KiB@" + minute] = static_cast<double>(mallinfo2().uordblks) / 1024;
        state.counters["frame_us@" + minute] = spent * 1e6 / ((run.Seconds() - start) * 60);
    }
}
BENCHMARK(Endurance)->Iterations(6)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace lanternfall
