#pragma once

#include "platform/graphics/camera.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/particle_emitter.h"
#include "platform/graphics/renderers.h"
#include "platform/scene/running_list.h"

namespace lanternfall {

/// Finds what each camera sees and puts it in drawing order.
class GraphicsSystem {
public:
    RunningList<Camera> Cameras;
    RunningList<MeshRenderer> Renderers;
    RunningList<ParticleEmitter> Emitters;

    /// Updates every renderer's visibility and, given a list, adds the cameras' passes to it.
    void Survey(DrawList* list);

private:
    struct Sighting {
        const MeshRenderer* Renderer;
        Matrix4 World;
        float SqrDistance;
    };
    /// The quads of all the emitters that share a material.
    struct ParticleBatch {
        const Material* Key = nullptr;
        Ref<Mesh> Quads = std::make_shared<Mesh>();
    };

    void Look(const Camera& camera, const Matrix4& viewProjection);
    void AddMeshes(DrawList& list);
    void AddParticles(const Camera& camera, DrawList& list);

    std::vector<const Camera*> byDepth_;
    std::vector<Sighting> seen_;
    std::vector<ParticleBatch> batches_;
    std::size_t batchesUsed_ = 0;
};

}  // namespace lanternfall
