// Any bytes as the player's file of moves, all of which he bakes: refused with a `DataError` by the reader that
// the start-up check runs on them, or his clips and the sword trails of his combos.
#include "content/cast/character.h"
#include "content/cast/fighters.h"
#include "content/cast/trails.h"
#include "support/harness.h"
#include "support/json_mutator.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace lanternfall;
    static const fuzz::AssetOverlay assets("clips/player.json");
    static const ParsedFiles files = fuzz::BakedFilesWith(assets);
    fuzz::ReadAlone(assets, {data, size}, [&](Engine& engine) {
        const DataNode moves = files("clips/player.json");
        Character::Read("player", files);
        ReadTrails(moves);
        const auto player = std::make_shared<const Character>("player", files);
        MakeFighter("Player", player);
        const Ref<Template> trails = MakeTrails(*player, moves);
        fuzz::PlayScene(engine, [&] { trails->Instantiate(); });
    });
    return 0;
}
