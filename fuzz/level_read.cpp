// Any bytes as a level file: they are read and checked into a plan, or refused with a `DataError`. No scene is
// built, so this runs far more inputs than fuzz-level_build.
#include "content/levels/level_plan.h"
#include "support/harness.h"
#include "support/json_mutator.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace lanternfall;
    static const fuzz::AssetOverlay assets("levels/fuzzed.json");
    static const auto engine = fuzz::StartWith(assets, {});
    fuzz::Refusing([&] {
        assets.Write({data, size});
        const LevelPlan plan(Assets::Read("levels/fuzzed.json"));
    });
    return 0;
}
