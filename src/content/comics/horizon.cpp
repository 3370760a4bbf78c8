/*
 * Turns a light's settings and an optional peak into one mesh of coloured triangles around the
 * stage. Directions are given as bearing and height in degrees and scaled by a distance, and
 * nearer things hide farther ones: the ridges and the disc stand inside the stars, and the stars
 * inside the sky. The ridges, the mountain and the stars draw in turn from one random source with
 * a fixed seed, so equal settings give an equal horizon, and a change in the order of these calls
 * would reshape it.
 */
#include "content/comics/horizon.h"

#include "content/scenery/prop.h"
#include "platform/graphics/renderers.h"
#include "platform/random.h"
#include "platform/scene/scene_object.h"

namespace lanternfall {
namespace {

constexpr float kSkyRadius = 200;

// A unit vector: height 0 is level and 90 straight up. The pitch is negated because a positive one
// tips forward downwards.
Vector3 Towards(float bearing, float height) {
    return Quaternion::Euler({-height, bearing, 0}) * Vector3::Forward();
}

/// Joins two rings of points, each of one colour.
template <class Ring>
void AddBand(MeshBuilder& mesh, int sides, Ring point, int ring, Color below, Color above) {
    for (int i = 0; i < sides; ++i) {
        // The remainder joins the last side to the first and so closes the ring.
        const Vector3 a = point(ring, i), b = point(ring, (i + 1) % sides);
        const Vector3 c = point(ring + 1, (i + 1) % sides), d = point(ring + 1, i);
        mesh.Facets.push_back({{a, b, c}, {below, below, above}});
        mesh.Facets.push_back({{a, c, d}, {below, above, above}});
    }
}

// Up to the horizon the sky has the fog's colour, which hides the edge of the stage.
void AddSky(MeshBuilder& mesh, Color fog, Color glow, Color zenith) {
    constexpr int kSides = 24;
    constexpr float kHeights[] = {-90, -30, 0, 7, 26, 55, 90};
    // One colour for each height above, so both lists must keep the same length. Between 7 and 26
    // degrees the glow passes into the zenith's colour.
    const Color colors[] = {fog, fog, fog, glow, zenith, zenith.Shaded(0.8f), zenith.Shaded(0.7f)};
    const auto point = [&](int ring, int i) {
        return Towards(360.0f * i / kSides, kHeights[ring]) * kSkyRadius;
    };
    for (int ring = 0; ring + 1 < std::ssize(kHeights); ++ring)
        AddBand(mesh, kSides, point, ring, colors[ring], colors[ring + 1]);
}

// A fan of sides - 2 triangles, whose `degrees` is the radius as seen from the centre. Each rim
// point is forward tipped by that angle, rolled around the axis and then turned to face
// `direction`. At 0.9 of the sky's radius, 180, it lies in front of the sky.
void AddDisc(MeshBuilder& mesh, Vector3 direction, float degrees, int sides, Color color) {
    const Quaternion facing = Quaternion::LookRotation(direction);
    const auto rim = [&](int i) {
        return facing * Quaternion::Euler({0, 0, 360.0f * i / sides}) * Towards(0, degrees) *
               (kSkyRadius * 0.9f);
    };
    for (int i = 1; i + 1 < sides; ++i) mesh.Triangle(rim(0), rim(i), rim(i + 1), color);
}

void AddStars(MeshBuilder& mesh, int count, RandomSource& random) {
    for (int i = 0; i < count; ++i) {
        const float bearing = random.Range(0.0f, 360.0f);
        const Vector3 direction = Towards(bearing, random.Range(7.0f, 55.0f));
        AddDisc(mesh, direction, random.Range(0.05f, 0.12f), 4, Color::FromHex(0xdcdcf0));
    }
}

/// A ring of folded hills, each with a pale and a dark face, that rise out of the fog.
void AddRidge(MeshBuilder& mesh, float distance, float height, Color fog, Color crest, RandomSource& random) {
    // Steps are below 19 degrees or so, while even the smallest hill reaches 22 * 0.5 = 11 to each
    // side, so the feet of neighbours overlap and leave no gap.
    for (float bearing = 0; bearing < 360; bearing += random.Range(9.0f, 19.0f)) {
        const float away = distance + random.Range(-8.0f, 8.0f);
        const float size = random.Range(0.5f, 1.0f);
        // One degree below level, so that the foot sinks under the horizon.
        const auto foot = [&](float aside) { return Towards(bearing + aside * size, -1) * away; };
        const Vector3 top = Towards(bearing, height * size) * away;
        const Vector3 fold = foot(random.Range(-2.0f, 7.0f));
        mesh.Facets.push_back({{foot(-22), top, fold}, {fog, crest, fog}});
        mesh.Facets.push_back({{fold, top, foot(22)}, {fog, crest.Shaded(0.86f), fog}});
    }
}

void AddMountain(MeshBuilder& mesh, Vector3 peak, Color fog, Color rock, Color snow, RandomSource& random) {
    constexpr int kSides = 14;
    // Radius and height, as shares of the peak's height.
    constexpr Vector2 kRings[] = {{1.7f, -0.05f}, {0.85f, 0.33f}, {0.37f, 0.68f}, {0.07f, 1}};
    std::array<float, kSides> folds;
    // Odd sides bulge out and down, even ones draw in and up, which folds the slope into ribs.
    // With a fold of 1 the third ring goes from {0.37, 0.68} to {0.42, 0.61}. kSides must be even,
    // or two like sides would meet where the ring closes.
    for (int i = 0; i < kSides; ++i) folds[i] = random.Range(0.3f, 1.0f) * (i % 2 ? 1 : -1);
    const auto point = [&](int ring, int i) {
        const Vector2 share = kRings[ring] + Vector2{0.05f, -0.07f} * (ring == 3 ? 0 : folds[i]);
        return Vector3{peak.x, share.y * peak.y, peak.z} + Towards(360.0f * i / kSides, 0) * (share.x * peak.y);
    };
    // Kept apart from `mesh` until the end, so that the shading below touches the mountain alone.
    MeshBuilder mountain;
    AddBand(mountain, kSides, point, 0, fog, Lerp(fog, rock, 0.8f));
    AddBand(mountain, kSides, point, 1, Lerp(fog, rock, 0.8f), rock);
    // Starts with snow where the band below ends in rock, which gives a sharp snow line.
    AddBand(mountain, kSides, point, 2, snow.Shaded(0.9f), snow);
    for (Facet& facet : mountain.Facets) {
        for (int i = 0; i < 3; ++i) {
            // The foot keeps the exact fog colour, or its edge would show. Other corners are
            // shaded by the facet's normal, from 1.12 at x = -1 to 0.72 at x = 1.
            if (facet.Colors[i] != fog)
                facet.Colors[i] = facet.Colors[i].Shaded(0.92f - 0.2f * facet.Normal().x);
        }
    }
    mesh.Append(mountain);
}

}  // namespace

// Each star is two triangles of the horizon's one mesh.
Horizon ReadHorizon(const DataNode& light, const DataNode& peak) {
    Horizon horizon{.Zenith = light["zenith"].Rgba(),
                    .Hills = light["hills"].Rgba(),
                    .Stars = light["stars"] ? light["stars"].IntIn(0, 2000) : 0};
    if (light["glow"]) horizon.Glow = light["glow"].Rgba();
    if (const DataNode disc = light["disc"]) {
        if (disc.Items().size() != 4) disc.Fail("[bearing, height, radius, colour]");
        horizon.Sun = {disc.At(0).FloatIn(-360, 360), disc.At(1).FloatIn(-90, 90), disc.At(2).FloatIn(0.5f, 20),
                       disc.At(3).Rgba()};
    }
    if (peak) horizon.Peak = peak.Vec3In(-1000, 1000);
    return horizon;
}

void CreateHorizon(const Horizon& horizon, Color fog, SceneObject& parent) {
    const Color glow = horizon.Glow.value_or(fog);
    RandomSource random(7);
    MeshBuilder mesh;
    AddSky(mesh, fog, glow, horizon.Zenith);
    AddRidge(mesh, 155, 8, fog, Lerp(fog, horizon.Hills, 0.55f), random);
    AddRidge(mesh, 130, 5, fog, Lerp(fog, horizon.Hills, 0.9f), random);
    if (horizon.Peak)
        AddMountain(mesh, *horizon.Peak, fog, horizon.Hills, Lerp(glow, Color::White(), 0.5f), random);
    // Last to draw random numbers, so the count of stars changes neither the ridges nor the
    // mountain.
    AddStars(mesh, horizon.Stars, random);
    if (const std::optional<Horizon::Disc>& disc = horizon.Sun) {
        const Vector3 direction = Towards(disc->Bearing, disc->Height);
        MeshBuilder face;
        AddDisc(face, direction, disc->Radius, 20, disc->Tint);
        // In front of the stars.
        mesh.Append(face, Matrix4::Compose(direction * -4, {}));
    }
    // Unlit and without fog, the colours appear just as they were mixed above. Two-sided, because
    // the sky is seen from within and the facets' winding then does not matter.
    CreateMeshObject("Horizon", mesh.Build(), &parent).Get<MeshRenderer>()->Material =
        std::make_shared<Material>(Surface{.Lit = false, .Fogged = false, .TwoSided = true});
}

}  // namespace lanternfall
