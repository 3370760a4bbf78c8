#include "content/levels/level_colliders.h"

#include <algorithm>

#include "core/layers.h"
#include "platform/physics/colliders.h"
#include "platform/scene/scene_object.h"

namespace lanternfall {
namespace {

constexpr float kBelow = 1.5f;
constexpr float kAbove = 4;
constexpr float kSlab = 1;
// A thicker wall would stick out into a path that leaves an area at a sharp angle.
constexpr float kWall = 0.25f;
constexpr float kLongestWall = 3;
// The ground goes on under the walls, so that no rounding leaves a gap at their feet.
constexpr float kOverhang = 0.15f;
constexpr float kStrip = 0.5f;
// Level pieces overlap this much where they meet end to end, so that rounding leaves no gap between them.
constexpr float kSeam = 0.02f;
// Feet stand on a slab a little past its edge; what is left of the landing past the mitre line may be
// overshot without a foot ever standing over the ramp beyond.
constexpr float kSpareLanding = Way::kLandingPastMitre - 0.07f;

SceneObject& CreateGround(SceneObject& parent, Vector3 at, float yaw) {
    SceneObject& object = parent.CreateChild("Ground");
    object.Layer = kGroundLayer;
    object.GetTransform().SetPosition(at);
    object.GetTransform().SetRotation(Quaternion::FromYaw(yaw));
    return object;
}

void AddSlab(SceneObject& parent, Patch patch, float top) {
    CreateGround(parent, AtHeight(patch.Centre, top - kSlab / 2), patch.Yaw).Add<BoxCollider>().Size =
        AtHeight(patch.Size, kSlab);
}

/// One box around the whole area would also cover the ramps that lead down from it, so it is laid in strips.
void AddArea(SceneObject& parent, const Floor& floor) {
    const Patch box = Patch::Around(floor.Outline);
    const Vector2 corner = box.Centre - box.Size / 2;
    std::vector<Patch> strips;
    for (float z = corner.y; z < corner.y + box.Size.y; z += kStrip) {
        std::vector<Vector2> points;
        for (const float side : {z + 0.001f, z + kStrip}) {
            const Vector2 west{corner.x - 1, side};
            const Vector2 east{corner.x + box.Size.x + 1, side};
            for (const float share : Crossings(floor.Outline, west, east))
                points.push_back(Lerp(west, east, share));
        }
        std::copy_if(floor.Outline.begin(), floor.Outline.end(), std::back_inserter(points),
                     [&](Vector2 p) { return p.y >= z && p.y <= z + kStrip; });
        if (points.empty()) continue;
        const Patch strip = Patch::Around(points);
        Patch* last = strips.empty() ? nullptr : &strips.back();
        if (last && std::abs(last->Size.x - strip.Size.x) + std::abs(last->Centre.x - strip.Centre.x) < 0.02f) {
            last->Centre.y += strip.Size.y / 2;
            last->Size.y += strip.Size.y;
        } else {
            strips.push_back(strip);
        }
    }
    for (const Patch& strip : strips) AddSlab(parent, strip.Grown(kOverhang), floor.Height);
}

/// Where the ground of a level leg ends at one of its spine points. At a turn the drawn ground passes from
/// one leg to the next along the mitre line, and the ramp beyond starts just past it on the inside of the
/// turn, so the leg's ground must end on that line rather than square across it.
struct LegEnd {
    /// How far past the point the mitre line lies, per metre toward the outside of the turn.
    float Tangent = 0;
    /// +1 when the outside of the turn is on the leg's right.
    float Outside = 1;
    /// The cosine of the turn: how much of a step past the mitre line goes on along the next leg.
    float Onward = 1;
    /// Half the path's width, and how far the ground at this end reaches past the mitre line for no gap.
    float HalfWidth = 0;
    float Seam = 0;

