// Any bytes as a character's file: refused with a `DataError` by the reader that the start-up check runs on it,
// or a character with its mesh, skeleton and clips, from which a fighter's template is made. Fighters play only
// in a level, which fuzz-level_build builds.
#include "content/cast/character.h"
#include "content/cast/fighters.h"
#include "support/harness.h"
#include "support/json_mutator.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace lanternfall;
    static const fuzz::AssetOverlay assets("characters/fuzzed.json");
    static const ParsedFiles files = fuzz::BakedFilesWith(assets);
    fuzz::ReadAlone(assets, {data, size}, [&](Engine&) {
        ReadFighterOf(*Character::Read("fuzzed", files));
        MakeFighter("Fuzzed", std::make_shared<const Character>("fuzzed", files));
    });
    return 0;
}
