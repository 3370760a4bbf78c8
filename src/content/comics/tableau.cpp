/*
 * Turns a page of comic data into a picture in the scene. Reading checks ranges and keys as it
 * fills a `ComicPage`; building works on a copy of its stage and leaves the page as it was. That
 * stage is what the steps share: lamps are put out first, then the page's glows and the cast's
 * shadows and lanterns are added, then the figures are painted by the lamps gathered from it, and
 * only then is the scenery built. A behaviour on the returned object moves the camera.
 */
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

/// Metres from a page's stage, past which nothing would be in the picture.
constexpr float kFarthest = 500;

// The frame and the caption leave this share of the screen's height clear, this far above its middle.
constexpr float kWindowHeight = 0.7f;
constexpr float kWindowRise = 0.115f;
constexpr Color kFlame = Color::FromHex(0xffb45a);
// A multiplier, not a paint: full lamplight raises red by a fifth and cuts blue to about two
// thirds.
constexpr Color kLamplit{1.2f, 0.95f, 0.66f};
constexpr Color kColdPaper = Color::FromHex(0x948478);

/// Frames a page's subject in the window, and creeps toward it so that no picture stands quite still.
class Shot : public Behaviour {
public:
    Shot(const ComicPage& page, Camera& camera)
        : camera_(camera.GetTransform()), eye_(page.Eye), subject_(page.Look) {
        // The lens spans the clear window, not the screen, so the field of view is widened by the
        // window's share. A lens of 30 gives tan 15° / 0.7 = 0.383, a field of about 41.9°. The
        // screen is then 0.766 high at distance 1, and the window's rise of 0.115 of that is a dip
        // of about 5°.
        const float halfScreen = std::tan(page.Lens / 2 * kDegreesToRadians) / kWindowHeight;
        const float dip = std::atan(halfScreen * 2 * kWindowRise) * kRadiansToDegrees;
        camera.FieldOfView = 2 * std::atan(halfScreen) * kRadiansToDegrees;
        // The dip comes last in the product, so it turns about the camera's own axis after the
        // roll. The subject thus stays centred in the window on a tilted page too.
        camera_.SetRotation(Quaternion::LookRotation(subject_ - eye_) * Quaternion::Euler({0, 0, page.Tilt}) *
                            Quaternion::Euler({dip, 0, 0}));
        camera_.SetPosition(eye_);
    }

    void Update() override {
        constexpr float kCreep = 0.06f;
        constexpr float kSeconds = 5;
        age_ += Time::Delta();
        // The creep slows as it goes: after 5 seconds it has covered 3.8% of the way to the
        // subject, and it never passes 6%. It runs along the line of sight, so the rotation needs
        // no update.
        camera_.SetPosition(Lerp(eye_, subject_, kCreep * (1 - std::exp(-age_ / kSeconds))));
    }

private:
    Transform& camera_;
    Vector3 eye_;
    Vector3 subject_;
    float age_ = 0;
};

DataNode Named(const ParsedFiles& files, const char* file, const DataNode& name) {
    DataNode found = files(file)[name.Text()];
    // The failure is laid on the page's own entry, where the wrong name stands, and not on the
    // file that lacks it.
    if (!found) name.Fail(std::string("a name from ") + file);
    return found;
}

bool Burns(const Facet& facet) { return facet.Glow > 0.5f; }

void Douse(MeshBuilder& model) {
    for (Facet& facet : model.Facets) {
        // This test has to come before the glow is cleared, since the glow is what it reads.
        // Facets with a fainter glow lose it but keep their colours.
        if (Burns(facet)) facet.Colors.fill(kColdPaper);
        facet.Glow = 0;
    }
}

/// Puts out all of the set's lamps and windows but the first few. The stage points into `cold`.
void DouseLamps(Landscape& stage, std::size_t setProps, std::size_t burning, std::deque<Prop>& cold) {
    // The set's props come first in the list, so stopping at `setProps` spares those that the page
    // added.
    for (std::size_t i = 0; i < setProps; ++i) {
        PlacedProp& prop = stage.Props[i];
        if (!IsLit(*prop.Model)) continue;
        // The count stops at 0. Wrapped past it, it would leave every lamp after the first one put out alight.
        if (burning > 0) {
            --burning;
            continue;
        }
        // The change is made to a copy, as the model may serve other props. A deque keeps its
        // elements in place as it grows, so the pointers taken to earlier copies stay good; a
        // vector's would not.
        Prop& doused = cold.emplace_back(*prop.Model);
        doused.Light.reset();
        doused.Ornaments.clear();
        Douse(doused.Body);
        prop.Model = &doused;
    }
}

