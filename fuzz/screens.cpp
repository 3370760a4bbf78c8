// Any bytes as a screen: refused with a `DataError` by the reader that the start-up check runs on it, or a tree
// of canvas objects that is laid out and drawn.
#include "content/screens/scene_basics.h"
#include "content/screens/screen_layout.h"
#include "support/harness.h"
#include "support/json_mutator.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace lanternfall;
    static const fuzz::AssetOverlay assets("screens/fuzzed.json");
    static const ParsedFiles files = fuzz::BakedFilesWith(assets);
    fuzz::ReadAlone(assets, {data, size}, [&](Engine& engine) {
        ReadScreen(files("screens/fuzzed.json"), files("screens/styles.json"));
        fuzz::PlayScene(engine, [] {
            AddScreenCamera();
            ScreenLayout::Load("fuzzed");
        });
    });
    return 0;
}
