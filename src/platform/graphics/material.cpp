/*
 * Answers property names with the one tint and the one texture that a material holds, so an
 * unknown name changes nothing in it.
 */
#include "platform/graphics/material.h"

#include "platform/log.h"

namespace lanternfall {

void Material::SetColor(std::string_view property, Color color) {
    if (property == "_Color" || property == "_TintColor") {
        Tint = color;
    } else {
        Log::Error("no colour \"" + std::string(property) + "\" in material " + Name);
    }
}

const Texture* Material::GetTexture(std::string_view property) const {
    return property == "_MainTex" ? MainTexture.get() : nullptr;
}

}  // namespace lanternfall
