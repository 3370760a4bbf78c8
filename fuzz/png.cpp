// Any bytes as a picture: the loader refuses them with a `DataError` or takes their size from the header, and
// the decoder, which checks the file again on its own, gives pixels of that size or nothing.
#include <cstdlib>

#include "host/graphics/image.h"
#include "platform/graphics/material.h"
#include "support/harness.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace lanternfall;
    static const fuzz::AssetOverlay assets("pictures/fuzzed.png");
    fuzz::OfferOnly(assets);
    assets.Write({data, size});
    const std::optional<Image> image = Image::LoadPng(assets.File());
    fuzz::Refusing([&] {
        const Ref<Texture> texture = Assets::Picture("fuzzed");
        if (!texture || !image) return;
        if (image->Width != texture->Width || image->Height != texture->Height) std::abort();
    });
    Resources::UnloadUnused();
    return 0;
}
