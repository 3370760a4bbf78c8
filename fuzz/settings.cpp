// Any bytes as the settings: refused with a `DataError`, or a splash screen and a page of services, which
// read them, that run.
#include "support/harness.h"
#include "support/json_mutator.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace lanternfall;
    static const fuzz::AssetOverlay assets("settings.json");
    fuzz::ReadWith(assets, {data, size}, [&](Engine& engine) {
        for (const char* scene : {"Splash", "ServiceTest"}) {
            engine.LoadScene(scene);
            for (int frame = 0; frame < 3; ++frame) engine.Frame(0.1f);
        }
    });
    return 0;
}
