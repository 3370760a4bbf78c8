// Any bytes as a file of props: refused with a `DataError`, or props that can each be built and put into a
// scene. A file's props take their colours and some of their models from the place that uses the file, so the
// file is added to each place in turn, as a level's own look adds one, until one takes it.
#include "content/scenery/place.h"
#include "support/harness.h"
#include "support/json_mutator.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace lanternfall;
    static const fuzz::AssetOverlay assets("props/fuzzed.json");
    bool built = false;
    for (const char* name : {"terraces", "gorge", "fortress", "summit"}) {
        fuzz::ReadWith(assets, {data, size}, [&](Engine& engine) {
            const DataNode level =
                DataNode::Parse(R"({"place": ")" + std::string(name) + R"(", "look": {"props": ["fuzzed"]}})",
                                "levels/fuzzed.json");
            Place place(level);
            fuzz::PlayScene(engine, [&] {
                for (const DataNode& prop : Assets::Read("props/fuzzed.json")["props"].Members())
                    CreateProp(place.Props.Get(DataNode::Parse('"' + prop.Key() + '"', "props/fuzzed.json")));
            });
            built = true;
        });
        if (built) break;
    }
    return 0;
}
