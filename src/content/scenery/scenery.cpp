/*
 * Turns a `Landscape` into a few lit meshes. The constructor collects everything: terrain, paving
 * and low props go into the ground chunks at once, while taller props wait as instances. `Build`
 * first gives the light map all casters and lamps, then lights the waiting props facet by facet
 * and creates the objects, so nothing may be added after it. Placement draws from one random
 * source with a fixed seed, so a change in the order of calls changes where things land.
 * `BuildStage` runs the whole path for a backdrop and adds moving pieces, weather and sky.
 */
#include "content/scenery/scenery.h"

#include <algorithm>

#include "platform/graphics/camera.h"
#include "platform/graphics/particle_emitter.h"
#include "platform/graphics/renderers.h"
#include "platform/scene/scene_object.h"

namespace lanternfall {
namespace {

// Anything lower is drawn as ground: it takes the ground's shadows and casts none.
constexpr float kLowProp = 0.42f;
// Props store their colours divided by this, so that lamps can brighten them.
constexpr float kPropRange = 2;

// Goes along with each facet of a prop, so that all of them enter the chunks under the same point.
Vector3 OriginOf(const Matrix4& placement) { return placement.TransformPoint({}); }

// `m[5]` is the vertical scale of an upright placement: a prop 0.5 high is low at scale 0.8 (0.40)
// but not at 1. One with a light is never low, because `CastLight` collects lamps only from the
// instances.
bool IsLow(const Prop& prop, const Matrix4& placement) {
    return prop.Height() * placement.m[5] < kLowProp && !prop.Light;
}

// Works on a copy, since the model's own facets serve all its placements.
Facet Shaded(Facet facet, float shade) {
    for (Color& color : facet.Colors) color = color.Shaded(shade);
    return facet;
}

// Only the position follows the placement; radius and halo keep the prop's values at any scale.
void AddLamp(LightMap& lightMap, const Prop& prop, const Matrix4& placement) {
    if (!prop.Light) return;
    Prop::Lamp lamp = *prop.Light;
    lamp.At = placement.TransformPoint(lamp.At);
    lightMap.AddLamp(lamp);
}

/// A soft glow around each flame. It stands in front of its lamp, which would otherwise cut it in half.
void CreateHalos(const std::vector<Prop::Lamp>& lamps, Vector3 view, SceneObject& parent) {
    constexpr int kSides = 10;
    // The share of the radius and the brightness of each ring.
    constexpr Vector2 kRings[] = {{0, 0.5f}, {0.42f, 0.16f}, {1, 0}};
    // The rings are turned to this one view when the mesh is built and do not follow a camera that
    // turns later.
    const Quaternion facing = Quaternion::LookRotation(view);
    MeshBuilder halos;
    for (const Prop::Lamp& lamp : lamps) {
        // A corner of a ring, in steps of 36 degrees about the view axis and drawn 0.6 of the
        // halo's radius towards the viewer. Side 10 comes out at side 0 again, which closes the
        // ring.
        const auto at = [&](int side, Vector2 ring) {
            return lamp.At + facing * (Quaternion::Euler({0, 0, 360.0f * side / kSides}) *
                                       Vector3{ring.x * lamp.Halo, 0, -0.6f * lamp.Halo});
        };
        // Steps 0 to 9 fill the core and 10 to 19 the ring around it: step 13 joins ring 1 to ring
        // 2 at 468 degrees, the same direction as side 3.
        for (int i = 0; i < 2 * kSides && lamp.Halo > 0; ++i) {
            const Vector2 inner = kRings[i / kSides];
            const Vector2 outer = kRings[i / kSides + 1];
            const Color bright = lamp.Tint.Shaded(inner.y);
            const Color dim = lamp.Tint.Shaded(outer.y);
            halos.Facets.push_back({{at(i, inner), at(i + 1, outer), at(i, outer)}, {bright, dim, dim}});
            // In the core both inner corners coincide, so the second triangle would have no area.
            if (inner.x > 0)
                halos.Facets.push_back(
                    {{at(i, inner), at(i + 1, inner), at(i + 1, outer)}, {bright, bright, dim}});
        }
    }
    if (halos.Facets.empty()) return;
    const Surface glow{.Blend = BlendMode::Additive,
                       .Depth = DepthMode::TestOnly,
                       .Lit = false,
                       .Fogged = false,
                       .TwoSided = true};
    CreateMeshObject("Halos", halos.Build(), &parent).Get<MeshRenderer>()->Material =
        std::make_shared<Material>(glow);
}

// The spine takes the floor's own height at every point, so a stage's path is level.
Floor ReadStageFloor(const DataNode& data, const Landscape& landscape) {
    data.AllowOnly({"at", "radius", "size", "turn", "outline", "line", "width", "y", "floor", "edge"});
    Floor floor{.Outline = ReadOutline(data),
                .Height = data["y"].FloatIn(-50, 50, 0),
                .Width = data["width"].FloatIn(0, 120, 0)};
    for (const DataNode& point : data["line"].Items())
        floor.Spine.push_back(AtHeight(ReadMapPoint(point), floor.Height));
    landscape.Style(floor, data);
    return floor;
}

}  // namespace

// `terrain_` is declared before `lightMap_` and so is ready when its extent is asked for. Terrain,
// paving, placed props, edging and scatter then follow in a fixed order, and those that draw
// random numbers share `random_`.
Scenery::Scenery(const Landscape& landscape)
    : landscape_(landscape), terrain_(landscape), lightMap_(terrain_.Extent(), *landscape.Setting) {
    terrain_.ForEachFacet([this](const Facet& facet) { AddGround(facet); });
    for (const Floor& floor : landscape.Floors.Floors()) {
        if (floor.Style && floor.Style->Paved) Pave(floor);
    }
    for (const PlacedProp& prop : landscape.Props) {
        // Separate props are not merged here, but `CastLight` still sees them in
        // `landscape_.Props`.
        if (!prop.Separate) Add(*prop.Model, PlacementOf(prop));
    }
    for (const Border& border : landscape.Floors.Borders()) {
        const Floor& floor = landscape.Floors.Floors()[border.Floor];
        // Passing the floor makes the edging stand at that floor's height; the free lines below
        // use `HeightAt` instead.
        if (floor.Edge) AddEdging(Shifted(border.Points, floor.Edge->Offset), *floor.Edge, &floor);
    }
    for (const EdgeLine& line : landscape.Lines) AddEdging(line.Points, *line.Style, nullptr);
    // A seed of its own for each rule, from 101 on, keeps two rules from choosing the same points.
    int seed = 100;
    for (const ScatterRule& rule : landscape.Setting->Scatter) Scatter(rule, ++seed);
}

// Floors take precedence over the terrain beneath them. Where there is neither, the height is that
// of a default `Spot`.
float Scenery::HeightAt(Vector2 point) const {
    if (const Floor* floor = landscape_.Floors.FloorAt(point)) return floor->HeightNear(point);
    return terrain_.At(point).value_or(Terrain::Spot{}).Height;
}

Matrix4 Scenery::PlacementOf(const PlacedProp& prop) const {
    return Matrix4::Compose(PositionOf(prop), Quaternion::FromYaw(prop.Yaw), Vector3::One() * prop.Scale);
}

// Has the same position, yaw and scale as `PlacementOf`, so limbs hung on the anchor meet a body
// that was merged into the scenery.
SceneObject& Scenery::CreateAnchor(const PlacedProp& prop, SceneObject* parent) const {
    SceneObject& anchor = SceneObject::Create(prop.Model->Name, parent);
    anchor.GetTransform().SetPosition(PositionOf(prop));
    anchor.GetTransform().SetRotation(Quaternion::FromYaw(prop.Yaw));
    anchor.GetTransform().SetLocalScale(Vector3::One() * prop.Scale);
    return anchor;
}

// Half the y of the cross product is the facet's signed area on the map: edges (0, 0, 2) and (2,
// 0, 0) give 2. Facets that look down come out negative and are left out, so a closed shape is not
// counted twice. A facet counts whole or not at all, by the height of its centre.
float Scenery::HidingArea(const PlacedProp& prop) const {
    const Matrix4 placement = PlacementOf(prop);
    float area = 0;
    for (const Facet& local : prop.Model->Body.Facets) {
        const Facet facet = local.Placed(placement);
        const float fromAbove =
            Cross(facet.Points[1] - facet.Points[0], facet.Points[2] - facet.Points[0]).y / 2;
        if (fromAbove > 0 && facet.Centre().y > landscape_.Floors.Headroom(OnMap(facet.Centre())))
            area += fromAbove;
    }
    return area;
}

// A tall prop is kept by pointer until `Build`, so it must live that long. A low one is copied
// into the ground straight away.
void Scenery::Add(const Prop& prop, const Matrix4& placement, float shade) {
    if (!IsLow(prop, placement)) return instances_.push_back({&prop, placement, shade});
    for (const Facet& facet : prop.Body.Facets)
        ground_.Add(Shaded(facet.Placed(placement), shade), OriginOf(placement));
}

// The matrix maps x to half the way between the points and leaves y alone. From (0, 0, 0) to (4,
// 1, 0), half is (2, 0.5, 0) and the middle the same, so x = -1 lands on the first point and x = 1
// on the second. The points must differ in x or z, or the cross product has no direction.
void Scenery::AddSpan(const Prop& prop, Vector3 from, Vector3 to) {
    const Vector3 half = (to - from) / 2;
    const Vector3 across = Cross(half, Vector3::Up()).Normalized();
    const Vector3 middle = from + half;
    Add(prop,
        {{half.x, half.y, half.z, 0, 0, 1, 0, 0, across.x, 0, across.z, 0, middle.x, middle.y, middle.z, 1}},
        random_.Range(0.93f, 1.07f));
}

// The paving's tiles come through here as well as the terrain, so the light map knows both.
void Scenery::AddGround(const Facet& facet) {
    lightMap_.AddGround(facet);
    // Mist takes no shadows.
    if (facet.Glow > LightMap::kSelfLit) return props_.Add(Shaded(facet, 1 / kPropRange), facet.Points[0]);
    ground_.Add(lightMap_.Unshadowed(facet), facet.Points[0]);
}

// Has to finish before any facet is lit, because a prop may be shaded by another that comes later
// in the list.
void Scenery::CastLight() {
    for (const Facet& facet : landscape_.Casters) lightMap_.AddCaster(facet);
    for (const Prop::Lamp& lamp : landscape_.Lamps) lightMap_.AddLamp(lamp);
    for (const Instance& instance : instances_) {
        for (const Facet& facet : instance.Model->Body.Facets)
            lightMap_.AddCaster(facet.Placed(instance.Placement));
        AddLamp(lightMap_, *instance.Model, instance.Placement);
    }
    // Goes through the placed props and not the instances, so that separate breakables get their
    // contact too. A radius of 0.5 at scale 1 gives 1.1.
    for (const PlacedProp& prop : landscape_.Props) {
        if (prop.Model->Kind == Prop::Role::Breakable)
            lightMap_.AddContact(prop.At, prop.Model->Radius() * prop.Scale * 2.2f);
    }
}

// A second call would add every caster and lamp again.
SceneObject& Scenery::Build(Vector3 view) {
    CastLight();
    for (const Instance& instance : instances_) {
        const Vector3 origin = OriginOf(instance.Placement);
        // The lamps in reach are chosen once for the whole prop and not for each facet.
        const std::vector<Prop::Lamp> lamps = lightMap_.LampsNear(origin, instance.Model->Radius());
        for (const Facet& local : instance.Model->Body.Facets) {
            // Halved here and doubled by the tint below: a shade of 1 is stored as 0.5, which
            // leaves room for lamps to make it up to twice as bright.
            Facet facet = Shaded(local.Placed(instance.Placement), instance.Shade / kPropRange);
            lightMap_.Light(facet, lamps);
            props_.Add(facet, origin);
        }
    }
    const Surface lit{.Tint = Color::White().Shaded(LightMap::kRange), .MainTexture = lightMap_.Paint()};
    SceneObject& root = SceneObject::Create("Scenery");
    props_.CreateObjects("Props", {.Tint = Color::White().Shaded(kPropRange)}, nullptr, root);
    ground_.CreateObjects("Terrain", lit, &lightMap_, root);
    CreateHalos(lightMap_.Lamps(), view, root);
    return root;
}

// The floors are read into a list of their own, because `landscape.Style` is needed for each
// before `Ground` takes them all.
Landscape ReadStage(const DataNode& stage, const PropSources& sources) {
    stage.AllowOnly({"place", "look", "radius", "floors", "lands", "lines", "props"});
    Landscape landscape(stage, sources);
    landscape.StageRadius = stage["radius"] ? stage["radius"].FloatIn(2, 80) : 24;
    std::vector<Floor> floors;
    for (const DataNode& floor : stage["floors"].Items()) floors.push_back(ReadStageFloor(floor, landscape));
    if (floors.empty()) stage["floors"].Fail("at least one floor");
    landscape.Floors = Ground(std::move(floors));
    return landscape;
}

// The scenery itself lives only for this call; what remains is the tree under the root.
SceneObject& BuildStage(const Landscape& landscape, Camera* camera) {
    Scenery scenery(landscape);
    SceneObject& root = scenery.Build(camera ? camera->GetTransform().Forward() : Vector3::Forward());
    for (const PlacedProp& prop : landscape.Props) {
        // The bodies are in the merged meshes already, so only props with moving pieces need an
        // object.
        if (prop.Model->Limbs.empty() && prop.Model->Ornaments.empty()) continue;
        SceneObject& anchor = scenery.CreateAnchor(prop, &root);
        CreateLimbs(*prop.Model, anchor);
        CreateOrnaments(*prop.Model, anchor);
    }
    AddWeather(*landscape.Setting, root);
    if (camera) landscape.Setting->ApplySky(*camera);
    return root;
}

// Emission starts half a lifetime upwind, so that the drift passes the centre midway: a wind of
// (2, 0, 0) moves the offset to x = -5, which is covered in 2.5 seconds. Speeds spread around the
// wind's own, from 0.7 to 1.3 of it.
void AddWeather(const Place& place, SceneObject& centre) {
    if (!place.Drift) return;
    constexpr float kLife = 5;
    const Weather& weather = *place.Drift;
    const BlendMode blend = weather.Glows ? BlendMode::Additive : BlendMode::Alpha;
    centre.Add<ParticleEmitter>().Settings = std::make_shared<ParticleSettings>(ParticleSettings{
        .Material = std::make_shared<Material>(Surface{
            .Blend = blend, .Depth = DepthMode::TestOnly, .Lit = false, .Fogged = false, .TwoSided = true}),
        .Faces = ParticleSettings::Facing::Tumble,
        .Rate = weather.Rate,
        .Duration = -1,
        .Offset = Vector3{0, 2.5f, 4} - weather.Wind * (kLife / 2),
        .Area = {30, 3, 24},
        .Direction = weather.Wind.Normalized(),
        .Spread = {0, 25},
        .Speed = {weather.Wind.Length() * 0.7f, weather.Wind.Length() * 1.3f},
        .Life = {kLife * 0.7f, kLife},
        .Size = {weather.Size * 0.7f, weather.Size * 1.2f},
        .Stretch = 1.4f,
        .Spin = {60, 220},
        .StartColor = weather.Tint,
        .EndColor = weather.Tint.WithAlpha(0.3f),
    });
}

}  // namespace lanternfall
