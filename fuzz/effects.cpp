// Any bytes as the file of combat effects: refused with a `DataError` by their reader, or effects that each
// emit particles.
#include "content/cast/effects.h"
#include "platform/scene/template.h"
#include "support/harness.h"
#include "support/json_mutator.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace lanternfall;
    static const fuzz::AssetOverlay assets("effects/combat.json");
    fuzz::ReadAlone(assets, {data, size}, [&](Engine& engine) {
        const Effects effects = ReadEffects(Assets::Read("effects/combat.json"));
        const Ref<const Material> material = MakeParticleMaterial();
        fuzz::PlayScene(
            engine,
            [&] {
                for (const auto& [name, emitters] : effects)
                    MakeEffect(name, emitters, material)->Instantiate();
            },
            8);
    });
    return 0;
}
