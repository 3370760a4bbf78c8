// Any bytes as a level file: they are read and checked into a plan, as the start-up check reads a level, or
// refused with a `DataError`. No scene is built, so this runs far more inputs than fuzz-level_build.
#include "content/levels/level_plan.h"
#include "support/harness.h"
#include "support/json_mutator.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace lanternfall;
    static const fuzz::AssetOverlay assets("levels/fuzzed.json");
    fuzz::ReadAlone(assets, {data, size}, [&](Engine&) {
        const PropSources sources = fuzz::SharedSources(assets);
        LevelPlan(sources.Files("levels/fuzzed.json"), sources);
    });
    return 0;
}
