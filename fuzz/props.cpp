// Any bytes as a file of props: refused with a `DataError` by the reader that the start-up check runs on it, or
// props that can each be built and put into a scene. A file's props take their colours and some of their models
// from the place that uses the file, so the file is added to each place in turn, as a level's own look adds
// one, until one takes it. Only the props that differ from every baked one are built, for the rest are known to
// build and a file holds dozens.
#include <filesystem>

#include "content/scenery/place.h"
#include "support/harness.h"
#include "support/json_mutator.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace lanternfall;
    static const fuzz::AssetOverlay assets("props/fuzzed.json");
    static const ParsedFiles files = fuzz::BakedFilesWith(assets);
    static const fuzz::BakedItems baked(
        [] {
            std::vector<std::string> found;
            for (const auto& file : std::filesystem::directory_iterator("assets/props"))
                found.push_back(file.path());
            return found;
        }(),
        "/props");
    const std::vector<bool> known = baked.Of({data, size});
    fuzz::ReadAlone(assets, {data, size}, [&](Engine& engine) {
        bool built = false;
        for (const char* name : {"terraces", "gorge", "fortress", "summit"}) {
            fuzz::Refusing([&] {
                const DataNode level = DataNode::Parse(
                    R"({"place": ")" + std::string(name) + R"(", "look": {"props": ["fuzzed"]}})",
                    "levels/fuzzed.json");
                // Each of the file's props read in the place's colours, as the check reads it; the place's own
                // are known to read.
                Place place(level, {.Files = files});
                const std::vector<DataNode> props = files("props/fuzzed.json")["props"].Members();
                for (const DataNode& prop : props) place.Props.Require(prop.Key(), prop);
                built = true;
                fuzz::PlayScene(engine, [&] {
                    for (std::size_t i = 0; i < props.size(); ++i) {
                        if (i >= known.size() || !known[i])
                            CreateProp(place.Props.Require(props[i].Key(), props[i]));
                    }
                });
            });
            if (built) break;
        }
    });
    return 0;
}
