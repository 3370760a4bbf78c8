#include "content/cast/cast.h"

#include "content/cast/effects.h"
#include "content/cast/fighters.h"
#include "content/cast/trails.h"
#include "content/data/assets.h"
#include "content/shapes/object_clips.h"

namespace lanternfall {
namespace {

constexpr const char* kRoster = "characters/roster.json";

/// Remembers what `make` gives for each name.
template <class T>
std::function<T(std::string_view)> Kept(std::function<T(const std::string&)> make) {
    return [make, kept = std::make_shared<std::map<std::string, T>>()](std::string_view name) {
        const std::string key(name);
        const auto found = kept->find(key);
        return found != kept->end() ? found->second : kept->emplace(key, make(key)).first->second;
    };
}

void AddLoader(std::string prefix, std::function<Ref<Resource>(const std::string&)> make) {
    Resources::AddLoader(std::move(prefix), Kept<Ref<Resource>>(std::move(make)));
}

Ref<Resource> MakeFromRoster(const DataNode& entry) {
    if (!entry) return nullptr;
    if (entry.IsText()) return MakeFighter(entry.Key(), Character::Named(entry.Text()));
    const Cut cut = entry.At(1).Choice<Cut>({{"legs", Cut::Legs},
                                             {"head", Cut::Head},
                                             {"body", Cut::Body},
                                             {"front", Cut::Front},
                                             {"side", Cut::Side}});
    return MakeDeadBody(entry.Key(), CutBody(*Character::Named(entry.At(0).Text()), cut));
}

/// The bowman's arrow, laid along +z with its head at the origin.
Ref<Resource> MakeArrow() {
    const Ref<const Character> bowman = Character::Named("bowman");
    const MeshBuilder upright = bowman->ReadSolids((*bowman)["library"]["arrow"]);
    MeshBuilder lying;
    lying.Append(upright, Matrix4::Compose({0, 0, -upright.Measure().High().y}, Quaternion::Euler({90, 0, 0})));
    return std::make_shared<Template>(
        "Arrow", [mesh = lying.Build(), material = std::make_shared<Material>()](SceneObject& root) {
            MeshRenderer& renderer = root.Add<MeshRenderer>();
            renderer.Mesh = mesh;
            renderer.Material = material;
        });
}

}  // namespace

void PreloadCast() {
    for (const DataNode& folder : Assets::Read(kRoster).Members()) {
        for (const DataNode& entry : folder.Members()) Resources::LoadAny(folder.Key() + "/" + entry.Key());
    }
}

void InstallCast() {
    const auto files = Kept<DataNode>(&Assets::Read);
    AddLoader("Cast/", [files](const std::string& name) -> Ref<Resource> {
        return Assets::Exists("characters/" + name + ".json") ? std::make_shared<Character>(name, files)
                                                              : nullptr;
    });
    for (const char* folder : {"Characters", "Enemies"}) {
        AddLoader(std::string(folder) + "/", [files, folder](const std::string& name) {
            return MakeFromRoster(files(kRoster)[folder][name]);
        });
    }
    AddLoader("trails_", [files](const std::string& name) -> Ref<Resource> {
        return name == "combo01" ? MakeTrails(*Character::Named("player"), files("clips/player.json"))
                                 : nullptr;
    });
    AddLoader("Arrow", [](const std::string& rest) { return rest.empty() ? MakeArrow() : nullptr; });
    AddLoader("Effects/",
              [files, material = Ref<const Material>()](const std::string& name) mutable -> Ref<Resource> {
                  const DataNode emitters = files("effects/combat.json")[name];
                  if (!material) material = MakeParticleMaterial();
                  return emitters ? MakeEffect(emitters, material) : nullptr;
              });
    AddLoader("Clips/", [files](const std::string& name) -> Ref<Resource> {
        const DataNode clip = files("effects/shakes.json")[name];
        return clip ? ReadObjectClip(name, clip) : nullptr;
    });
}

}  // namespace lanternfall
