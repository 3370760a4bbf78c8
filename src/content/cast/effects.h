#pragma once

#include <map>

#include "content/data/data_node.h"
#include "platform/graphics/material.h"
#include "platform/graphics/particle_emitter.h"
#include "platform/scene/template.h"

namespace lanternfall {

/// The one material of all combat particles, so that they are drawn in one call.
Ref<const Material> MakeParticleMaterial();

/// The lists of emitters of a file such as `assets/effects/combat.json`, by effect, without their material.
using Effects = std::map<std::string, std::vector<ParticleSettings>>;
/// Throws `DataError` for any value that an emitter would misuse.
Effects ReadEffects(const DataNode& file);

/// A template whose emitters share the material.
Ref<Template> MakeEffect(const std::string& name, const std::vector<ParticleSettings>& emitters,
                         const Ref<const Material>& material);

}  // namespace lanternfall
