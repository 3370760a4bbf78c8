// Any bytes as a file of props: refused with a `DataError`, or props that can each be built and put into a
// scene.
#include "content/scenery/prop.h"
#include "support/harness.h"
#include "support/json_mutator.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace lanternfall;
    static const fuzz::AssetOverlay assets("props/fuzzed.json");
    fuzz::ReadWith(assets, {data, size}, [&](Engine& engine) {
        PropLibrary library;
        const DataNode names = DataNode::Parse(R"(["fuzzed"])", "place");
        library.AddFiles(names);
        fuzz::PlayScene(engine, [&] {
            for (const std::string& name : library.Names()) CreateProp(library.Require(name, names));
        });
    });
    return 0;
}
