// Any bytes as the list of scenes: refused with a `DataError` as the install lists them or as the start-up
// check reads their entries, or scenes that can each be loaded and run. The list replaces the one of an engine
// installed once. Every entry's link to the next scene is checked, and the list must hold the scenes that code
// loads, but only the entries that differ from the baked list's are checked whole and loaded, for those are
// known to work, and checking them all (every level and comic that they name) would take a second an input.
// The levels are left to their own fuzzers, which are far faster at them.
#include "platform/scene/scenes.h"
#include "content/content.h"
#include "content/content_check.h"
#include "support/harness.h"
#include "support/json_mutator.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace lanternfall;
    static const fuzz::AssetOverlay assets("scenes.json");
    static const fuzz::BakedItems baked({"assets/scenes.json"}, "");
    const std::vector<bool> known = baked.Of({data, size});
    fuzz::ReadAlone(assets, {data, size}, [&](Engine& engine) {
        fuzz::ListScenes(&InstallScenes);
        static const ReadCharacters cast = ReadCast(fuzz::BakedFilesWith(assets));
        const PropSources sources = fuzz::SharedSources(assets);
        const DataNode scenes = Assets::Read("scenes.json");
        CheckScenesOfCode(scenes);
        const std::vector<DataNode> entries = scenes.Items();
        std::vector<std::string> played;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (i >= known.size() || !known[i]) {
                CheckSceneEntry(entries[i], sources, cast);
                if (entries[i]["kind"].Text() != "level") played.push_back(entries[i]["name"].Text());
            } else if (entries[i]["next"] && Scenes::IndexOf(entries[i]["next"].Text()) < 0) {
                entries[i]["next"].Fail("the name of a scene in scenes.json");
            }
        }
        for (const std::string& name : played) fuzz::PlayScene(engine, name, 3);
    });
    return 0;
}
