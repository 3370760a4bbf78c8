#include "content/comics/tableau.h"

#include <algorithm>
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
constexpr Color kLamplit{1.2f, 0.95f, 0.66f};
constexpr Color kColdPaper = Color::FromHex(0x948478);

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
    DataNode found = Assets::Read(file)[name.Text()];
    if (!found) name.Fail(std::string("a name from ") + file);
    return found;
}

bool Burns(const Facet& facet) { return facet.Glow > 0.5f; }

void Douse(MeshBuilder& model) {
    for (Facet& facet : model.Facets) {
        if (Burns(facet)) facet.Colors.fill(kColdPaper);
        facet.Glow = 0;
    }
}

/// Puts out all of the set's lamps and windows but the first few. The stage points into the result.
std::deque<Prop> DouseLamps(Landscape& stage, int burning) {
    std::deque<Prop> cold;
    for (PlacedProp& prop : stage.Props) {
        const std::vector<Facet>& facets = prop.Model->Body.Facets;
        if (std::none_of(facets.begin(), facets.end(), Burns) || burning-- > 0) continue;
        Prop& doused = cold.emplace_back(*prop.Model);
        doused.Light.reset();
        doused.Ornaments.clear();
        Douse(doused.Body);
        prop.Model = &doused;
    }
    return cold;
}

std::vector<Prop::Lamp> LampsOf(const Landscape& stage) {
    std::vector<Prop::Lamp> lamps = stage.Lamps;
    for (const PlacedProp& prop : stage.Props) {
        if (!prop.Model->Light) continue;
        Prop::Lamp& lamp = lamps.emplace_back(*prop.Model->Light);
        lamp.At = AtHeight(prop.At, prop.Lift) + Quaternion::FromYaw(prop.Yaw) * lamp.At * prop.Scale;
    }
    return lamps;
}

/// How much lamplight falls on a facet, from 0 to 1. Paper lets a little through to the far side.
float WarmthOf(const Facet& facet, const std::vector<Prop::Lamp>& lamps) {
    float warmth = 0;
    for (const Prop::Lamp& lamp : lamps) {
        const Vector3 toward = lamp.At - facet.Centre();
        const float facing = Clamp01(0.3f + 0.7f * Dot(facet.Normal(), toward.Normalized()));
        warmth += Clamp01(1 - toward.Length() / lamp.Radius) * facing * 1.3f;
    }
    return Clamp01(warmth);
}

/// A figure of the page's cast. Its shadow and the light on it are painted once, for its first pose.
class Actor {
public:
    Actor(const DataNode& entry, SceneObject& parent)
        : options_(entry.At(5)), parts_(Character::Named(entry.At(0).Text())->Parts) {
        options_.AllowOnly({"y", "time", "scale", "lantern", "cold"});
        const auto frozenAt = options_["time"] ? std::optional(options_["time"].FloatIn(0, 10)) : std::nullopt;
        SceneObject& figure = AddFigure(entry.At(0).Text(), entry.At(1).Text(), frozenAt, &parent);
        Transform& place = figure.GetTransform();
        place.SetPosition({entry.At(2).Float(), options_["y"].Float(0), entry.At(3).Float()});
        place.SetRotation(Quaternion::FromYaw(entry.At(4).Float()));
        place.SetLocalScale(Vector3::One() * options_["scale"].Float(1));
        skin_ = figure.GetInChildren<SkinnedMeshRenderer>();
        skin_->GetSkeleton()->AppendMatrices(skin_->Pose, joints_);
        for (Matrix4& joint : joints_) joint = place.LocalToWorld() * joint;
        if (options_["cold"].Bool(false)) Douse(parts_);
    }

    void CastShadowAndLight(Landscape& stage) const {
        for (const Facet& facet : parts_.Facets) stage.Casters.push_back(Posed(facet));
        const Vector3 wick = joints_[Joint::kLantern].TransformPoint({0, -0.19f, 0});
        const float lantern = options_["lantern"].Float(0);
        if (lantern > 0) stage.Lamps.push_back({wick, 4 * lantern, kFlame, 0.55f * lantern});
    }

    void TakeLight(const std::vector<Prop::Lamp>& lamps) {
        for (Facet& facet : parts_.Facets) {
            if (Burns(facet)) continue;
            const float warmth = WarmthOf(Posed(facet), lamps);
            for (Color& color : facet.Colors) color = Lerp(color, color * kLamplit, warmth);
            facet.Glow = std::max(facet.Glow, warmth);
        }
        skin_->Mesh = parts_.BuildSkinned();
    }

private:
    Facet Posed(const Facet& facet) const { return facet.Placed(joints_[facet.Joint]); }

    DataNode options_;
    MeshBuilder parts_;
    SkinnedMeshRenderer* skin_;
    std::vector<Matrix4> joints_;
};

void AddCast(const DataNode& entries, Landscape& stage, SceneObject& parent) {
    std::vector<Actor> cast;
    for (const DataNode& entry : entries.Items()) cast.emplace_back(entry, parent).CastShadowAndLight(stage);
    const std::vector<Prop::Lamp> lamps = LampsOf(stage);
    for (Actor& actor : cast) actor.TakeLight(lamps);
}

void SetLight(Place& place, const DataNode& light) {
    place.ReadSky(light["sky"]);
    if (light["weather"]) place.ReadWeather(light["weather"]);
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
    light.AllowOnly({"sky", "weather", "glow", "zenith", "hills", "stars", "disc"});

    SceneObject& tableau = SceneObject::Create("Tableau");
    tableau.Add<Shot>(page["view"], camera);
    Landscape stage = ReadStage(set["stage"]);
    SetLight(*stage.Setting, light);
    const std::deque<Prop> cold = DouseLamps(stage, page["lamps"].Int(static_cast<int>(stage.Props.size())));
    stage.AddProps(page["props"], {});
    for (const DataNode& glow : page["glows"].Items()) stage.Lamps.push_back(ReadGlow(glow));
    AddCast(page["cast"], stage, tableau);
    BuildStage(stage, &camera).GetTransform().SetParent(&tableau.GetTransform());
    CreateHorizon(light, camera.Atmosphere.Fog, set["peak"], tableau);
    camera.FarPlane = kHorizonReach;
    return tableau;
}

}  // namespace lanternfall
