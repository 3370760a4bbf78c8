// Any bytes as the roster: refused with a `DataError` by the check that the cast's install runs on it, or
// templates that can each be made. Only the entries that differ from the baked roster's are made, for those are
// known to make and the characters that they name are built once for the run, as the game keeps them.
#include "content/cast/cast.h"
#include "support/harness.h"
#include "support/json_mutator.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace lanternfall;
    constexpr const char* kFolders[] = {"Characters", "Enemies"};
    static const fuzz::AssetOverlay assets("characters/roster.json");
    static const ParsedFiles files = fuzz::BakedFilesWith(assets);
    static const fuzz::BakedItems baked[] = {{{"assets/characters/roster.json"}, "/Characters"},
                                             {{"assets/characters/roster.json"}, "/Enemies"}};
    fuzz::ReadAlone(assets, {data, size}, [&](Engine&) {
        CheckCast(files);
        const DataNode roster = files("characters/roster.json");
        for (std::size_t folder = 0; folder < std::size(kFolders); ++folder) {
            const std::vector<bool> known = baked[folder].Of({data, size});
            const std::vector<DataNode> entries = roster[kFolders[folder]].Members();
            for (std::size_t i = 0; i < entries.size(); ++i) {
                if (i >= known.size() || !known[i]) MakeFromRoster(entries[i]);
            }
        }
    });
    return 0;
}
