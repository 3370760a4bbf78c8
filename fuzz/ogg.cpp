// Any bytes as a sound: the loader refuses them with a `DataError` or takes their length from the header, and
// the decoder, which checks the file again on its own, gives what the host asks of it: a long sound streamed in
// a loop, and a short one whole.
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
    OggReader stream(assets.File());
    // Two of the host's pieces run past the end of every seed and loop, for the seeds are cut to their headers
    // and first pages of sound.
    for (int piece = 0; piece < 2; ++piece) stream.Read(0.2f, true);
    fuzz::Refusing([&] {
        const Ref<AudioClip> clip = Assets::Sound("fuzzed");
        if (clip) OggReader(clip->File).Read(std::min(clip->Length, kLongestWhole) + 0.1f, false);
    });
    Resources::UnloadUnused();
    return 0;
}
