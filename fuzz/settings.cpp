// Any bytes as the settings: refused with a `DataError` by their reader, or a splash screen and a page of
// services, which read them, that run.
#include "content/content.h"
#include "support/harness.h"
#include "support/json_mutator.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace lanternfall;
    static const fuzz::AssetOverlay assets("settings.json");
    fuzz::ReadAlone(assets, {data, size}, [&](Engine& engine) {
        InstallSettings();
        for (const char* scene : {"Splash", "ServiceTest"}) fuzz::PlayScene(engine, scene, 3);
    });
    return 0;
}
