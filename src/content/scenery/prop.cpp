/*
 * Reads JSON entries into `Prop` models and turns those models into scene objects. `PropLibrary`
 * stores raw entries by name, and `Require` reads an entry on its first request and returns the
 * same `Prop` from then on. Files and colours therefore have to be added before props are
 * requested, because a built prop is not read again. With `Shared` set, reading goes through
 * `ReadShared`, which reuses a model from another library if the same names resolve alike, and
 * whose models have no body facets. The free functions at the end create objects from a finished
 * `Prop`.
 */
#include "content/scenery/prop.h"

#include <algorithm>

#include "content/data/assets.h"
#include "content/shapes/object_clips.h"
#include "game/world/decorations.h"
#include "platform/graphics/renderers.h"
#include "platform/scene/scene_object.h"

namespace lanternfall {
namespace {

using Role = Prop::Role;

// A round prop blocks as a square of about the same area.
constexpr float kSidePerRadius = 1.75f;
constexpr Color kLampLight = Color::FromHex(0xff9c40);
/// Metres from a prop's origin to its parts, its light or where it is worked: past any prop's size.
constexpr float kFarthest = 50;

// An entry without a role is plain scenery. The word "scenery" is not among the choices.
Role ReadRole(const DataNode& role) {
    if (!role) return Role::Scenery;
    return role.Choice<Role>({{"breakable", Role::Breakable},
                              {"struck", Role::Struck},
                              {"hazard", Role::Hazard},
                              {"lever", Role::Lever},
                              {"touch", Role::Touch},
                              {"trip", Role::Trip}});
}

// A lamp without a "halo" gets 0, for which `CreateHalos` draws nothing.
Prop::Lamp ReadLamp(const DataNode& data, const Palette& colors) {
    data.AllowOnly({"at", "radius", "color", "halo"});
    return {data["at"].Vec3In(-kFarthest, kFarthest, {}), data["radius"].FloatIn(0.5f, 12),
            colors.Read(data["color"], kLampLight), data["halo"].FloatIn(0, 20, 0)};
}

// True for facets that point within about 26 degrees of straight down and have their centre below
// 0.2 in the prop's own space.
bool RestsOnTheGround(const Facet& facet) { return facet.Normal().y < -0.9f && facet.Centre().y < 0.2f; }

// Runs last in `Read`, because a breakable derives its `Solid` from the `Extent` measured there.
// The sound is checked before the early return, so scenery may have one too.
void ReadPlay(Prop& prop, const DataNode& data) {
    prop.Kind = ReadRole(data["role"]);
    prop.Sound = data["sound"].Text("");
    if (!prop.Sound.empty() && !Assets::HasSound(prop.Sound)) data["sound"].Fail("a sound of sounds/");
    if (prop.Kind == Role::Scenery) return;
    // A reach of no size is a hazard that never strikes and a wire that never trips.
    if (prop.Kind == Role::Hazard || prop.Kind == Role::Trip)
        prop.Reach = data["size"].Vec2In({0.1f, 0.1f}, {50, 50});
    if (prop.Kind == Role::Lever || prop.Kind == Role::Touch)
        prop.Entry = data["entry"].Vec2In({-kFarthest, -kFarthest}, {kFarthest, kFarthest});
    if (prop.Kind == Role::Hazard) {
        prop.Damage = data["damage"].FloatIn(0, 100);
    } else if (prop.Kind == Role::Breakable) {
        prop.Money = data["money"].IntIn(0, 1000);
        // Replaces whatever "solid" gave: a body of 1 by 0.5 blocks 0.8 by 0.4.
        prop.Solid = Vector2{prop.Extent.Size.x, prop.Extent.Size.z} * 0.8f;
    } else {
        // Reached by struck, lever, touch and trip props; hazards and breakables get no clip.
        prop.Clip = ReadObjectClip("use", data["clip"]);
    }
    // Track keys must be limb keys, which `ReadPiece` makes the names of the pieces and
    // `CreatePiece` the names of their objects.
    for (const DataNode& track : data["clip"]["tracks"].Members()) {
        if (!data["limbs"][track.Key()]) track.Fail("a track named after one of the prop's limbs");
    }
}

SceneObject& CreatePiece(const Prop::Piece& piece, SceneObject& parent) {
    SceneObject& object = CreateMeshObject(piece.Name, piece.Shape, &parent);
    object.GetTransform().SetLocalPosition(piece.At);
    object.GetTransform().SetLocalRotation(piece.Turn);
    return object;
}

}  // namespace

void PropLibrary::AddFiles(const DataNode& names, const ParsedFiles& files) {
    for (const DataNode& name : names.Items()) {
        Assets::Require(name, "props/", name.Text());
        const DataNode file = files("props/" + name.Text() + ".json");
        file.AllowOnly({"colors", "props"});
        Colors.Add(file["colors"]);
        Add(file["props"]);
    }
}

void PropLibrary::Add(const DataNode& props) {
    // Assignment through the key lets a later entry replace an earlier one of the same name.
    for (const DataNode& prop : props.Members()) sources_[prop.Key()] = prop;
}

// Checks first, so that an unknown name is blamed on the place's files, in other words than
// `Require` uses.
const Prop& PropLibrary::Get(const DataNode& name) {
    if (!Has(name.Text())) name.Fail("a prop of the place's files");
    return Require(name.Text(), name);
}

// The reference stays valid while the library holds the prop: later insertions into the map move
// neither the pointer's node nor the model.
const Prop& PropLibrary::Require(const std::string& name, const DataNode& asker) {
    if (const auto built = built_.find(name); built != built_.end()) return *built->second;
    const auto source = sources_.find(name);
    // Relies on `Fail` not returning, since `source` is dereferenced below.
    if (source == sources_.end()) asker.Fail("a prop file of this place to have \"" + name + "\"");
    const auto read = Shared ? ReadShared(source->second) : std::make_shared<const Prop>(Read(source->second));
    return *built_.emplace(name, read).first->second;
}

std::shared_ptr<const Prop> PropLibrary::ReadShared(const DataNode& data) {
    // One entry can have several reads, one for each different outcome of its lookups. The
    // reference into the map stays valid while the prop is read.
    std::vector<PropReads::Read>& reads = Shared->Of[data.Identity()];
    for (const PropReads::Read& read : reads) {
        if (Resolves(read)) return read.Model;
    }
    PropReads::Read read;
    // Stops the noting on every way out, also when `Read` throws. Both pointers lead into the
    // local `read`, so they would dangle otherwise. It is declared after `read` and is thus
    // destroyed before it.
    const struct Noting {
        PropLibrary& Library;
        ~Noting() {
            Library.Colors.NoteNamesIn(nullptr);
            Library.partsNoted_ = nullptr;
        }
    } noting{*this};
    Colors.NoteNamesIn(&read.Colors);
    partsNoted_ = &read.Parts;
    Prop model = Read(data);
    // Nothing is built from a shared read, and the facets of every prop of every level would stay in memory
    // until the check ends, which then leaves them as holes in the heap that play starts with. The extent that
    // a plan asks for is measured already.
    model.Body.Facets = std::vector<Facet>();
    read.Model = std::make_shared<const Prop>(std::move(model));
    return reads.emplace_back(std::move(read)).Model;
}

// A part that had no entry when it was noted must have none here either: its null matches only a
// missing source.
bool PropLibrary::Resolves(const PropReads::Read& read) const {
    const auto same = [&](const std::pair<std::string, const void*>& part) {
        const auto source = sources_.find(part.first);
        return (source == sources_.end() ? nullptr : source->second.Identity()) == part.second;
    };
    return std::all_of(read.Colors.begin(), read.Colors.end(),
                       [&](const std::string& name) { return Colors.Has(name); }) &&
           std::all_of(read.Parts.begin(), read.Parts.end(), same);
}

// An entry counts as read if any library has it in `Shared->Of`, whether or not its names would
// resolve here. `Require` makes the finer test through `Resolves`.
void PropLibrary::ReadEach() {
    for (const auto& [name, source] : sources_) {
        if (!Shared || !Shared->Of.contains(source.Identity())) Require(name, source);
    }
}

std::vector<std::string> PropLibrary::Names() const {
    std::vector<std::string> names;
    for (const auto& source : sources_) names.push_back(source.first);
    return names;
}

// `partsOf` hands out the parts of another prop by name, so one model can be made of others.
// During a shared read each such lookup is noted, including those that find nothing, because a
// library that does have the name would read a different model.
MeshBuilder PropLibrary::ReadParts(const DataNode& parts) const {
    const auto partsOf = [this](const DataNode& name) {
        const auto source = sources_.find(name.Text());
        const DataNode found = source == sources_.end() ? DataNode{} : source->second;
        if (partsNoted_) partsNoted_->emplace_back(name.Text(), found.Identity());
        return found["parts"];
    };
    MeshBuilder builder;
    AddSolids(builder, parts, {.Colors = &Colors, .Library = partsOf});
    return builder;
}

// The mesh is built here once and shared by every object made from the piece, whereas a prop's
// body stays as facets that the scenery can merge.
Prop::Piece PropLibrary::ReadPiece(const DataNode& data) const {
    data.AllowOnly({"parts", "at", "turn", "spin", "pulse", "speed"});
    return {.Name = data.Key(),
            .Shape = ReadParts(data["parts"]).Build(),
            .At = data["at"].Vec3In(-kFarthest, kFarthest, {}),
            .Turn = ReadTurn(data["turn"]),
            .Spin = data["spin"].Vec3In(-3600, 3600, {}),
            .Pulse = data["pulse"].Vec3In(-10, 10, {}),
            .Speed = data["speed"].FloatIn(0, 100, 1)};
}

Prop PropLibrary::Read(const DataNode& data) const {
    data.AllowOnly({"parts", "solid", "light", "overhead", "moving", "role", "limbs", "clip", "sound", "entry",
                    "size", "money", "damage"});
    Prop prop{.Name = data.Key(), .Body = ReadParts(data["parts"])};
    // Has to come before the measuring and before any mesh is built, so that both see the same
    // facets.
    std::erase_if(prop.Body.Facets, RestsOnTheGround);
    prop.Extent = prop.Body.Measure();
    const DataNode solid = data["solid"];
    // A list gives the sides in x and z, a number the radius of a round prop: 1 becomes a square
    // of 1.75, whose area of 3.06 is near the circle's 3.14. Without an entry it is zero, and
    // nothing blocks.
    prop.Solid = solid.IsList() ? solid.Vec2In({0, 0}, {50, 50})
                                : Vector2{kSidePerRadius, kSidePerRadius} * solid.FloatIn(0, 25, 0);
    prop.Overhead = data["overhead"].Bool(false);
    if (data["light"]) prop.Light = ReadLamp(data["light"], Colors);
    for (const DataNode& limb : data["limbs"].Members()) prop.Limbs.push_back(ReadPiece(limb));
    for (const DataNode& ornament : data["moving"].Items()) prop.Ornaments.push_back(ReadPiece(ornament));
    ReadPlay(prop, data);
    return prop;
}

// Everyone shares one material for as long as somebody holds it. The weak pointer does not keep it
// alive, so the first call after the last user is gone makes a new one.
Ref<Material> PropMaterial() {
    static std::weak_ptr<Material> shared;
    Ref<Material> material = shared.lock();
    // `material` takes ownership before `shared` observes it; a weak pointer set from the
    // temporary alone would expire at once.
    if (!material) shared = material = std::make_shared<Material>();
    return material;
}

// The material is common to all these objects. Whoever needs another look must replace the
// renderer's pointer, as `CreateHalos` does, and not change the material itself.
SceneObject& CreateMeshObject(std::string name, Ref<const Mesh> mesh, SceneObject* parent) {
    SceneObject& object = SceneObject::Create(std::move(name), parent);
    auto& renderer = object.Add<MeshRenderer>();
    renderer.Mesh = std::move(mesh);
    renderer.Material = PropMaterial();
    return object;
}

void CreateLimbs(const Prop& prop, SceneObject& parent) {
    for (const Prop::Piece& limb : prop.Limbs) CreatePiece(limb, parent);
}

// An ornament gets a component only for a motion it has. `Speed` belongs to the pulse and has no
// effect on the spin.
void CreateOrnaments(const Prop& prop, SceneObject& parent) {
    for (const Prop::Piece& ornament : prop.Ornaments) {
        SceneObject& object = CreatePiece(ornament, parent);
        if (!ornament.Spin.IsZero()) {
            auto& spin = object.Add<RotateObject>();
            spin.RotationSpeedX = ornament.Spin.x;
            spin.RotationSpeedY = ornament.Spin.y;
            spin.RotationSpeedZ = ornament.Spin.z;
        }
        if (!ornament.Pulse.IsZero()) {
            auto& pulse = object.Add<ScaleAnimationOnObject>();
            pulse.ScalePeek = ornament.Pulse;
            pulse.Speed = ornament.Speed;
        }
    }
}

// Builds a new body mesh on each call, while limbs and ornaments use the meshes stored in the
// prop.
SceneObject& CreateProp(const Prop& prop, SceneObject* parent) {
    SceneObject& object = CreateMeshObject(prop.Name, prop.Body.Build(), parent);
    CreateLimbs(prop, object);
    CreateOrnaments(prop, object);
    return object;
}

}  // namespace lanternfall
