/*
 * Turns a character's JSON file into a rig, a mesh, a skeleton and baked clips, or only reads it
 * all so that bad data shows early. The private constructor goes from files to palette, rig, parts
 * and moves, since the later steps use the earlier ones. A file that is "like" another keeps its
 * own data in `own_` and takes the rest from `base_`; otherwise both are the same file.
 */
#include "content/cast/character.h"

#include "content/shapes/solids.h"

namespace lanternfall {
namespace {

constexpr const char* kSharedParts = "characters/parts.json";

std::string ClipsPath(const std::string& file) { return "clips/" + file + ".json"; }

}  // namespace

Character::Character(const std::string& name, Files files) : Character(name, std::move(files), true) {}

Ref<const Character> Character::Read(const std::string& name, Files files) {
    // The constructor is private, out of reach of `std::make_shared`, hence the plain `new`. The
    // result has a rig and parts, but no mesh, skeleton or clips.
    return Ref<const Character>(new Character(name, std::move(files), false));
}

Character::Character(const std::string& name, Files files, bool build) : files_(std::move(files)) {
    own_ = base_ = files_("characters/" + name + ".json");
    if (own_["like"]) {
        own_.AllowOnly({"like", "experience", "colors", "tuning"});
        base_ = files_("characters/" + own_["like"].Text() + ".json");
    }
    // "like" is not among these members, so a model cannot itself be like a third character.
    base_.AllowOnly({"kind", "experience", "body", "eyes", "build", "colors", "parts", "library", "poses",
                     "clips", "sounds", "tuning"});
    // ReadSolids hands on a pointer to this palette, so the colours must be in before the parts
    // are read.
    for (const DataNode& file : {files_(kSharedParts), base_, own_}) palette_.Add(file["colors"]);

    Rig = Rig::Read(base_["build"]);
    Parts = ReadSolids(base_["parts"]);
    const Move stand = ReadMove("acting", "stand");
    if (!build) {
        ReadRest();
        return;
    }
    Mesh = Parts.BuildSkinned();
    Skeleton = Rig::MakeSkeleton(stand.JointsAt(0));
    if (own_["like"]) {
        // The clips are shared, not baked again. That works because ReadMove takes poses, rig and
        // tuning from `base_`, which here is the model's own file.
        const Ref<const Character> model = Named(own_["like"].Text());
        Clips = model->Clips;
        HitTimes = model->HitTimes;
    } else {
        BakeClips();
    }
}

// The library's parts that no part uses, such as the bowman's arrow, and the moves of the clips, which only the
// baking of the clips would read otherwise.
void Character::ReadRest() const {
    for (const DataNode& part : base_["library"].Members()) ReadSolids(part);
    if (own_["like"]) return;
    for (const ClipEntry& entry : ListClips(base_["clips"], files_)) ReadMove(entry.File, entry.Move);
}

Ref<const Character> Character::Named(std::string_view name) {
    const std::string path = "Cast/" + std::string(name);
    Ref<const Character> character = Resources::Load<Character>(path);
    if (!character) throw DataError(path + ": expected the name of a file in characters/");
    return character;
}

std::vector<DataNode> Character::Tuning() const {
    std::vector<DataNode> values = base_["tuning"].Members();
    // Without "like", `own_` is `base_` and its values would be listed twice. With it, three
    // values of the model and one of its own give four, its own at the end.
    if (own_["like"]) {
        for (const DataNode& value : own_["tuning"].Members()) values.push_back(value);
    }
    return values;
}

Move Character::ReadMove(const std::string& file, const std::string& name) const {
    const DataNode moves = files_(ClipsPath(file));
    if (!moves[name]) moves[name].Fail("a move");
    const PoseLibrary poses(files_("poses/library.json"), base_["poses"]);
    return Move(moves, moves[name], poses, Rig,
                [this](const DataNode& key) { return base_["tuning"][key.Text()].Float(); });
}

// Finds a listed clip by its name in the list, not by its move. The fallback is baked anew on each
// call and not kept in `Clips`.
Ref<const AnimationClip> Character::Clip(const std::string& name) const {
    for (const Ref<const AnimationClip>& clip : Clips) {
        if (clip->Name == name) return clip;
    }
    return ReadMove("acting", name).Bake(name);
}

MeshBuilder Character::ReadSolids(const DataNode& solids) const {
    const auto library = [this](const DataNode& name) {
        // The character's own part hides a shared one of the same name.
        const DataNode own = base_["library"][name.Text()];
        DataNode found = own ? own : files_(kSharedParts)["parts"][name.Text()];
        if (!found) name.Fail("a part of the character's library or of the shared one");
        return found;
    };
    MeshBuilder builder;
    AddSolids(builder, solids, {.Colors = &palette_, .Joint = &Rig::JointNamed, .Library = library});
    return builder;
}

// Each file of moves has a list of "name", or "name=move" for a move that goes by another name. Either may be
// followed by a factor on its times, as in ["name", 0.8]. A lone "*" takes all.
std::vector<Character::ClipEntry> Character::ListClips(const DataNode& clips, const Files& files) {
    std::vector<ClipEntry> entries;
    for (const DataNode& file : clips.Members()) {
        const DataNode moves = files(ClipsPath(file.Key()));
        const auto add = [&](const DataNode& names, float stretch) {
            const std::string& text = names.Text();
            const std::size_t equals = text.find('=');
            // "chop=slash" gives the name "chop" and the move "slash". For a plain "slash",
            // `equals` is `npos`, so `substr` takes the whole text and both are "slash".
            ClipEntry entry{file.Key(), text.substr(0, equals),
                            equals == std::string::npos ? text : text.substr(equals + 1), stretch};
            if (!moves[entry.Move]) names.Fail("a move of " + ClipsPath(file.Key()));
            entries.push_back(std::move(entry));
        };
        for (const DataNode& entry : file.Items()) {
            if (entry.IsList()) {
                add(entry.At(0), entry.At(1).FloatIn(0.1f, 10));
            } else if (entry.Text() != "*") {
                add(entry, 1);
            } else {
                for (const DataNode& move : moves.Members())
                    entries.push_back({file.Key(), move.Key(), move.Key()});
            }
        }
    }
    return entries;
}

void Character::BakeClips() {
    for (const ClipEntry& entry : ListClips(base_["clips"], files_)) BakeClip(entry);
}

void Character::BakeClip(const ClipEntry& entry) {
    const Move move = ReadMove(entry.File, entry.Move);
    Clips.push_back(move.Bake(entry.Name, entry.Stretch));
    // Keeps the hit at the same share of the clip: 0.3 s into a move of 0.6 s, in a clip 0.48 s
    // long, lands at 0.24 s. A move without a hit time gets no entry.
    if (move.HitTime()) HitTimes[entry.Name] = *move.HitTime() / move.Seconds() * Clips.back()->Length;
}

}  // namespace lanternfall
