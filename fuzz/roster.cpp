// Any bytes as the roster: refused with a `DataError`, or each of its templates can be made.
#include "content/cast/cast.h"
#include "support/harness.h"
#include "support/json_mutator.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace lanternfall;
    static const fuzz::AssetOverlay assets("characters/roster.json");
    fuzz::ReadWith(assets, {data, size}, [&](Engine&) { PreloadCast(); });
    return 0;
}
