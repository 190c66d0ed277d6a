#pragma once

#include "engine/base/containers.h"
#include "engine/render/gl/objects.h"

#include <map>
#include <string>
#include <string_view>

namespace Quillo::Gl {

/// What a shader may be compiled with; each is a macro in its source.
struct Variant {
    bool isTextured = false;
    bool hasShadows = false;
    bool dithers = false;

    auto operator<=>(const Variant&) const = default;
};

/// A linked shader of assets/shaders/.
class Program {
public:
    static constexpr unsigned kFrameBlockBinding = 0;

    /// `defaultVertexStage` serves a shader without one of its own. Any fault is a FatalError of one line.
    Program(std::string_view name, std::string_view defaultVertexStage, Variant variant);

    /// Makes it current, with these values in place of those of its last use.
    void Use(const Dictionary<std::string, Vec4>& values);
    /// While it is current. A uniform that it lacks is ignored, and one that is narrower takes the first components.
    void Set(std::string_view name, Vec4 value);
    void Set(std::string_view name, float value) { Set(name, Vec4(value, 0, 0, 0)); }

private:
    struct Uniform {
        int location;
        unsigned type;
    };

    void FindUniforms();

    Owned<Kind::Program> m_id;
    std::map<std::string, Uniform, std::less<>> m_uniforms;
    Dictionary<std::string, Vec4> m_values;
};

}  // namespace Quillo::Gl
