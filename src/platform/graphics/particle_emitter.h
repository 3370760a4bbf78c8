#pragma once

#include "platform/graphics/material.h"
#include "platform/math/geometry.h"
#include "platform/scene/component.h"

namespace lanternfall {

class Mesh;

/// What an emitter throws and how it flies. Emitters that share a material are drawn in one call.
struct ParticleSettings {
    /// `Camera` faces the viewer, `Ground` lies flat, `Velocity` is a streak, `Tumble` turns over like a leaf.
    enum class Facing { Camera, Ground, Velocity, Tumble };
    struct Range {
        float Low = 0;
        float High = 0;
    };

    Ref<const class Material> Material;
    /// The part of the material's texture that a particle shows.
    Rect Uv{0, 0, 1, 1};
    Facing Faces = Facing::Camera;

    /// After the delay: `Burst` at once, then `Rate` a second for `Duration` (negative: for ever).
    float Delay = 0;
    int Burst = 0;
    float Rate = 0;
    float Duration = 0;

    /// In the emitter's space: particles start in a box of `Area` around `Offset` and fly along `Direction`,
    /// off by an angle within `Spread` (degrees; 90 to 90 makes a ring).
    Vector3 Offset;
    Vector3 Area;
    Vector3 Direction = Vector3::Up();
    Range Spread;
    Range Speed;
    Range Life{1, 1};
    /// Acceleration in world space, and the share of speed lost a second.
    Vector3 Force;
    float Drag = 0;
    /// Particles move along with the emitter.
    bool Follows = false;

    Range Size{0.1f, 0.1f};
    /// Length over width, and the factor on the size at the end of life.
    float Stretch = 1;
    float EndScale = 1;
    /// Degrees a second.
    Range Spin;
    Color StartColor;
    Color EndColor;
};

/// Starts afresh whenever its object is switched on.
class ParticleEmitter : public Component {
public:
    Ref<const ParticleSettings> Settings;
    /// Off: no new particles, and the living ones fly on.
    bool Emitting = true;

    bool HasParticles() const { return !particles_.empty(); }
    /// Has living particles, or will throw more.
    bool IsAlive() const;
    /// True while any emitter of the object or its descendants is alive.
    static bool AnyAlive(const SceneObject& object);

    void OnEnable() override;
    void OnDisable() override;
    /// For the engine.
    void Advance(float delta);
    void AppendQuads(const Transform& viewer, Mesh& mesh) const;

private:
    struct Particle {
        Vector3 Position;
        Vector3 Velocity;
        float Age;
        float Life;
        float Size;
        float Angle;
        float Spin;
    };

    void Emit();

    std::vector<Particle> particles_;
    float age_ = 0;
    /// Particles that are due, with the fraction left over from the last frame.
    float owed_ = 0;
};

}  // namespace lanternfall