    /// How far past the point the ground must reach to fill a strip between two offsets to the right.
    float Reach(float from, float to) const {
        const float outward = std::max(from * Outside, to * Outside);
        return std::min(outward, HalfWidth) * Tangent + Seam;
    }
    /// The offset to the right where a strip that starts at `from` must end. A strip reaches the mitre line
    /// at its outer side and so overshoots it at its inner side, onto the next leg's landing; that landing
    /// is shortest on the inside of the turn, so strips are narrow there and widen toward the outside.
    float StripEnd(float from, float halfGround) const {
        const float outward = from * Outside;
        if (Tangent < 1e-3f) return halfGround * Outside;
        // The ground under the walls on the inside would reach over the ramp of the other leg at its full
        // length, so it keeps to a strip of its own, which ends where the path's inner side does.
        if (outward < -HalfWidth - 1e-3f) return -HalfWidth * Outside;
        // At a right angle a strip's overshoot runs across the next leg, never toward its ramp.
        if (Onward < 1e-3f) return halfGround * Outside;
        const float widest = (((HalfWidth + outward) * Tangent + kSpareLanding) / Onward - Seam) / Tangent;
        return (outward + widest) * Outside;
    }
};

LegEnd EndOf(const Floor& path, std::size_t point, Vector2 along, std::size_t other) {
    if (point == 0 || point + 1 == path.Spine.size()) return {};
    const Vector2 away = OnMap(path.Spine[other] - path.Spine[point]).Normalized();
    const Vector2 onward = other > point ? away : -away;
    const float cosine = std::clamp(Dot(along, onward), -1.0f, 1.0f);
    return {.Tangent = std::sqrt((1 - cosine) / (1 + cosine)),
            .Outside = Dot(away, RightOf(along)) > 0 ? -1.0f : 1.0f,
            .Onward = std::max(0.0f, cosine),
            .HalfWidth = path.Width / 2,
            .Seam = kSeam};
}

/// A level leg in strips along it, cut where either end needs them.
void AddLevelLeg(SceneObject& parent, const Floor& path, std::size_t i) {
    const Vector2 from = OnMap(path.Spine[i - 1]);
    const Vector2 to = OnMap(path.Spine[i]);
    const Vector2 along = (to - from).Normalized();
    const float half = path.Width / 2 + kOverhang;
    const LegEnd ends[] = {EndOf(path, i - 1, along, i - 2), EndOf(path, i, along, i + 1)};
    std::vector<float> cuts{-half, half};
    for (const LegEnd& end : ends) {
        float cut = -half * end.Outside;
        while (std::abs(cut = end.StripEnd(cut, half)) < half) cuts.push_back(cut);
    }
    std::sort(cuts.begin(), cuts.end());
    for (std::size_t k = 1; k < cuts.size(); ++k) {
        if (cuts[k] - cuts[k - 1] < 1e-3f) continue;
        const float back = ends[0].Reach(cuts[k - 1], cuts[k]);
        const float ahead = ends[1].Reach(cuts[k - 1], cuts[k]);
        const Vector2 start = from - along * back + RightOf(along) * ((cuts[k - 1] + cuts[k]) / 2);
        const Vector2 end = to + along * ahead + RightOf(along) * ((cuts[k - 1] + cuts[k]) / 2);
        AddSlab(parent, {(start + end) / 2, {cuts[k] - cuts[k - 1], Distance(start, end)}, YawOf(along)},
                path.Spine[i].y);
    }
}

void AddPath(SceneObject& parent, const Floor& path) {
    const float width = path.Width + 2 * kOverhang;
    for (std::size_t i = 1; i < path.Spine.size(); ++i) {
        const Vector3 from = path.Spine[i - 1];
        const Vector3 to = path.Spine[i];
        const Vector2 along = OnMap(to - from).Normalized();
        if (from.y == to.y) {
            AddLevelLeg(parent, path, i);
        } else {
            SceneObject& ramp = CreateGround(parent, (from + to) / 2, YawOf(to.y > from.y ? along : -along));
            ramp.Add<RampCollider>().Size = {width, std::abs(to.y - from.y), OnMap(to - from).Length()};
        }
    }
}

void AddWall(SceneObject& parent, Vector2 from, Vector2 to, const Floor& floor) {
    // In short pieces, each at the height of the ramp beside it.
    const int pieces = CeilToInt(Distance(from, to) / kLongestWall);
    const Vector2 piece = (to - from) / static_cast<float>(pieces);
    for (int i = 0; i < pieces; ++i) {
        const Vector2 middle = from + piece * (i + 0.5f);
        const Patch wall{
            middle + RightOf(piece).Normalized() * (kWall / 2), {kWall, piece.Length()}, YawOf(piece)};
        CreateUprightBox("Wall", &parent, wall, floor.HeightNear(middle), false);
    }
}

}  // namespace

BoxCollider& AddUprightBox(SceneObject& object, Patch patch, float floor, bool trigger) {
    object.GetTransform().SetRotation(Quaternion::FromYaw(patch.Yaw));
    auto& box = object.Add<BoxCollider>();
    box.Center =
        object.GetTransform().InverseTransformPoint(AtHeight(patch.Centre, floor + (kAbove - kBelow) / 2));
    box.Size = AtHeight(patch.Size, kAbove + kBelow);
    box.IsTrigger = trigger;
    return box;
}

SceneObject& CreateUprightBox(std::string name, SceneObject* parent, Patch patch, float floor, bool trigger) {
    SceneObject& object = SceneObject::Create(std::move(name), parent);
    object.GetTransform().SetPosition(AtHeight(patch.Centre, floor));
    AddUprightBox(object, patch, floor, trigger);
    return object;
}

void BuildGroundAndWalls(const Ground& ground) {
    SceneObject& root = SceneObject::Create("Colliders");
    for (const Floor& floor : ground.Floors()) {
        if (floor.IsWalkable()) (floor.IsPath() ? AddPath : AddArea)(root, floor);
    }
    for (const Border& border : ground.Borders()) {
        for (std::size_t i = 1; i < border.Points.size(); ++i)
            AddWall(root, border.Points[i - 1], border.Points[i], ground.Floors()[border.Floor]);
    }
}

}  // namespace lanternfall
