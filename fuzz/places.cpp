// Any bytes as a place: refused with a `DataError` by the reader that the start-up check runs on it, or a place
// whose every prop reads. Building a level in it takes a thirtieth of a second under the sanitizers, most of it
// in the light map, so that is left to fuzz-level_build, which builds in the baked places.
#include "content/scenery/place.h"
#include "support/harness.h"
#include "support/json_mutator.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace lanternfall;
    static const fuzz::AssetOverlay assets("places/fuzzed.json");
    fuzz::ReadAlone(assets, {data, size}, [&](Engine&) {
        Place(DataNode::Parse(R"({"place": "fuzzed"})", "levels/fuzzed.json"), fuzz::SharedSources(assets))
            .Props.ReadEach();
    });
    return 0;
}
