#pragma once

#include <map>

#include "content/cast/move.h"
#include "content/shapes/mesh_builder.h"
#include "content/shapes/palette.h"

namespace lanternfall {

/// One member of the cast as `assets/characters/<name>.json` describes it: mesh, skeleton and clips, built once
/// and shared by all its copies. A file that is "like" another only changes its colours and numbers.
class Character : public Resource {
public:
    /// Gives a file of the asset folder, parsed.
    using Files = std::function<DataNode(const std::string& path)>;

    /// A clip of a character's list, and the move of `assets/clips/<File>.json` that it is baked from.
    struct ClipEntry {
        std::string File;
        std::string Name;
        std::string Move;
        float Stretch = 1;
    };

    Character(const std::string& name, Files files);
    /// Reads all that the character would be built from, also what is only read as it is used, and builds
    /// nothing: its parts, its library and the moves of its clips. Throws `DataError` as building would.
    static Ref<const Character> Read(const std::string& name, Files files);
    /// The clips that a character's "clips" names, in its order. Refuses a move that its file lacks.
    static std::vector<ClipEntry> ListClips(const DataNode& clips, const Files& files);
    /// Throws for an unknown name.
    static Ref<const Character> Named(std::string_view name);

    /// A member of the character's file, or else of the one that it is like.
    DataNode operator[](std::string_view key) const { return own_[key] ? own_[key] : base_[key]; }
    /// The tuning values, those that count last.
    std::vector<DataNode> Tuning() const;
    /// A move of `assets/clips/<file>.json`, fitted to this character.
    Move ReadMove(const std::string& file, const std::string& name) const;
    /// One of its own clips, or else one made now from `assets/clips/acting.json`.
    Ref<const AnimationClip> Clip(const std::string& name) const;
    /// Solids of the character's own library or the shared one, in its colours.
    MeshBuilder ReadSolids(const DataNode& solids) const;

    struct Rig Rig;
    /// Each facet is in the space of its joint.
    MeshBuilder Parts;
    Ref<const class Mesh> Mesh;
    Ref<const class Skeleton> Skeleton;
    std::vector<Ref<const AnimationClip>> Clips;
    /// When the blow of each attack clip lands, in the clip's own seconds.
    std::map<std::string, float> HitTimes;

private:
    Character(const std::string& name, Files files, bool build);
    void ReadRest() const;
    void BakeClips();
    void BakeClip(const ClipEntry& entry);

    Files files_;
    DataNode own_;
    DataNode base_;
    Palette palette_;
};

}  // namespace lanternfall
