// Any bytes as the file of combat effects: refused with a `DataError`, or effects that each emit particles.
#include "platform/scene/template.h"
#include "support/harness.h"
#include "support/json_mutator.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace lanternfall;
    static const fuzz::AssetOverlay assets("effects/combat.json");
    fuzz::ReadWith(assets, {data, size}, [&](Engine& engine) {
        fuzz::PlayScene(
            engine,
            [] {
                for (const DataNode& effect : Assets::Read("effects/combat.json").Members()) {
                    if (const auto made = Resources::Load<Template>("Effects/" + effect.Key()))
                        made->Instantiate();
                }
            },
            8);
    });
    return 0;
}
