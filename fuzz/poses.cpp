// Any bytes as the library of poses: refused with a `DataError`, or poses from which a character's moves are
// baked.
#include "content/cast/character.h"
#include "support/harness.h"
#include "support/json_mutator.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace lanternfall;
    static const fuzz::AssetOverlay assets("poses/library.json");
    fuzz::ReadWith(assets, {data, size}, [&](Engine&) { Character::Named("villager"); });
    return 0;
}
