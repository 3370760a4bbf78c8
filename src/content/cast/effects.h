#pragma once

#include "content/data/data_node.h"
#include "platform/graphics/material.h"
#include "platform/scene/template.h"

namespace lanternfall {

/// The one material of all combat particles, so that they are drawn in one call.
Ref<const Material> MakeParticleMaterial();

/// A template from a list of emitters, as `assets/effects/combat.json` describes them.
Ref<Template> MakeEffect(const DataNode& emitters, const Ref<const Material>& material);

}  // namespace lanternfall
