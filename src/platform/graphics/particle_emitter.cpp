/*
 * Throws particles, flies them and writes them out as quads. `OnEnable` restarts the clock; each
 * `Advance` first moves and ages the living particles, then adds through `Emit` what the delay,
 * burst and rate have made due; `AppendQuads` writes the result for one viewer at a time. A
 * following particle is stored in the emitter's space and converted when drawn, any other is
 * converted once at birth. `Advance` accepts missing settings, but `Emit` and `AppendQuads` need
 * them.
 */
#include "platform/graphics/particle_emitter.h"

#include "platform/systems.h"

namespace lanternfall {
namespace {

float Draw(ParticleSettings::Range range) { return Random::Range(range.Low, range.High); }

float DrawAround(float size) { return Random::Range(-size / 2, size / 2); }

/// The directions of a particle's width and length.
std::pair<Vector3, Vector3> AxesOf(ParticleSettings::Facing facing, float angle, Vector3 velocity,
                                   Quaternion view) {
    using enum ParticleSettings::Facing;
    if (facing == Velocity) {
        const Vector3 along = velocity.Normalized();
        // The width is square to both the flight and the view direction, so the streak turns its
        // broad side to the viewer.
        return {Cross(along, view * Vector3::Forward()).Normalized(), along};
    }
    const Quaternion turn = facing == Camera   ? view * Quaternion::AngleAxis(angle, Vector3::Forward())
                            : facing == Ground ? Quaternion::Euler({90, angle, 0})
                                               : Quaternion::Euler({angle, angle * 0.7f, angle * 0.3f});
    return {turn * Vector3::Right(), turn * Vector3::Up()};
}

void AppendQuad(Mesh& mesh, Vector3 center, Vector3 right, Vector3 up, const Rect& uv, PackedColor color) {
    const auto first = static_cast<std::uint32_t>(mesh.Positions.size());
    // Lower left, upper left, upper right, lower right: with the indices 0, 1, 2 and 0, 2, 3 both
    // triangles face the same way.
    for (const Vector2 corner : {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}}) {
        mesh.Positions.push_back(center + right * (corner.x - 0.5f) + up * (corner.y - 0.5f));
        mesh.Uvs.push_back({uv.x + uv.Width * corner.x, uv.y + uv.Height * corner.y});
        mesh.Colors.push_back(color);
    }
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.Indices.push_back(first + corner);
}

}  // namespace

bool ParticleEmitter::IsAlive() const {
    if (!Settings || !IsRunning()) return false;
    // A negative duration never runs out, so such an emitter stays alive until `Emitting` is off
    // and its last particle is gone.
    const bool throwsMore = Settings->Duration < 0 || age_ <= Settings->Delay + Settings->Duration;
    return !particles_.empty() || (Emitting && throwsMore);
}

bool ParticleEmitter::AnyAlive(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        const auto* emitter = dynamic_cast<const ParticleEmitter*>(component.get());
        if (emitter && emitter->IsAlive()) return true;
    }
    const std::vector<Transform*>& children = object.GetTransform().Children();
    return std::any_of(children.begin(), children.end(),
                       [](const Transform* child) { return AnyAlive(child->Object()); });
}

void ParticleEmitter::OnEnable() {
    Systems::Current().Graphics.Emitters.Set(*this, true);
    age_ = 0;
    owed_ = 0;
}

void ParticleEmitter::OnDisable() {
    Systems::Current().Graphics.Emitters.Set(*this, false);
    particles_.clear();
}

void ParticleEmitter::Advance(float delta) {
    if (!Settings || delta <= 0) return;
    // Drag 2 over 0.1 seconds leaves 0.8 of the speed; the floor at zero keeps a long step from
    // turning the particle back.
    const float slowing = std::max(0.0f, 1 - Settings->Drag * delta);
    for (Particle& particle : particles_) {
        particle.Age += delta;
        particle.Velocity = particle.Velocity * slowing + Settings->Force * delta;
        particle.Position += particle.Velocity * delta;
        particle.Angle += particle.Spin * delta;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.Age >= particle.Life; });

    const float before = age_ - Settings->Delay;
    age_ += delta;
    if (!Emitting || age_ <= Settings->Delay) return;
    // Past the return above, `before` is zero or less only in the step that ends the delay, so the
    // burst comes once: with delay 0.5 and steps of 0.3, in the second, where `before` is -0.2.
    if (before <= 0) owed_ += static_cast<float>(Settings->Burst);
    if (Settings->Duration < 0 || before < Settings->Duration) owed_ += Settings->Rate * delta;
    // At rate 50 and steps of 0.03 the first step owes 1.5, throws one and keeps 0.5; the next
    // owes 2 and throws two.
    for (; owed_ >= 1; --owed_) Emit();
}

// Braces fix the order of the random draws, which differs between compilers in a call's arguments.
void ParticleEmitter::Emit() {
    const ParticleSettings& settings = *Settings;
    const Vector3 scatter{DrawAround(settings.Area.x), DrawAround(settings.Area.y),
                          DrawAround(settings.Area.z)};
    // Tips the particle off straight up by the spread, toward a random side; `aim` then turns that
    // cone onto `Direction`.
    const Vector3 tilt{Draw(settings.Spread), Random::Range(0.0f, 360.0f), 0};
    const Quaternion aim = Quaternion::FromTo(Vector3::Up(), settings.Direction) * Quaternion::Euler(tilt);
    Particle particle{.Position = settings.Offset + scatter,
                      .Velocity = aim * Vector3::Up() * Draw(settings.Speed),
                      .Age = 0,
                      .Life = Draw(settings.Life),
                      .Size = Draw(settings.Size),
                      .Angle = Random::Range(0.0f, 360.0f),
                      .Spin = Draw(settings.Spin)};
    if (!settings.Follows) {
        particle.Position = GetTransform().TransformPoint(particle.Position);
        particle.Velocity = GetTransform().TransformDirection(particle.Velocity);
    }
    particles_.push_back(particle);
}

void ParticleEmitter::AppendQuads(const Transform& viewer, Mesh& mesh) const {
    const ParticleSettings& settings = *Settings;
    // Works on a copy, so that converting to world space leaves the stored particle in the
    // emitter's space.
    for (Particle particle : particles_) {
        if (settings.Follows) {
            particle.Position = GetTransform().TransformPoint(particle.Position);
            particle.Velocity = GetTransform().TransformDirection(particle.Velocity);
        }
        const float progress = particle.Age / particle.Life;
        const float size = particle.Size * Lerp(1, settings.EndScale, progress);
        const auto [right, up] = AxesOf(settings.Faces, particle.Angle, particle.Velocity, viewer.Rotation());
        AppendQuad(mesh, particle.Position, right * size, up * (size * settings.Stretch), settings.Uv,
                   Lerp(settings.StartColor, settings.EndColor, progress));
    }
}

}  // namespace lanternfall
