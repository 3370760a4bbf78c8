#pragma once

#include <map>

#include "content/data/assets.h"
#include "content/shapes/solids.h"

namespace lanternfall {

class AnimationClip;
class Material;
class SceneObject;
class Material;

/// A model from assets/props/, in the colours of one place.
struct Prop {
    enum class Role { Scenery, Breakable, Struck, Hazard, Lever, Touch, Trip };

    /// A source of light that is painted into the ground and onto the scenery around it.
    struct Lamp {
        Vector3 At;
        float Radius = 0;
        Color Tint;
        /// The radius of the glow in the air around it.
        float Halo = 0;
    };

    /// A piece with an object of its own: a limb that the prop's clip moves, or an ornament that spins or
    /// pulses.
    struct Piece {
        std::string Name;
        Ref<const Mesh> Shape;
        Vector3 At;
        Quaternion Turn;
        Vector3 Spin;
        Vector3 Pulse;
        float Speed = 1;
    };

    std::string Name;
    Role Kind = Role::Scenery;
    MeshBuilder Body;
    Bounds Extent;
    /// The ground that bodies cannot enter, in x and z; zero for none.
    Vector2 Solid;
    /// The box in which a hazard hurts or a trip goes off.
    Vector2 Reach;
    /// Where the player stands to use it.
    Vector2 Entry;
    /// The player may pass beneath it, although it hides him for a moment.
    bool Overhead = false;
    std::optional<Lamp> Light;
    std::vector<Piece> Limbs;
    std::vector<Piece> Ornaments;
    Ref<const AnimationClip> Clip;
    std::string Sound;
    int Money = 0;
    float Damage = 0;

    float Height() const { return Extent.High().y; }
    float Radius() const { return std::max(Extent.Size.x, Extent.Size.z) / 2; }
};

/// Props as the libraries that share it have read them. A library takes a prop from here when it has the same
/// entry, and every colour name and every part that the reading looked up resolves in it as it did there. The
/// colours themselves may differ, so this serves a check that reads every level, not the building of one.
struct PropReads {
    struct Read {
        /// Without the facets of its body, which nothing builds; its extent is measured.
        std::shared_ptr<const Prop> Model;
        std::vector<std::string> Colors;
        /// Each with its entry, or null for none.
        std::vector<std::pair<std::string, const void*>> Parts;
    };

    std::map<const void*, std::vector<Read>> Of;
};

/// What the readers of a place take their files from, and share with each other.
struct PropSources {
    ParsedFiles Files = Assets::Read;
    std::shared_ptr<PropReads> Reads;
    /// The place read for each entry that names one (its `DataNode::Identity`), which the pages of a comic that
    /// return to a set share. Each page lights it anew, so this too serves a check, not the building of a page.
    std::shared_ptr<std::map<const void*, std::shared_ptr<class Place>>> Places;
};

/// The props of some files. Each is built when it is first asked for.
class PropLibrary {
public:
    Palette Colors;
    std::shared_ptr<PropReads> Shared;

    /// Takes the names of files in assets/props/. A later file's props and colours replace earlier ones.
    void AddFiles(const DataNode& names, const ParsedFiles& files);
    /// Takes an object of props by name.
    void Add(const DataNode& props);

    const Prop& Get(const DataNode& name);
    /// For the props that a level is built with; `asker` is blamed when there is none of that name.
    const Prop& Require(const std::string& name, const DataNode& asker);
    /// Reads every prop whose entry no library that shares its reads has read, in this one's colours.
    void ReadEach();
    std::vector<std::string> Names() const;
    bool Has(const std::string& name) const { return sources_.contains(name); }

private:
    MeshBuilder ReadParts(const DataNode& parts) const;
    Prop::Piece ReadPiece(const DataNode& data) const;
    Prop Read(const DataNode& data) const;
    std::shared_ptr<const Prop> ReadShared(const DataNode& data);
    bool Resolves(const PropReads::Read& read) const;

    std::map<std::string, DataNode> sources_;
    /// While a shared read notes what it looks up.
    std::vector<std::pair<std::string, const void*>>* partsNoted_ = nullptr;
    std::map<std::string, std::shared_ptr<const Prop>> built_;
};

/// The lit, vertex-coloured material of everything that is not merged into the scenery.
Ref<Material> PropMaterial();
SceneObject& CreateMeshObject(std::string name, Ref<const Mesh> mesh, SceneObject* parent);
/// Each of these adds children that stand as they do in the prop.
void CreateLimbs(const Prop& prop, SceneObject& parent);
void CreateOrnaments(const Prop& prop, SceneObject& parent);
/// The whole prop as an object of its own, without any role in the game.
SceneObject& CreateProp(const Prop& prop, SceneObject* parent = nullptr);

}  // namespace lanternfall
