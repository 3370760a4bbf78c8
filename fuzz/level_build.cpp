// Any bytes as a level file: they are refused with a `DataError`, or give a scene that runs. Slow, for each
// input builds a scene and plays it; fuzz-level_read covers the reading and checking many times faster.
#include "content/levels/level.h"
#include "support/harness.h"
#include "support/json_mutator.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace lanternfall;
    static const fuzz::AssetOverlay assets("levels/fuzzed.json");
    fuzz::ReadWith(assets, {data, size}, [&](Engine& engine) {
        fuzz::PlayScene(engine, [] { BuildLevel(Assets::Read("levels/fuzzed.json")); });
    });
    return 0;
}
