#include "content/comics/tableau.h"

#include <deque>

#include "content/cast/character.h"
#include "content/cast/figure.h"
#include "content/comics/horizon.h"
#include "content/data/assets.h"
#include "content/scenery/scenery.h"
#include "platform/clock.h"
#include "platform/graphics/camera.h"
#include "platform/scene/behaviour.h"

namespace lanternfall {
namespace {

// The frame and the caption leave this share of the screen's height clear, this far above its middle.
constexpr float kWindowHeight = 0.7f;
constexpr float kWindowRise = 0.115f;
constexpr Color kFlame = Color::FromHex(0xffb45a);

/// Frames a page's subject in the window, and creeps toward it so that no picture stands quite still.
class Shot : public Behaviour {
public:
    Shot(const DataNode& view, Camera& camera)
        : camera_(camera.GetTransform()), eye_(view["eye"].Vec3()), subject_(view["look"].Vec3()) {
        view.AllowOnly({"eye", "look", "lens", "tilt"});
        const float lens = view["lens"] ? view["lens"].FloatIn(8, 70) : 30;
        const float halfScreen = std::tan(lens / 2 * kDegreesToRadians) / kWindowHeight;
        const float dip = std::atan(halfScreen * 2 * kWindowRise) * kRadiansToDegrees;
        camera.FieldOfView = 2 * std::atan(halfScreen) * kRadiansToDegrees;
        camera_.SetRotation(Quaternion::LookRotation(subject_ - eye_) *
                            Quaternion::Euler({0, 0, view["tilt"].Float(0)}) * Quaternion::Euler({dip, 0, 0}));
        camera_.SetPosition(eye_);
    }

    void Update() override {
        constexpr float kCreep = 0.06f;
        constexpr float kSeconds = 5;
        age_ += Time::Delta();
        camera_.SetPosition(Lerp(eye_, subject_, kCreep * (1 - std::exp(-age_ / kSeconds))));
    }

private:
    Transform& camera_;
    Vector3 eye_;
    Vector3 subject_;
    float age_ = 0;
};

DataNode Named(const char* file, const DataNode& name) {
    const DataNode found = Assets::Read(file)[name.Text()];
    if (!found) name.Fail(std::string("a name from ") + file);
    return found;
}

Prop Doused(Prop lamp) {
    lamp.Light.reset();
    lamp.Ornaments.clear();
    for (Facet& facet : lamp.Body.Facets) {
        if (std::exchange(facet.Glow, 0) > 0.5f) facet.Colors.fill(Color::FromHex(0x57526a));
    }
    return lamp;
}

/// Puts out all of the set's lamps but the first few. The stage points into the result.
std::deque<Prop> DouseLamps(Landscape& stage, int burning) {
    std::deque<Prop> cold;
    for (PlacedProp& prop : stage.Props) {
        if (prop.Model->Light && burning-- <= 0) prop.Model = &cold.emplace_back(Doused(*prop.Model));
    }
    return cold;
}

/// Lays the posed figure's shadow on the stage, and the light of its lantern if that burns.
void Imprint(const SceneObject& figure, float lantern, Landscape& stage) {
    const auto& skin = *figure.GetInChildren<SkinnedMeshRenderer>();
    std::vector<Matrix4> joints;
    skin.GetSkeleton()->AppendMatrices(skin.Pose, joints);
    for (Matrix4& joint : joints) joint = figure.GetTransform().LocalToWorld() * joint;
    for (const Facet& facet : Character::Named(figure.Name)->Parts.Facets)
        stage.Casters.push_back(facet.Placed(joints[facet.Joint]));
    const Vector3 wick = joints[Joint::kLantern].TransformPoint({0, -0.19f, 0});
    if (lantern > 0) stage.Lamps.push_back({wick, 4 * lantern, kFlame, 0.55f * lantern});
}

SceneObject& AddActor(const DataNode& entry, Landscape& stage) {
    const DataNode options = entry.At(5);
    options.AllowOnly({"y", "time", "scale", "lantern"});
    const auto frozenAt = options["time"] ? std::optional(options["time"].FloatIn(0, 10)) : std::nullopt;
    SceneObject& figure = AddFigure(entry.At(0).Text(), entry.At(1).Text(), frozenAt);
    Transform& place = figure.GetTransform();
    place.SetPosition({entry.At(2).Float(), options["y"].Float(0), entry.At(3).Float()});
    place.SetRotation(Quaternion::FromYaw(entry.At(4).Float()));
    place.SetLocalScale(Vector3::One() * options["scale"].Float(1));
    Imprint(figure, options["lantern"].Float(0), stage);
    return figure;
}

Prop::Lamp ReadGlow(const DataNode& glow) {
    glow.AllowOnly({"at", "halo", "reach", "color"});
    return {glow["at"].Vec3(), glow["reach"].Float(0.1f), glow["color"].Rgba(kFlame), glow["halo"].Float(0)};
}

}  // namespace

SceneObject& BuildTableau(const DataNode& page, Camera& camera) {
    page.AllowOnly({"text", "set", "light", "lamps", "view", "cast", "props", "glows"});
    const DataNode set = Named("comics/sets.json", page["set"]);
    const DataNode light = Named("comics/lights.json", page["light"]);
    set.AllowOnly({"peak", "stage"});
    light.AllowOnly({"sky", "glow", "zenith", "hills", "stars", "disc"});

    SceneObject& tableau = SceneObject::Create("Tableau");
    tableau.Add<Shot>(page["view"], camera);
    Landscape stage = ReadStage(set["stage"]);
    stage.Setting->ReadSky(light["sky"]);
    const std::deque<Prop> cold = DouseLamps(stage, page["lamps"].Int(static_cast<int>(stage.Props.size())));
    stage.AddProps(page["props"], {});
    for (const DataNode& glow : page["glows"].Items()) stage.Lamps.push_back(ReadGlow(glow));
    for (const DataNode& actor : page["cast"].Items())
        AddActor(actor, stage).GetTransform().SetParent(&tableau.GetTransform());
    BuildStage(stage, &camera).GetTransform().SetParent(&tableau.GetTransform());
    CreateHorizon(light, camera.Atmosphere.Fog, set["peak"], tableau);
    camera.FarPlane = kHorizonReach;
    return tableau;
}

}  // namespace lanternfall
