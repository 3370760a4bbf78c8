#include <benchmark/benchmark.h>

#include "bench/allocations.h"
#include "bench/crowd.h"

namespace lanternfall {
namespace {

/// Twenty seconds of the fight, the same in every run, so that instruction counts can be compared.
constexpr int kFrames = 1200;

/// Kept apart for callgrind, which counts what is called from here.
[[gnu::noinline]] void MeasuredFrames(benchmark::State& state, CrowdScene& scene) {
    for (auto _ : state) scene.Frame();
}

/// One whole frame at 60 a second, without drawing.
void Crowd(benchmark::State& state) {
    const auto enemies = static_cast<int>(state.range(0));
    CrowdScene scene(enemies);
    const std::size_t before = AllocationCount();
    MeasuredFrames(state, scene);
    state.counters["allocations"] = static_cast<double>(AllocationCount() - before);
    if (scene.CountEngaged() != enemies) state.SkipWithError("some enemies are not in the fight");
}
BENCHMARK(Crowd)->Arg(10)->Arg(30)->Arg(100)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lanternfall
