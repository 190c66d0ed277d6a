#pragma once

#include "engine/base/color.h"
#include "engine/base/containers.h"
#include "engine/base/math.h"
#include "engine/render/texture.h"

#include <string>
#include <string_view>

namespace Quillo {

enum class Blend { Opaque, Alpha, Additive };

/// How a surface is drawn. A value: each renderer has its own, and equal ones are batched.
/// The vertex colour that marks what a material's paint recolours.
inline constexpr Color kPaintKey = Color::Hex(0xFF00FF);

struct Material {
    /// Names a program in assets/shaders/, whose README tells how to write one.
    std::string shader = "lit";
    Color color = kWhite;  ///< Multiplies the vertex colours.
    TextureRef texture;
    Blend blend = Blend::Opaque;
    bool isTwoSided = false;
    bool isAlwaysOnTop = false;  ///< Shows through whatever stands before it. For blended materials.
    /// Lower is drawn first. Opaque surfaces come before blended ones, and blended ones of one order far to near.
    int order = 0;
    float greyness = 0;  ///< 0..1: drains the vertex colours.
    float flash = 0;     ///< 0..1: whitens, whatever the light.
    /// Replaces the vertex colours keyed in kPaintKey, shaded as they are, by as much as its alpha: one model worn in
    /// several liveries.
    Color paint{0, 0, 0, 0};
    /// Further uniforms of the shader, by name.
    Dictionary<std::string, Vec4> values;

    void Set(const std::string& name, float value) { values[name] = Vec4(value, 0, 0, 0); }
    void Set(const std::string& name, Vec4 value) { values[name] = value; }
    void Set(const std::string& name, Color value) { values[name] = Vec4(value.r, value.g, value.b, value.a); }
    float GetFloat(const std::string& name) const { return values.ValueOr(name).x; }
    Color GetColor(const std::string& name) const;
    bool Has(const std::string& name) const { return values.Contains(name); }

    /// Shows its colours as they are, whatever the light.
    static Material Unlit(Color color = kWhite, Blend blend = Blend::Opaque);
    /// Lit and see-through: glass.
    static Material Translucent(Color color);
    /// Unlit and blended, for markings that lie on the ground: drawn before everything else that is blended.
    static Material Decal(Color color = kWhite);

    /// Equal but for the colour, which may differ within one draw call.
    bool BatchesWith(const Material& other) const;
    bool operator==(const Material&) const = default;
};

}  // namespace Quillo
