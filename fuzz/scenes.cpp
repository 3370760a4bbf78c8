// Any bytes as the list of scenes: refused with a `DataError`, or scenes that can each be loaded and run. Only
// the entries that differ from the baked list's are loaded, for those are known to work and loading them all
// would take a second an input. The levels are left to their own fuzzers, which are far faster at them.
#include "platform/scene/scenes.h"
#include "support/harness.h"
#include "support/json_mutator.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace lanternfall;
    static const fuzz::AssetOverlay assets("scenes.json");
    static const fuzz::BakedItems baked({"assets/scenes.json"}, "");
    const std::vector<bool> known = baked.Of({data, size});
    fuzz::ReadWith(assets, {data, size}, [&](Engine& engine) {
        const std::vector<DataNode> entries = Assets::Read("scenes.json").Items();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if ((i < known.size() && known[i]) || entries[i]["kind"].Text() == "level") continue;
            engine.LoadScene(entries[i]["name"].Text());
            for (int frame = 0; frame < 3; ++frame) engine.Frame(0.1f);
        }
    });
    return 0;
}
