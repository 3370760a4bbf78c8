/*
 * Makes the streaks that the player's blade leaves, as meshes computed from the moves themselves.
 * `ReadTrails` picks the moves that describe a trail, `BladePath` follows the right hand through
 * the given stretch of time, and `CrescentMesh` spans a ribbon over that path. `MakeTrails` does
 * this once and keeps the meshes in a template, whose function adds an object for each trail and,
 * where asked for, a ring of dust. Paths, meshes and offsets share one origin: the place of the
 * body when the blow lands, raised by `kRigOffset`.
 */
#include "content/cast/trails.h"

#include "content/shapes/noise.h"
#include "platform/animation/animation.h"

namespace lanternfall {
namespace {

/// The game shows a trail this far above the feet.
constexpr Vector3 kRigOffset{0, 0.15f, 0};
constexpr float kBladeLength = 1.35f;
// The number of steps along a path, so it has one stroke more than this.
constexpr int kPathSamples = 64;

constexpr Color kEdge = Color::FromHex(0xd6452f);
constexpr Color kCore = Color::FromHex(0xfffaf0);
constexpr Color kWake = Color::FromHex(0xf2b04a);
constexpr Color kDust = Color::FromHex(0xf3e9d2);

// The blade at one moment of the swing.
struct Stroke {
    Vector3 Hilt;
    Vector3 Tip;
    /// The flat of the blade faces this way.
    Vector3 Flat;
    /// The share of the tip's way that lies behind.
    float Progress = 0;
};

struct Trail {
    std::string Name;
    Ref<const class Mesh> Mesh;
    std::optional<float> Dust;
};

/// Relative to where the body is when the blow lands, for that is when the game places the trail.
std::vector<Stroke> BladePath(const Move& move, const TrailShape& trail) {
    // A move that names no hit is measured from where it begins.
    const float landed = move.TravelAt(move.HitTime().value_or(0));
    std::vector<Stroke> path;
    for (int i = 0; i <= kPathSamples; ++i) {
        const float time = Lerp(trail.From, trail.To, static_cast<float>(i) / kPathSamples);
        const JointPose hand = move.JointsAt(time)[Joint::kHandR];
        // The joints are relative to the sliding body, so its travel is added back. If it has slid
        // 0.1 m now and 0.3 m at the hit, this stroke lies 0.2 m behind the origin.
        const Vector3 hilt = hand.Position + Vector3{0, 0, move.TravelAt(time) - landed} - kRigOffset;
        const Vector3 tip = hilt + hand.Rotation * Vector3{0, kBladeLength, 0};
        // Adds up the tip's way in metres; dividing by the total below turns it into a share from
        // 0 to 1. Shape and colour thus depend on distance, so a pause in the swing does not
        // stretch them.
        const float way = path.empty() ? 0 : path.back().Progress + Distance(tip, path.back().Tip);
        path.push_back({hilt, tip, hand.Rotation * Vector3::Right(), way});
    }
    const float whole = path.back().Progress;
    for (Stroke& stroke : path) stroke.Progress = Clamp01(stroke.Progress / whole);
    return path;
}

using Section = std::vector<std::pair<Vector3, Color>>;

/// Joins cross-sections of equal size with strips of quads.
void AddRibbon(Mesh& mesh, const std::vector<Section>& sections) {
    // Every section must have this many points, because the indices below find the row before by
    // stepping back that far.
    const auto width = static_cast<std::uint32_t>(sections.front().size());
    for (const Section& section : sections) {
        for (std::uint32_t i = 0; i < width; ++i) {
            // Counted from what the mesh already holds, so a second ribbon can be added to the
            // same mesh.
            const auto corner = static_cast<std::uint32_t>(mesh.Positions.size());
            mesh.Positions.push_back(section[i].first);
            mesh.Colors.push_back(section[i].second);
            // A quad needs a neighbour on the left and a row before. With a width of 6, corner 7
            // gives the triangles 7, 6, 1 and 6, 0, 1.
            if (i == 0 || &section == &sections.front()) continue;
            mesh.Indices.insert(mesh.Indices.end(), {corner, corner - 1, corner - width, corner - 1,
                                                     corner - width - 1, corner - width});
        }
    }
}

/// A brush stroke: a crescent in the plane of the swing, and a narrow band across it along the tip's way,
/// without which a thrust, or a cut seen edge-on, would show nothing.
Ref<Mesh> CrescentMesh(const std::vector<Stroke>& path) {
    std::vector<Section> crescent;
    std::vector<Section> band;
    for (const Stroke& stroke : path) {
        // Zero at both ends and widest about two thirds of the way, so the stroke swells towards
        // its end. The lower limit catches a sine that rounding takes just below 0.
        const float width = std::max(0.0f, std::sin(std::pow(stroke.Progress, 1.7f) * kPi));
        // Fades in over the first 40 percent of the way.
        const float alpha = Clamp01(stroke.Progress * 2.5f);
        // A share of the way from tip to hilt, narrowed by the width, so at both ends of the
        // stroke the whole section closes on the tip.
        const auto inward = [&](float share) { return Lerp(stroke.Tip, stroke.Hilt, share * width); };
        // From the inside out. Colours blend between neighbouring points, so the two close pairs,
        // 0.3 with 0.26 and 0.06 with 0.05, make hard steps, and the wide gap before them a soft
        // fade.
        crescent.push_back({{inward(0.75f), kWake.WithAlpha(0)},
                            {inward(0.3f), kWake.WithAlpha(alpha * 0.45f)},
                            {inward(0.26f), kCore.WithAlpha(alpha * 0.85f)},
                            {inward(0.06f), kCore.WithAlpha(alpha)},
                            {inward(0.05f), kEdge.WithAlpha(alpha)},
                            {stroke.Tip, kEdge.WithAlpha(alpha)}});
        // At right angles to the plane that the crescent lies in, which gives the stroke some body
        // from the side.
        const Vector3 aside = stroke.Flat * (0.14f * width);
        band.push_back({{inward(0.1f) - aside, kWake.WithAlpha(0)},
                        {inward(0.1f), kCore.WithAlpha(alpha)},
                        {inward(0.1f) + aside, kWake.WithAlpha(0)}});
    }
    auto mesh = std::make_shared<Mesh>();
    // Triangles are drawn in the order of their indices, so the crescent blends over the band.
    AddRibbon(*mesh, band);
    AddRibbon(*mesh, crescent);
    mesh->RecalculateBounds();
    return mesh;
}

/// A ragged, shallow crown of radius 1.
Ref<Mesh> DustMesh() {
    constexpr int kPoints = 28;
    std::vector<Section> ring;
    // Runs one point past the last, back to the first, to close the ring. The count must be even
    // and the jitter wraps round, so that both ends have the same spike.
    for (int i = 0; i <= kPoints; ++i) {
        const Vector3 out = Quaternion::FromYaw(360.0f * static_cast<float>(i) / kPoints) * Vector3::Forward();
        // Long and short points take turns, and the long ones vary. The height grows with the
        // length: a short point rises 0.04, one of 1.1 rises 0.15.
        const float spike = i % 2 == 0 ? 1.1f + 0.15f * Jitter(i % kPoints, 0) : 0.88f;
        ring.push_back({{out * 0.5f, kDust.WithAlpha(0)},
                        {out * 0.8f, kDust.WithAlpha(0.6f)},
                        {out * spike + Vector3{0, (spike - 0.8f) * 0.5f, 0}, kDust.WithAlpha(0.8f)}});
    }
    auto mesh = std::make_shared<Mesh>();
    AddRibbon(*mesh, ring);
    mesh->RecalculateBounds();
    return mesh;
}

Ref<AnimationClip> DustClip() {
    auto clip = std::make_shared<AnimationClip>();
    clip->Name = "Anim_Dust";
    clip->Length = 0.7f;
    ObjectTrack& track = clip->Tracks.emplace_back();
    track.Scale.Add(0, Vector3::One() * 0.4f);
    // Easing out makes the ring burst open and then slow down.
    track.Scale.Add(clip->Length, Vector3::One() * 2.1f, Ease::Out);
    return clip;
}

SceneObject& AddGhost(SceneObject& parent, std::string name, Ref<const Mesh> mesh) {
    SceneObject& ghost = parent.CreateChild(std::move(name));
    MeshRenderer& renderer = ghost.Add<MeshRenderer>();
    renderer.Mesh = std::move(mesh);
    // A material for each object, so a change to one leaves the others as they are. Both sides are
    // drawn, since a ribbon has no back.
    renderer.Material = std::make_shared<Material>(Surface{.Blend = BlendMode::Alpha,
                                                           .Depth = DepthMode::TestOnly,
                                                           .Lit = false,
                                                           .Fogged = false,
                                                           .TwoSided = true});
    return ghost;
}

}  // namespace

std::vector<TrailShape> ReadTrails(const DataNode& moves) {
    std::vector<TrailShape> trails;
    for (const DataNode& move : moves.Members()) {
        // Taken from the move itself: "like" is not followed here, so a move that borrows its keys
        // does not borrow the trail.
        const DataNode trail = move["trail"];
        if (!trail) continue;
        trail.AllowOnly({"name", "from", "to", "dust"});
        const float from = trail["from"].FloatIn(0, 60);
        // The start is the lower limit for the end, so time does not run backwards along the path.
        trails.push_back({trail["name"].Text(), move.Key(), from, trail["to"].FloatIn(from, 60)});
        if (trail["dust"]) trails.back().Dust = trail["dust"].FloatIn(0, 10);
    }
    return trails;
}

Ref<Template> MakeTrails(const Character& player, const DataNode& moves) {
    std::vector<Trail> trails;
    for (const TrailShape& shape : ReadTrails(moves)) {
        trails.push_back(
            {shape.Name, CrescentMesh(BladePath(player.ReadMove("player", shape.Move), shape)), shape.Dust});
    }
    return std::make_shared<Template>(
        "trails_combo01", [trails, dustMesh = DustMesh(), dustClip = DustClip()](SceneObject& rig) {
            for (const Trail& trail : trails) {
                SceneObject& object = AddGhost(rig, trail.Name, trail.Mesh);
                if (!trail.Dust) continue;
                SceneObject& dust = AddGhost(object, "dust", dustMesh);
                // The parent hangs 0.15 above the feet, so going down by half of that puts the
                // dust 0.075 above them.
                dust.GetTransform().SetLocalPosition({0, -kRigOffset.y / 2, *trail.Dust});
                dust.Add<Animation>().AddClip(dustClip);
            }
        });
}

}  // namespace lanternfall
