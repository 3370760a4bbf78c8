/*
 * Turns the running cameras, renderers and emitters into ordered draws. `Survey` sorts the cameras
 * and, for each, has `Look` cull the renderers into `seen_`, which `AddMeshes` then sorts and
 * appends; `AddParticles` follows, so particles come after all of a camera's meshes. `seen_` holds
 * one camera's findings at a time, while the particle batches last for the whole survey. Without a
 * list only the visibility flags are updated.
 */
#include "platform/graphics/graphics_system.h"

#include <tuple>

namespace lanternfall {
namespace {

/// The six planes of a camera's view, facing inward.
class Frustum {
public:
    explicit Frustum(const Matrix4& viewProjection) {
        const auto& m = viewProjection.m;
        for (int i = 0; i < 6; ++i) {
            const int row = i / 2;
            const float sign = i % 2 ? -1 : 1;
            // Inside the view each clip coordinate lies between -w and w, so each plane is the
            // fourth row plus or minus one of the first three. The normals are left at their own
            // length, since `Touches` needs only the sign.
            planes_[i] = {{m[3] + sign * m[row], m[7] + sign * m[4 + row], m[11] + sign * m[8 + row]},
                          m[15] + sign * m[12 + row]};
        }
    }

    bool Touches(Vector3 center, Vector3 reach) const {
        return std::all_of(planes_.begin(), planes_.end(), [&](const Plane& plane) {
            // Tests the box corner that lies farthest along the normal. A box near an edge of the
            // view may pass though it is outside; one that reaches inside is not dropped.
            return Dot(plane.Normal, center) + Dot(Abs(plane.Normal), reach) + plane.Offset >= 0;
        });
    }

private:
    struct Plane {
        Vector3 Normal;
        float Offset;
    };

    std::array<Plane, 6> planes_;
};

/// Half the size of the axis-aligned box around a transformed one.
Vector3 ReachOf(const Matrix4& world, Vector3 size) {
    const auto& m = world.m;
    return (Abs({m[0], m[1], m[2]}) * size.x + Abs({m[4], m[5], m[6]}) * size.y +
            Abs({m[8], m[9], m[10]}) * size.z) /
           2;
}

// The order of these names is the drawing order, as `AddMeshes` sorts by them first.
enum class Stage { Opaque, Decal, Blended, Overlay };

Stage StageOf(const Surface& surface) {
    if (surface.Depth == DepthMode::Off) return Stage::Overlay;
    if (surface.Depth == DepthMode::Decal) return Stage::Decal;
    return surface.Blend == BlendMode::Opaque ? Stage::Opaque : Stage::Blended;
}

bool Sees(const Camera& camera, const Component& component) {
    return camera.CullingMask & MaskOf(component.Object().Layer);
}

}  // namespace

void GraphicsSystem::Survey(DrawList* list) {
    // Cleared once before all cameras, so that a renderer seen by any one of them ends up visible.
    for (MeshRenderer* renderer : Renderers.Items()) renderer->visible_ = false;
    byDepth_.assign(Cameras.Items().begin(), Cameras.Items().end());
    std::sort(byDepth_.begin(), byDepth_.end(), [](const Camera* a, const Camera* b) {
        return std::pair(a->Depth, a->Serial()) < std::pair(b->Depth, b->Serial());
    });
    batchesUsed_ = 0;
    for (const Camera* camera : byDepth_) {
        CameraPass pass{camera->ViewProjection(), camera->GetTransform().Position(), {}, camera->Atmosphere};
        Look(*camera, pass.ViewProjection);
        if (!list) continue;
        if (camera->Clear == Camera::ClearMode::Background) pass.Background = camera->Background;
        pass.FirstMesh = static_cast<int>(list->Meshes.size());
        AddMeshes(*list);
        AddParticles(*camera, *list);
        pass.MeshCount = static_cast<int>(list->Meshes.size()) - pass.FirstMesh;
        list->Passes.push_back(pass);
    }
}

void GraphicsSystem::Look(const Camera& camera, const Matrix4& viewProjection) {
    const Frustum frustum(viewProjection);
    const Vector3 eye = camera.GetTransform().Position();
    seen_.clear();
    for (MeshRenderer* renderer : Renderers.Items()) {
        if (!Sees(camera, *renderer)) continue;
        const Matrix4 world = renderer->GetTransform().LocalToWorld();
        const Bounds* bounds = renderer->LocalBounds();
        const Vector3 center = world.TransformPoint(bounds ? bounds->Center : Vector3{});
        if (bounds && !frustum.Touches(center, ReachOf(world, bounds->Size))) continue;
        renderer->visible_ = true;
        // A renderer in view counts as visible even when it lacks a mesh or material and so gives
        // no draw.
        if (renderer->Mesh && renderer->Material) seen_.push_back({renderer, world, SqrDistance(center, eye)});
    }
}

void GraphicsSystem::AddMeshes(DrawList& list) {
    // Near things first spare the shading of what they hide; blended things must come far to near.
    const auto order = [](const Sighting& sighting) {
        const Stage stage = StageOf(*sighting.Renderer->Material);
        // Squared distances 4 and 25 sort as 4, 25 when opaque and as -25, -4 when blended; decals
        // and overlays fall back on their serials.
        const float sign = stage == Stage::Opaque ? 1 : stage == Stage::Blended ? -1 : 0;
        return std::tuple(stage, sign * sighting.SqrDistance, sighting.Renderer->Serial());
    };
    std::sort(seen_.begin(), seen_.end(),
              [&](const Sighting& a, const Sighting& b) { return order(a) < order(b); });
    for (const Sighting& sighting : seen_) {
        const MeshRenderer& renderer = *sighting.Renderer;
        if (renderer.Mesh->Positions.empty()) continue;
        const auto firstJoint = static_cast<int>(list.Joints.size());
        renderer.AppendJoints(list.Joints);
        list.Meshes.push_back({renderer.Mesh, *renderer.Material, sighting.World, firstJoint,
                               static_cast<int>(list.Joints.size()) - firstJoint});
    }
}

void GraphicsSystem::AddParticles(const Camera& camera, DrawList& list) {
    // The search starts past the batches of earlier cameras: their quads were turned to other
    // viewers and are still in the list.
    const std::size_t first = batchesUsed_;
    for (const ParticleEmitter* emitter : Emitters.Items()) {
        if (!emitter->HasParticles() || !emitter->Settings->Material || !Sees(camera, *emitter)) continue;
        const Material* material = emitter->Settings->Material.get();
        std::size_t index = first;
        while (index < batchesUsed_ && batches_[index].Key != material) ++index;
        if (index == batchesUsed_) {
            // Batches are kept from survey to survey, so a mesh made once is cleared and refilled.
            if (batchesUsed_++ == batches_.size()) batches_.emplace_back();
            batches_[index].Key = material;
            batches_[index].Quads->Clear();
            list.Meshes.push_back({batches_[index].Quads, *material});
            list.Meshes.back().Surface.TwoSided = true;
        }
        emitter->AppendQuads(camera.GetTransform(), *batches_[index].Quads);
    }
}

}  // namespace lanternfall
