#include "content/cast/effects.h"

#include "content/data/assets.h"
#include "platform/graphics/particle_emitter.h"

namespace lanternfall {
namespace {

using Facing = ParticleSettings::Facing;
using Range = ParticleSettings::Range;

/// The picture "particles" is four cells wide and two high.
Rect ReadCell(const DataNode& shape) {
    const int cell = shape.Choice<int>({{"blot", 0},
                                        {"scrap", 1},
                                        {"streak", 2},
                                        {"smoke", 3},
                                        {"ring", 4},
                                        {"star", 5},
                                        {"drop", 6},
                                        {"swirl", 7}});
    return {static_cast<float>(cell % 4) / 4, cell < 4 ? 0.5f : 0.0f, 0.25f, 0.5f};
}

Range ReadRange(const DataNode& range, Range fallback = {}) {
    if (!range) return fallback;
    return range.IsNumber() ? Range{range.Float(), range.Float()} : Range{range.Vec2().x, range.Vec2().y};
}

Facing ReadFacing(const DataNode& faces) {
    if (!faces) return Facing::Camera;
    return faces.Choice<Facing>({{"camera", Facing::Camera},
                                 {"ground", Facing::Ground},
                                 {"velocity", Facing::Velocity},
                                 {"tumble", Facing::Tumble}});
}

Ref<const ParticleSettings> ReadEmitter(const DataNode& emitter, const Ref<const Material>& material) {
    emitter.AllowOnly({"shape",   "faces",   "delay",   "burst", "rate", "duration", "at",
                       "area",    "towards", "spread",  "speed", "life", "gravity",  "drag",
                       "follows", "size",    "stretch", "grow",  "spin", "color",    "fade"});
    const Color color = emitter["color"].Rgba();
    return std::make_shared<ParticleSettings>(ParticleSettings{
        .Material = material,
        .Uv = ReadCell(emitter["shape"]),
        .Faces = ReadFacing(emitter["faces"]),
        .Delay = emitter["delay"].Float(0),
        .Burst = emitter["burst"].Int(0),
        .Rate = emitter["rate"].Float(0),
        .Duration = emitter["duration"].Float(emitter["rate"] ? -1.0f : 0.0f),
        .Offset = emitter["at"].Vec3({}),
        .Area = emitter["area"].Vec3({}),
        .Direction = emitter["towards"].Vec3(Vector3::Up()).Normalized(),
        .Spread = ReadRange(emitter["spread"]),
        .Speed = ReadRange(emitter["speed"]),
        .Life = ReadRange(emitter["life"], {1, 1}),
        .Force = {0, -emitter["gravity"].Float(0), 0},
        .Drag = emitter["drag"].Float(0),
        .Follows = emitter["follows"].Bool(false),
        .Size = ReadRange(emitter["size"], {0.1f, 0.1f}),
        .Stretch = emitter["stretch"].Float(1),
        .EndScale = emitter["grow"].Float(1),
        .Spin = ReadRange(emitter["spin"]),
        .StartColor = color,
        .EndColor = emitter["fade"].Rgba(color.WithAlpha(0)),
    });
}

}  // namespace

Ref<const Material> MakeParticleMaterial() {
    return std::make_shared<Material>(Surface{.MainTexture = Assets::Picture("particles"),
                                              .Blend = BlendMode::Alpha,
                                              .Depth = DepthMode::TestOnly,
                                              .Lit = false,
                                              .TwoSided = true});
}

Ref<Template> MakeEffect(const DataNode& emitters, const Ref<const Material>& material) {
    std::vector<Ref<const ParticleSettings>> all;
    for (const DataNode& emitter : emitters.Items()) all.push_back(ReadEmitter(emitter, material));
    return std::make_shared<Template>(emitters.Key(), [all](SceneObject& root) {
        for (const Ref<const ParticleSettings>& settings : all) root.Add<ParticleEmitter>().Settings = settings;
    });
}

}  // namespace lanternfall
