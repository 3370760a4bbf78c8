/*
 * Reads particle effects from data and makes templates of them. ReadEffects goes through the named
 * lists and has ReadEmitter check each value against its bounds, so mistakes surface on loading
 * and not in the middle of a fight. The settings carry no material until MakeEffect puts the
 * shared one into its own copies.
 */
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
    // Cells 0 to 3 lie in the row at 0.5 and cells 4 to 7 in the row at 0. "drop" is cell 6:
    // column 6 % 4 = 2, so x is 0.5 and y is 0.
    return {static_cast<float>(cell % 4) / 4, cell < 4 ? 0.5f : 0.0f, 0.25f, 0.5f};
}

/// A number or [low, high], within the bounds.
Range ReadRange(const DataNode& range, float lowest, float highest, Range fallback = {}) {
    // A missing value gives the fallback unchecked; a single number such as 3 gives the range from
    // 3 to 3.
    if (!range) return fallback;
    if (!range.IsList()) {
        const float value = range.FloatIn(lowest, highest);
        return {value, value};
    }
    if (range.Items().size() != 2) range.Fail("a number or a list of two numbers");
    const Range read{range.At(0).FloatIn(lowest, highest), range.At(1).FloatIn(lowest, highest)};
    // Two equal numbers are accepted, as only a falling pair is refused.
    if (read.High < read.Low) range.Fail("a low number, then a high one");
    return read;
}

Facing ReadFacing(const DataNode& faces) {
    if (!faces) return Facing::Camera;
    return faces.Choice<Facing>({{"camera", Facing::Camera},
                                 {"ground", Facing::Ground},
                                 {"velocity", Facing::Velocity},
                                 {"tumble", Facing::Tumble}});
}

// A particle's size and colour run along its life, which must therefore last; a burst of hundreds in every blow
// would outgrow the budget of triangles.
ParticleSettings ReadEmitter(const DataNode& emitter) {
    // Most members are optional, so a misspelt one would otherwise quietly leave its default in
    // place.
    emitter.AllowOnly({"shape",   "faces",   "delay",   "burst", "rate", "duration", "at",
                       "area",    "towards", "spread",  "speed", "life", "gravity",  "drag",
                       "follows", "size",    "stretch", "grow",  "spin", "color",    "fade"});
    // Read ahead of the rest because "fade" falls back on it: without one, a particle ends in the
    // same colour with an alpha of 0.
    const Color color = emitter["color"].Rgba();
    // A "rate" without a "duration" gives a duration of -1, which the file itself cannot ask for
    // since its bounds start at 0; with neither, it is 0. "gravity" counts downwards, so 9 becomes
    // a force of -9 along y. "towards" may have any length, as it is normalised, and points up
    // when missing.
    return {
        .Uv = ReadCell(emitter["shape"]),
        .Faces = ReadFacing(emitter["faces"]),
        .Delay = emitter["delay"] ? emitter["delay"].FloatIn(0, 10) : 0,
        .Burst = emitter["burst"] ? emitter["burst"].IntIn(0, 100) : 0,
        .Rate = emitter["rate"] ? emitter["rate"].FloatIn(0, 400) : 0,
        .Duration = emitter["duration"] ? emitter["duration"].FloatIn(0, 10)
                    : emitter["rate"]   ? -1.0f
                                        : 0.0f,
        .Offset = emitter["at"].Vec3In(-100, 100, {}),
        .Area = emitter["area"].Vec3In(0, 100, {}),
        .Direction = emitter["towards"].Vec3In(-1, 1, Vector3::Up()).Normalized(),
        .Spread = ReadRange(emitter["spread"], 0, 180),
        .Speed = ReadRange(emitter["speed"], 0, 50),
        .Life = ReadRange(emitter["life"], 0.02f, 10, {1, 1}),
        .Force = {0, -emitter["gravity"].FloatIn(-100, 100, 0), 0},
        .Drag = emitter["drag"] ? emitter["drag"].FloatIn(0, 20) : 0,
        .Follows = emitter["follows"].Bool(false),
        .Size = ReadRange(emitter["size"], 0.01f, 10, {0.1f, 0.1f}),
        .Stretch = emitter["stretch"] ? emitter["stretch"].FloatIn(0.1f, 10) : 1,
        .EndScale = emitter["grow"] ? emitter["grow"].FloatIn(0, 10) : 1,
        .Spin = ReadRange(emitter["spin"], -3600, 3600),
        .StartColor = color,
        .EndColor = emitter["fade"].Rgba(color.WithAlpha(0)),
    };
}

}  // namespace

Ref<const Material> MakeParticleMaterial() {
    // Particles that tumble or lie on the ground can turn their back to the camera, hence
    // `TwoSided`.
    return std::make_shared<Material>(Surface{.MainTexture = Assets::Picture("particles"),
                                              .Blend = BlendMode::Alpha,
                                              .Depth = DepthMode::TestOnly,
                                              .Lit = false,
                                              .TwoSided = true});
}

Effects ReadEffects(const DataNode& file) {
    Effects effects;
    for (const DataNode& emitters : file.Members()) {
        // The entry is made before its emitters are read. If one of them fails, the exception
        // discards the whole map, so no caller sees a half-read effect.
        std::vector<ParticleSettings>& effect = effects[emitters.Key()];
        for (const DataNode& emitter : emitters.Items()) effect.push_back(ReadEmitter(emitter));
        // An effect without emitters is refused here, so the lists that are returned have at least
        // one.
        if (effect.empty()) emitters.Fail("a list of emitters");
    }
    return effects;
}

Ref<Template> MakeEffect(const std::string& name, const std::vector<ParticleSettings>& emitters,
                         const Ref<const Material>& material) {
    std::vector<Ref<const ParticleSettings>> all;
    // Taken by value: the caller's list stays without a material and can be used again.
    for (ParticleSettings settings : emitters) {
        settings.Material = material;
        all.push_back(std::make_shared<ParticleSettings>(std::move(settings)));
    }
    // The lambda holds references to the finished settings, so all objects made from the template
    // share them. Each object gets one emitter per entry, in the order of the list.
    return std::make_shared<Template>(name, [all](SceneObject& root) {
        for (const Ref<const ParticleSettings>& settings : all) root.Add<ParticleEmitter>().Settings = settings;
    });
}

}  // namespace lanternfall
