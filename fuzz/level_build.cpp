// Any bytes as a level file: they are refused with a `DataError`, or give a scene that runs. Slow, for each
// input that its reader takes builds a scene and plays it; fuzz-level_read covers the reading and checking many
// times faster. This is the one that finds what only the building of a level meets: a plan that reads well but
// lays out ground, walls or props that the physics or the drawing cannot take.
#include <filesystem>
#include <fstream>
#include <set>

#include "content/levels/level.h"
#include "content/levels/level_plan.h"
#include "support/harness.h"
#include "support/json_mutator.h"

namespace {

/// The baked levels, which the tests build and play under the sanitizers. A seed that is one of them is read,
/// but not built again: building the seeds took all of a short run, which then built no level of its own.
bool IsBaked(std::string_view input) {
    static const std::set<std::string, std::less<>> baked = [] {
        std::set<std::string, std::less<>> files;
        for (const auto& entry : std::filesystem::directory_iterator("assets/levels")) {
            std::ifstream file(entry.path(), std::ios::binary);
            files.emplace(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        }
        return files;
    }();
    return baked.contains(input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace lanternfall;
    static const fuzz::AssetOverlay assets("levels/fuzzed.json");
    const bool baked = IsBaked({data, size});
    fuzz::ReadAlone(assets, {data, size}, [&](Engine& engine) {
        const PropSources sources = fuzz::SharedSources(assets);
        LevelPlan(sources.Files("levels/fuzzed.json"), sources);
        if (!baked) fuzz::PlayScene(engine, [] { BuildLevel(Assets::Read("levels/fuzzed.json")); });
    });
    return 0;
}
