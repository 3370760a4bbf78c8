/*
 * Cuts a prop into ten pieces, five sectors around its centre in a lower and an upper layer, and
 * animates them as a burst. Each piece is a joint of a skinned mesh, and `FlightOf` supplies both
 * the rest pose and the keys of the clip, so the two agree at time 0.
 */
#include "content/levels/shards.h"

#include "content/shapes/noise.h"
#include "platform/animation/animation.h"
#include "platform/graphics/renderers.h"
#include "platform/scene/scene_object.h"

namespace lanternfall {
namespace {

constexpr int kSectors = 5;
constexpr int kShards = 2 * kSectors;
constexpr float kSeconds = 0.8f;
constexpr int kKeys = 8;
constexpr float kGravity = 16;

// The added 1 keeps the value positive, so the cast rounds down. A facet due east gives (0.25 + 1)
// * 5 = 6.25, hence sector 1, or shard 6 in the upper half.
int ShardOf(const Facet& facet, const Bounds& extent) {
    const Vector3 away = facet.Centre() - extent.Center;
    const int sector = static_cast<int>((std::atan2(away.x, away.z) / (2 * kPi) + 1) * kSectors) % kSectors;
    return away.y > 0 ? kSectors + sector : sector;
}

Vector3 Outward(int shard) { return Quaternion::FromYaw((shard + 0.5f) * 360 / kSectors) * Vector3::Forward(); }

Vector3 PivotOf(int shard, const Bounds& extent) {
    return extent.Center +
           Scale(Outward(shard) + Vector3{0, shard < kSectors ? -0.6f : 0.6f, 0}, extent.Size * 0.4f);
}

// At time 0 this is just the pivot, at full size and unturned. The height limit is left out then,
// or low pieces would not fit together at rest. Pieces keep their size until 0.48 s and shrink to
// nothing at 0.8 s.
JointPose FlightOf(int shard, const Bounds& extent, float time) {
    const Vector3 velocity =
        Outward(shard) * (1.7f + Jitter(shard, 1) * 0.6f) + Vector3{0, shard < kSectors ? 2.2f : 4.2f, 0};
    Vector3 at = PivotOf(shard, extent) + velocity * time - Vector3{0, kGravity / 2 * time * time, 0};
    if (time > 0) at.y = std::max(at.y, 0.08f);
    const Quaternion tumble =
        Quaternion::AngleAxis(time * (420 + Jitter(shard, 2) * 200), Cross(Vector3::Up(), Outward(shard)));
    return {at, Clamp01((1 - time / kSeconds) * 2.5f), tumble};
}

}  // namespace

Ref<const AnimationClip> AddShards(const Prop& prop, SceneObject& object) {
    MeshBuilder shards;
    for (Facet facet : prop.Body.Facets) {
        facet.Joint = ShardOf(facet, prop.Extent);
        // Points are stored relative to the pivot; the rest pose adds it back, and the piece
        // tumbles around it.
        for (Vector3& point : facet.Points) point -= PivotOf(facet.Joint, prop.Extent);
        shards.Facets.push_back(facet);
    }
    auto skeleton = std::make_shared<Skeleton>();
    for (int shard = 0; shard < kShards; ++shard)
        skeleton->Joints.push_back({.Rest = FlightOf(shard, prop.Extent, 0)});
    auto& renderer = object.CreateChild("Shards").Add<SkinnedMeshRenderer>();
    renderer.Mesh = shards.BuildSkinned();
    renderer.Material = std::make_shared<Material>(Surface{.TwoSided = true});
    renderer.VisibilityBounds = {{0, 0.7f, 0}, {3, 2, 3}};
    renderer.SetSkeleton(skeleton);

    auto clip = std::make_shared<AnimationClip>();
    clip->Name = "break";
    // Both ends are included, which makes nine poses 0.1 s apart.
    for (int key = 0; key <= kKeys; ++key) {
        std::array<JointPose, kShards> pose;
        for (int shard = 0; shard < kShards; ++shard)
            pose[shard] = FlightOf(shard, prop.Extent, kSeconds * key / kKeys);
        clip->AddPose(kSeconds * key / kKeys, pose);
    }
    clip->Length = kSeconds;
    object.Add<Animation>().AddClip(clip);
    return clip;
}

}  // namespace lanternfall
