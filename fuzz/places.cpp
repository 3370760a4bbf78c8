// Any bytes as a place: refused with a `DataError`, or a place whose props can all be built and in which a
// level can be laid out and built.
#include "content/levels/level.h"
#include "content/scenery/place.h"
#include "support/harness.h"
#include "support/json_mutator.h"

namespace {

// Three areas and their paths, on the place's own floors and lands, with nothing that needs a prop of some
// name.
constexpr const char* kLevel = R"({
  "place": "fuzzed", "next": "MainMenu",
  "zones": [[{"name": "start", "at": [0, 0], "radius": 4}],
            [{"name": "fight", "at": [0, 16], "radius": 4, "fight": {"enemies": ["peasant_weak"]}},
             {"name": "end", "at": [0, 30], "radius": 3}]]
})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace lanternfall;
    static const fuzz::AssetOverlay assets("places/fuzzed.json");
    fuzz::ReadWith(assets, {data, size}, [&](Engine& engine) {
        const DataNode level = DataNode::Parse(kLevel, "levels/fuzzed.json");
        Place place(level);
        for (const std::string& name : place.Props.Names()) place.Props.Require(name, level);
        fuzz::PlayScene(
            engine, [&] { BuildLevel(level); }, 1);
    });
    return 0;
}
