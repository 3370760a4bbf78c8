// Any bytes as a comic: refused with a `DataError`, or a comic scene that runs and whose every page can be
// built. Only the pages that differ from every baked comic's are built beyond the first, which the scene shows,
// for each takes a tenth of a second.
#include <filesystem>

#include "content/comics/comic_scene.h"
#include "content/comics/tableau.h"
#include "platform/graphics/camera.h"
#include "platform/scene/scene_object.h"
#include "support/harness.h"
#include "support/json_mutator.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace lanternfall;
    static const fuzz::AssetOverlay assets("comics/fuzzed.json");
    static const fuzz::BakedItems baked(
        [] {
            std::vector<std::string> files;
            for (const auto& file : std::filesystem::directory_iterator("assets/comics"))
                files.push_back(file.path());
            return files;
        }(),
        "/pages");
    const std::vector<bool> known = baked.Of({data, size});
    fuzz::ReadWith(assets, {data, size}, [&](Engine& engine) {
        const DataNode entry = DataNode::Parse(R"({"script": "fuzzed", "next": "MainMenu"})", "scenes.json");
        fuzz::PlayScene(
            engine, [&] { BuildComicScene(entry); }, 2);
        Camera& camera = SceneObject::Create("Camera").Add<Camera>();
        const std::vector<DataNode> pages = Assets::Read("comics/fuzzed.json")["pages"].Items();
        for (std::size_t i = 1; i < pages.size(); ++i) {
            if (i >= known.size() || !known[i]) BuildTableau(ReadComicPage(pages[i]), camera).Destroy();
        }
    });
    return 0;
}
