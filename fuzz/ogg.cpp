// Any bytes as a sound: the loader refuses them with a `DataError` or takes their length from the header, and
// the decoder gives what the host asks of it: a short sound whole, and a long one streamed in a loop.
#include <algorithm>

#include "host/sound/ogg_reader.h"
#include "platform/audio/sound_commands.h"
#include "support/harness.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace lanternfall;
    constexpr float kLongestWhole = 6;
    static const fuzz::AssetOverlay assets("sounds/fuzzed.ogg");
    fuzz::OfferOnly(assets);
    assets.Write({data, size});
    fuzz::Refusing([&] {
        const Ref<AudioClip> clip = Assets::Sound("fuzzed");
        if (!clip) return;
        OggReader(clip->File).Read(std::min(clip->Length, kLongestWhole) + 0.1f, false);
        OggReader stream(clip->File);
        for (int piece = 0; piece < 4; ++piece) stream.Read(0.2f, true);
    });
    Resources::UnloadUnused();
    return 0;
}
