// Any bytes as a comic: refused with a `DataError`, or a comic scene that runs and whose every page can be
// built.
#include "content/comics/comic_scene.h"
#include "content/comics/tableau.h"
#include "platform/graphics/camera.h"
#include "platform/scene/scene_object.h"
#include "support/harness.h"
#include "support/json_mutator.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace lanternfall;
    static const fuzz::AssetOverlay assets("comics/fuzzed.json");
    fuzz::ReadWith(assets, {data, size}, [&](Engine& engine) {
        const DataNode entry = DataNode::Parse(R"({"script": "fuzzed", "next": "MainMenu"})", "scenes.json");
        fuzz::PlayScene(
            engine, [&] { BuildComicScene(entry); }, 2);
        Camera& camera = SceneObject::Create("Camera").Add<Camera>();
        for (const DataNode& page : Assets::Read("comics/fuzzed.json")["pages"].Items())
            BuildTableau(page, camera).Destroy();
    });
    return 0;
}
