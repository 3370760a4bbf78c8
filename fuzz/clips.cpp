// Any bytes as the player's file of moves, all of which he bakes: refused with a `DataError`, or his clips and
// the sword trails of his combos.
#include "content/cast/character.h"
#include "content/cast/fighters.h"
#include "support/harness.h"
#include "support/json_mutator.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace lanternfall;
    static const fuzz::AssetOverlay assets("clips/player.json");
    fuzz::ReadWith(assets, {data, size}, [&](Engine& engine) {
        MakeFighter("Player", Character::Named("player"));
        const Ref<Template> trails = Resources::Load<Template>("trails_combo01");
        if (trails) fuzz::PlayScene(engine, [&] { trails->Instantiate(); });
    });
    return 0;
}
