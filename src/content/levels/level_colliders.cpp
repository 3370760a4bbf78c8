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

/// How far a level stretch must go on past the spine's point to fill the outside of the corner there.
float MitreAt(const Floor& path, std::size_t i) {
    if (i == 0 || i + 1 == path.Spine.size()) return 0;
    const float turn =
        Angle((path.Spine[i] - path.Spine[i - 1]).Flat(), (path.Spine[i + 1] - path.Spine[i]).Flat());
    return path.Width / 2 * std::tan(turn / 2 * kDegreesToRadians) + 0.02f;
}

void AddPath(SceneObject& parent, const Floor& path) {
    const float width = path.Width + 2 * kOverhang;
    for (std::size_t i = 1; i < path.Spine.size(); ++i) {
        const Vector3 from = path.Spine[i - 1];
        const Vector3 to = path.Spine[i];
        const Vector2 along = OnMap(to - from).Normalized();
        if (from.y == to.y) {
            const Vector2 start = OnMap(from) - along * MitreAt(path, i - 1);
            const Vector2 end = OnMap(to) + along * MitreAt(path, i);
            AddSlab(parent, {(start + end) / 2, {width, Distance(start, end)}, YawOf(along)}, from.y);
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
