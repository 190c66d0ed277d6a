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
struct Material {
    /// Names a program in assets/shaders/.
    std::string shader = "lit";
    Color color = kWhite;  ///< Multiplies the vertex colours.
    TextureRef texture;
    Blend blend = Blend::Opaque;
    bool isTwoSided = false;
    /// Further uniforms of the shader, by name.
    Dictionary<std::string, Vec4> values;

    void Set(const std::string& name, float value) { values[name] = Vec4(value, 0, 0, 0); }
    void Set(const std::string& name, Vec4 value) { values[name] = value; }
    void Set(const std::string& name, Color value) { values[name] = Vec4(value.r, value.g, value.b, value.a); }
    float GetFloat(const std::string& name) const { return values.ValueOr(name).x; }

    bool operator==(const Material&) const = default;
};

}  // namespace Quillo
