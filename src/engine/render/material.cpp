/*
 * Builds the common kinds of material and decides which materials can share a draw call. The
 * factories set only what differs from the defaults of Material.
 */
#include "engine/render/material.h"

namespace Quillo {

Color Material::GetColor(const std::string& name) const
{
    const Vec4 value = values.ValueOr(name);
    return {value.r, value.g, value.b, value.a};
}

Material Material::Unlit(Color color, Blend blend) { return {.shader = "unlit", .color = color, .blend = blend}; }

Material Material::Translucent(Color color) { return {.color = color, .blend = Blend::Alpha}; }

Material Material::Decal(Color color)
{
    // Order -1 sorts before the default 0, so markings lie beneath other blended surfaces.
    return {.shader = "unlit", .color = color, .blend = Blend::Alpha, .order = -1};
}

bool Material::BatchesWith(const Material& other) const
{
    // Cheap comparisons come first; the shader's name and the values are compared only when all
    // else matches.
    return texture == other.texture && blend == other.blend && isTwoSided == other.isTwoSided &&
           isAlwaysOnTop == other.isAlwaysOnTop && order == other.order && greyness == other.greyness &&
           flash == other.flash && paint == other.paint && shader == other.shader && values == other.values;
}

}  // namespace Quillo