std::vector<Prop::Lamp> LampsOf(const Landscape& stage) {
    std::vector<Prop::Lamp> lamps = stage.Lamps;
    for (const PlacedProp& prop : stage.Props) {
        if (!prop.Model->Light) continue;
        Prop::Lamp& lamp = lamps.emplace_back(*prop.Model->Light);
        // The prop's light is given relative to its model, so it is scaled, turned and lifted with
        // the prop to stand in the same space as the stage's own lamps.
        lamp.At = AtHeight(prop.At, prop.Lift) + Quaternion::FromYaw(prop.Yaw) * lamp.At * prop.Scale;
    }
    return lamps;
}

/// How much lamplight falls on a facet, from 0 to 1. Paper lets a little through to the far side.
float WarmthOf(const Facet& facet, const std::vector<Prop::Lamp>& lamps) {
    float warmth = 0;
    for (const Prop::Lamp& lamp : lamps) {
        const Vector3 toward = lamp.At - facet.Centre();
        // A facet turned straight to the lamp counts in full, one edge-on 0.3, and one turned well
        // away nothing. Halfway out to the lamp's radius, a facet that faces it gains 0.5 * 1 *
        // 1.3 = 0.65; two such lamps are cut back to 1 at the end.
        const float facing = Clamp01(0.3f + 0.7f * Dot(facet.Normal(), toward.Normalized()));
        warmth += Clamp01(1 - toward.Length() / lamp.Radius) * facing * 1.3f;
    }
    return Clamp01(warmth);
}

/// A figure of the page's cast. Its shadow and the light on it are painted once, for its first pose.
class Actor {
public:
    Actor(const ComicPage::Figure& entry, SceneObject& parent)
        : lantern_(entry.Lantern), parts_(Character::Named(entry.Who.Text())->Parts) {
        SceneObject& figure = AddFigure(entry.Who.Text(), entry.Clip.Text(), entry.Frozen, &parent);
        Transform& place = figure.GetTransform();
        place.SetPosition(entry.At);
        place.SetRotation(Quaternion::FromYaw(entry.Turn));
        place.SetLocalScale(Vector3::One() * entry.Scale);
        skin_ = figure.GetInChildren<SkinnedMeshRenderer>();
        skin_->GetSkeleton()->AppendMatrices(skin_->Pose, joints_);
        // The joints now lead to world space, where the lamps are. This needs the figure's
        // position, turn and scale to be set already.
        for (Matrix4& joint : joints_) joint = place.LocalToWorld() * joint;
        if (entry.Cold) Douse(parts_);
    }

    void CastShadowAndLight(Landscape& stage) const {
        for (const Facet& facet : parts_.Facets) stage.Casters.push_back(Posed(facet));
        // The flame hangs a little below the lantern's joint, measured in that joint's space, so
        // it follows the pose and the scale.
        const Vector3 wick = joints_[Joint::kLantern].TransformPoint({0, -0.19f, 0});
        if (lantern_ > 0) stage.Lamps.push_back({wick, 4 * lantern_, kFlame, 0.55f * lantern_});
    }

    void TakeLight(const std::vector<Prop::Lamp>& lamps) {
        for (Facet& facet : parts_.Facets) {
            if (Burns(facet)) continue;
            // Warmth is measured on the facet as posed in the world, but painted on the unposed
            // one, because the skeleton still moves the finished mesh. At a warmth of 0.5, white
            // becomes (1.1, 0.975, 0.83).
            const float warmth = WarmthOf(Posed(facet), lamps);
            for (Color& color : facet.Colors) color = Lerp(color, color * kLamplit, warmth);
            facet.Glow = std::max(facet.Glow, warmth);
        }
        skin_->Mesh = parts_.BuildSkinned();
    }

private:
    Facet Posed(const Facet& facet) const { return facet.Placed(joints_[facet.Joint]); }

    float lantern_;
    MeshBuilder parts_;
    SkinnedMeshRenderer* skin_;
    std::vector<Matrix4> joints_;
};

void AddCast(const std::vector<ComicPage::Figure>& entries, Landscape& stage, SceneObject& parent) {
    std::vector<Actor> cast;
    // Two passes are needed: every lantern must be on the stage before anyone is painted, or a
    // figure would miss the light of those listed after it.
    for (const ComicPage::Figure& entry : entries) cast.emplace_back(entry, parent).CastShadowAndLight(stage);
    const std::vector<Prop::Lamp> lamps = LampsOf(stage);
    for (Actor& actor : cast) actor.TakeLight(lamps);
}

void SetLight(Place& place, const DataNode& light) {
    place.ReadSky(light["sky"]);
    // Weather is optional; without it the place keeps what it has.
    if (light["weather"]) place.ReadWeather(light["weather"]);
}

