#include <benchmark/benchmark.h>

#include "baked_assets.h"
#include "content/content.h"
#include "game/game.h"
#include "host/offscreen/offscreen.h"
#include "platform/graphics/draw_list.h"
#include "platform/scene/scenes.h"
#include "sim/simulation.h"

namespace lanternfall {
namespace {

/// A scene's load and its first frame, which fills the pools. The cast is built once a process, so only a
/// scene that is run alone pays for it as the first level of a real run does.
void Load(benchmark::State& state, const std::string& scene) {
    Engine engine;
    InstallContent(BakedAssets());
    for (auto _ : state) {
        engine.LoadScene(scene);
        engine.Frame(1.0f / 60);
    }
}

SimOptions HardPlay(int chapter) {
    return {.Chapter = chapter,
            .Difficulty = E_GameDifficulty::Hard,
            .Upgrades = true,
            .AssetFolder = BakedAssets()};
}

/// When the bot's run of a chapter has the most triangles in view, and when the most meshes.
struct Peaks {
    double MostTriangles = 0;
    double MostMeshes = 0;
};

Peaks FindPeaks(int chapter) {
    Simulation run(HardPlay(chapter));
    run.GetEngine().SetDrawing(true);
    Peaks peaks;
    std::size_t mostTriangles = 0;
    std::size_t mostMeshes = 0;
    run.RunUntil([&] {
        const std::vector<MeshDraw>& meshes = run.GetEngine().GetDrawList().Meshes;
        std::size_t triangles = 0;
        for (const MeshDraw& draw : meshes) triangles += draw.Mesh->TriangleCount();
        if (triangles > mostTriangles) mostTriangles = triangles, peaks.MostTriangles = run.Seconds();
        if (meshes.size() > mostMeshes) mostMeshes = meshes.size(), peaks.MostMeshes = run.Seconds();
        return false;
    });
    return peaks;
}

/// Plays the same run again up to that moment, and draws it.
RenderStats DrawMoment(Simulation& run, Offscreen& gpu, double seconds) {
    run.GetEngine().SetDrawing(true);
    run.RunUntil([&] { return run.Seconds() >= seconds; });
    return gpu.Draw(run.GetEngine().GetDrawList());
}

/// Whole frames, played and drawn at 1280 x 720, from a chapter's busiest moment on.
void Busiest(benchmark::State& state) {
    const auto chapter = static_cast<int>(state.range(0));
    const Peaks peaks = FindPeaks(chapter);
    Offscreen gpu(1280, 720, Offscreen::Edges::Hard);
    {
        Simulation run(HardPlay(chapter));
        state.counters["draws"] = DrawMoment(run, gpu, peaks.MostMeshes).DrawCalls;
    }
    Simulation run(HardPlay(chapter));
    state.counters["triangles"] = DrawMoment(run, gpu, peaks.MostTriangles).Triangles;
    for (auto _ : state) {
        run.Step();
        gpu.Draw(run.GetEngine().GetDrawList());
    }
}
BENCHMARK(Busiest)
    ->DenseRange(0, Game::kChapterScenes.size() - 1)
    ->Iterations(120)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// The first frame after the graphics were taken away and given back, which makes again every shader, mesh,
/// texture and glyph that the chapter's busiest moment shows.
void Rebuild(benchmark::State& state) {
    const auto chapter = static_cast<int>(state.range(0));
    const Peaks peaks = FindPeaks(chapter);
    Offscreen gpu(1280, 720, Offscreen::Edges::Hard);
    Simulation run(HardPlay(chapter));
    DrawMoment(run, gpu, peaks.MostMeshes);
    for (auto _ : state) {
        state.PauseTiming();
        gpu.ReplaceContext();
        state.ResumeTiming();
        gpu.Draw(run.GetEngine().GetDrawList());
    }
}
BENCHMARK(Rebuild)
    ->DenseRange(0, Game::kChapterScenes.size() - 1)
    ->Iterations(5)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void RegisterLoads() {
    Engine engine;
    InstallContent(BakedAssets());
    for (const std::string& scene : Scenes::Names()) {
        benchmark::RegisterBenchmark(("Load/" + scene).c_str(), Load, scene)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace
}  // namespace lanternfall

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    lanternfall::RegisterLoads();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
