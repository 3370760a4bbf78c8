// Any bytes as a level file: they are refused with a `DataError`, or give a scene that runs. Slow, for each
// input that its reader takes builds a scene and plays it; fuzz-level_read covers the reading and checking many
// times faster. This is the one that finds what only the building of a level meets: a plan that reads well but
// lays out ground, walls or props that the physics or the drawing cannot take.
#include "content/levels/level.h"
#include "content/levels/level_plan.h"
#include "support/harness.h"
#include "support/json_mutator.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace lanternfall;
    static const fuzz::AssetOverlay assets("levels/fuzzed.json");
    fuzz::ReadAlone(assets, {data, size}, [&](Engine& engine) {
        const PropSources sources = fuzz::SharedSources(assets);
        LevelPlan(sources.Files("levels/fuzzed.json"), sources);
        fuzz::PlayScene(engine, [] { BuildLevel(Assets::Read("levels/fuzzed.json")); });
    });
    return 0;
}