Prop::Lamp ReadGlow(const DataNode& glow) {
    glow.AllowOnly({"at", "halo", "reach", "color"});
    return {glow["at"].Vec3In(-kFarthest, kFarthest), glow["reach"].FloatIn(0, 100, 0.1f),
            glow["color"].Rgba(kFlame), glow["halo"].FloatIn(0, 20, 0)};
}

/// [character, clip, x, z, turn, {"y", "time", "scale", "lantern", "cold"}]
ComicPage::Figure ReadFigure(const DataNode& entry) {
    const DataNode options = entry.At(5);
    options.AllowOnly({"y", "time", "scale", "lantern", "cold"});
    // Names of the cast, which the start-up check resolves.
    entry.At(0).Text();
    entry.At(1).Text();
    ComicPage::Figure figure{
        .Who = entry.At(0),
        .Clip = entry.At(1),
        .At = {entry.At(2).FloatIn(-kFarthest, kFarthest), options["y"].FloatIn(-kFarthest, kFarthest, 0),
               entry.At(3).FloatIn(-kFarthest, kFarthest)},
        .Turn = entry.At(4).FloatIn(-720, 720),
        .Scale = options["scale"].FloatIn(0, 10, 1),
        .Lantern = options["lantern"].FloatIn(0, 4, 0),
        .Cold = options["cold"].Bool(false)};
    // Left unset when no time is given, since 0 is itself a time to stand still at.
    if (options["time"]) figure.Frozen = options["time"].FloatIn(0, 10);
    return figure;
}

}  // namespace

bool IsLit(const Prop& prop) { return std::any_of(prop.Body.Facets.begin(), prop.Body.Facets.end(), Burns); }

ComicPage ReadComicPage(const DataNode& page, const PropSources& sources) {
    page.AllowOnly({"text", "set", "light", "lamps", "view", "cast", "props", "glows"});
    const DataNode set = Named(sources.Files, "comics/sets.json", page["set"]);
    const DataNode light = Named(sources.Files, "comics/lights.json", page["light"]);
    set.AllowOnly({"peak", "stage"});
    light.AllowOnly({"sky", "weather", "glow", "zenith", "hills", "stars", "disc"});
    const DataNode view = page["view"];
    view.AllowOnly({"eye", "look", "lens", "tilt"});
    ComicPage read{.Text = page["text"].Text(),
                   .Eye = view["eye"].Vec3In(-kFarthest, kFarthest),
                   .Look = view["look"].Vec3In(-kFarthest, kFarthest),
                   .Lens = view["lens"] ? view["lens"].FloatIn(8, 70) : 30,
                   .Tilt = view["tilt"].FloatIn(-90, 90, 0),
                   .Stage = ReadStage(set["stage"], sources),
                   .Horizon = ReadHorizon(light, set["peak"])};
    SetLight(*read.Stage.Setting, light);
    // Counted before the page's own props join the same list, for this number is the only border
    // between the two.
    read.SetProps = read.Stage.Props.size();
    // Without "lamps" the limit is the number of all the set's props, which no count of lit ones
    // can exceed, so nothing is put out. A value of 0 puts out every one.
    read.Burning = page["lamps"] ? page["lamps"].IntIn(0, static_cast<int>(read.SetProps)) : read.SetProps;
    read.Stage.AddProps(page["props"], {});
    for (const DataNode& glow : page["glows"].Items()) read.Glows.push_back(ReadGlow(glow));
    for (const DataNode& entry : page["cast"].Items()) read.Cast.push_back(ReadFigure(entry));
    return read;
}

Landscape LitStage(const ComicPage& page, std::deque<Prop>& cold) {
    Landscape stage = page.Stage;
    DouseLamps(stage, page.SetProps, page.Burning, cold);
    return stage;
}

SceneObject& BuildTableau(const ComicPage& page, Camera& camera) {
    SceneObject& tableau = SceneObject::Create("Tableau");
    tableau.Add<Shot>(page, camera);
    // Declared before the stage that points into it, so it outlives that stage. Both end with this
    // function.
    std::deque<Prop> cold;
    Landscape stage = LitStage(page, cold);
    stage.Lamps.insert(stage.Lamps.end(), page.Glows.begin(), page.Glows.end());
    AddCast(page.Cast, stage, tableau);
    // Comes after the cast, whose shadows and lanterns are on the stage by now.
    BuildStage(stage, &camera).GetTransform().SetParent(&tableau.GetTransform());
    CreateHorizon(page.Horizon, camera.Atmosphere.Fog, tableau);
    camera.FarPlane = kHorizonReach;
    return tableau;
}

}  // namespace lanternfall
