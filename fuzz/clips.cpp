// Any bytes as the player's file of moves: refused with a `DataError` by the reader that the start-up check
// runs on them, or a player whose clips bake, and the sword trails of his combos. Every move is read, but only
// those that differ from the baked file's, and those like them, are baked into his clips: baking the forty
// others anew for each input took most of its time, and they are known to bake.
#include <set>

#include "content/cast/character.h"
#include "content/cast/fighters.h"
#include "content/cast/trails.h"
#include "support/harness.h"
#include "support/json_mutator.h"

namespace {

using namespace lanternfall;

/// The moves that are not among the baked ones, with every move that is like one of them.
std::set<std::string> ChangedMoves(const DataNode& moves, const std::vector<bool>& known) {
    std::set<std::string> changed;
    const std::vector<DataNode> members = moves.Members();
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (i >= known.size() || !known[i]) changed.insert(members[i].Key());
    }
    for (bool grew = true; grew;) {
        grew = false;
        for (const DataNode& move : members) {
            if (move["like"] && changed.contains(move["like"].Text()))
                grew |= changed.insert(move.Key()).second;
        }
    }
    return changed;
}

/// The player as he was built from the baked files, with the clips of the changed moves baked from the input.
Ref<const Character> PlayerWith(const Character& read, const Character::Files& files,
                                const std::set<std::string>& changed) {
    auto player = std::make_shared<Character>(*Character::Named("player"));
    for (const Character::ClipEntry& entry : Character::ListClips(read["clips"], files)) {
        if (entry.File != "player" || !changed.contains(entry.Move)) continue;
        const Move move = read.ReadMove(entry.File, entry.Move);
        Ref<const AnimationClip> clip = move.Bake(entry.Name, entry.Stretch);
        if (move.HitTime()) player->HitTimes[entry.Name] = *move.HitTime() / move.Seconds() * clip->Length;
        for (Ref<const AnimationClip>& old : player->Clips) {
            if (old->Name == entry.Name) old = clip;
        }
    }
    return player;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    static const fuzz::AssetOverlay assets("clips/player.json");
    static const ParsedFiles files = fuzz::BakedFilesWith(assets);
    static const fuzz::BakedItems baked({"assets/clips/player.json"}, "");
    const std::vector<bool> known = baked.Of({data, size});
    fuzz::ReadAlone(assets, {data, size}, [&](Engine& engine) {
        const DataNode moves = files("clips/player.json");
        const Ref<const Character> read = Character::Read("player", files);
        ReadTrails(moves);
        MakeFighter("Player", PlayerWith(*read, files, ChangedMoves(moves, known)));
        const Ref<Template> trails = MakeTrails(*read, moves);
        fuzz::PlayScene(engine, [&] { trails->Instantiate(); });
    });
    return 0;
}
