// Any bytes as the library of poses: refused with a `DataError` by the reader that the start-up check runs on a
// character that uses them, or poses from which that character's moves are baked.
#include "content/cast/character.h"
#include "support/harness.h"
#include "support/json_mutator.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace lanternfall;
    static const fuzz::AssetOverlay assets("poses/library.json");
    static const ParsedFiles files = fuzz::BakedFilesWith(assets);
    fuzz::ReadAlone(assets, {data, size}, [&](Engine&) {
        Character::Read("villager", files);
        Character("villager", files);
    });
    return 0;
}
