/*
 * Turns shader files into linked programs and feeds them uniforms. The constructor expands the
 * includes of each stage, compiles both, fixes the attribute locations, links, and then has
 * FindUniforms record what the linked program offers. From then on callers make the program
 * current with Use and may add single values with Set. Uniform values stay in the program between
 * uses, which lets Use skip uploading values that have not changed.
 */
#include "engine/render/gl/program.h"

#include "engine/base/assets.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <sstream>

namespace Quillo::Gl {
namespace {

// Fixed locations let one vertex array serve many programs. The channels share numbers with the
// surface attributes: a_channel0 is a_normal's 3, a_channel1 is a_glow's 4, so one shader cannot
// use both sets. Names that a shader lacks do no harm.
constexpr std::pair<const char*, int> kAttributes[] = {{"a_position", kPosition},
                                                       {"a_color", kColor},
                                                       {"a_uv", kUv},
                                                       {"a_normal", kNormal},
                                                       {"a_glow", kGlow},
                                                       {"a_modelX", kModelX},
                                                       {"a_modelY", kModelY},
                                                       {"a_modelZ", kModelZ},
                                                       {"a_tint", kTint},
                                                       {"a_channel0", kChannel0},
                                                       {"a_channel1", kChannel0 + 1},
                                                       {"a_channel2", kChannel0 + 2},
                                                       {"a_channel3", kChannel0 + 3}};

// A sampler that is not listed keeps OpenGL's initial value of 0, which is kMaterialUnit.
constexpr std::pair<const char*, int> kSamplers[] = {
    {"u_texture1", kMaterialUnit + 1}, {"u_texture2", kMaterialUnit + 2}, {"u_texture3", kMaterialUnit + 3},
    {"u_shadowMap", kShadowUnit},      {"u_sceneColor", kSceneColorUnit}, {"u_sceneDepth", kSceneDepthUnit}};

std::string Preamble(Variant variant)
{
    // The version directive has to come before everything else in the source, so the macros and
    // the file's text follow it.
    return fmt::format("#version 300 es\nprecision highp float;\n{}{}{}",
                       variant.isTextured ? "#define TEXTURED\n" : "", variant.hasShadows ? "#define SHADOWS\n" : "",
                       variant.dithers ? "#define DITHER\n" : "");
}

/// Each file is included once, and keeps its own line numbers.
std::string Expand(const std::string& file, std::vector<std::string>& included)
{
    constexpr std::string_view kInclude = "#include \"";
    if (Contains(included, file))
        return {};
    // Noted before the file is read, so files that include each other end the recursion instead of
    // looping.
    included.push_back(file);

    std::string source = "#line 1\n";
    std::istringstream lines(Assets::Read(file));
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        if (line.starts_with(kInclude)) {
            // For #include "noise.glsl" the name starts at 10 and the last quote stands at 20,
            // which leaves 10 characters.
            const std::string name = line.substr(kInclude.size(), line.rfind('"') - kInclude.size());
            line = fmt::format("{}#line {}", Expand("shaders/include/" + name, included), number + 1);
        }
        source += line + '\n';
    }
    return source;
}

std::string FirstLineOfLog(GLuint id, void (*readLog)(GLuint, GLsizei, GLsizei*, GLchar*))
{
    char log[512] = "";
    readLog(id, sizeof log, nullptr, log);
    const std::string_view text = log;
    return std::string(text.substr(0, text.find('\n')));
}

void AttachStage(GLuint program, GLenum stage, const std::string& file, Variant variant)
{
    std::vector<std::string> included;
    const std::string source = Preamble(variant) + Expand(file, included);
    const char* text = source.c_str();

    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // A deleted shader lives on while it is attached, so its status and log can still be read
    // below. If compiling fails, the exception destroys m_id, and the shader with it.
    glDeleteShader(shader);  // Goes with the program.

    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled)
        throw FatalError(fmt::format("{}: does not compile: {}", file, FirstLineOfLog(shader, glGetShaderInfoLog)));
}

}  // namespace

Program::Program(std::string_view name, std::string_view defaultVertexStage, Variant variant)
{
    const std::string fragmentFile = fmt::format("shaders/{}.frag", name);
    const bool hasVertexStage = Assets::Exists(fmt::format("shaders/{}.vert", name));
    AttachStage(m_id, GL_FRAGMENT_SHADER, fragmentFile, variant);
    AttachStage(m_id, GL_VERTEX_SHADER, fmt::format("shaders/{}.vert", hasVertexStage ? name : defaultVertexStage),
                variant);
    // Locations take effect only at linking, so they are bound before it.
    for (const auto& [attribute, location] : kAttributes)
        glBindAttribLocation(m_id, location, attribute);
    glLinkProgram(m_id);

    GLint isLinked = 0;
    glGetProgramiv(m_id, GL_LINK_STATUS, &isLinked);
    if (!isLinked)
        throw FatalError(fmt::format("{}: does not link: {}", fragmentFile, FirstLineOfLog(m_id, glGetProgramInfoLog)));
    FindUniforms();
}

void Program::FindUniforms()
{
    // glUniform1i writes to the current program. A sampler that the shader lacks has location -1,
    // which is ignored.
    glUseProgram(m_id);
    for (const auto& [sampler, unit] : kSamplers)
        glUniform1i(glGetUniformLocation(m_id, sampler), unit);
    if (const GLuint block = glGetUniformBlockIndex(m_id, "Frame"); block != GL_INVALID_INDEX)
        glUniformBlockBinding(m_id, block, kFrameBlockBinding);

    GLint count = 0;
    glGetProgramiv(m_id, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[128];
        GLint size;
        GLenum type;
        glGetActiveUniform(m_id, i, sizeof name, nullptr, &size, &type, name);
        // Arrays are listed under the name of their first element, such as "name[0]". Members of a
        // uniform block have location -1, so setting them does nothing.
        m_uniforms[name] = {glGetUniformLocation(m_id, name), type};
    }
}

void Program::Use(const Dictionary<std::string, Vec4>& values)
{
    glUseProgram(m_id);
    if (values == m_values)
        return;
    // Values of the last use are zeroed first, so that a uniform the new values leave out does not
    // keep the previous material's. Values given through Set alone are not recorded in m_values:
    // they last until they are set again.
    for (const auto& [name, value] : m_values)
        Set(name, Vec4(0));
    for (const auto& [name, value] : values)
        Set(name, value);
    m_values = values;
}

void Program::Set(std::string_view name, Vec4 value)
{
    const auto found = m_uniforms.find(name);
    if (found == m_uniforms.end())
        return;
    const auto [location, type] = found->second;
    switch (type) {
    case GL_FLOAT: glUniform1fv(location, 1, &value.x); break;
    case GL_FLOAT_VEC2: glUniform2fv(location, 1, &value.x); break;
    case GL_FLOAT_VEC3: glUniform3fv(location, 1, &value.x); break;
    case GL_FLOAT_VEC4: glUniform4fv(location, 1, &value.x); break;
    // Samplers, matrices and integers are left as they are.
    default: break;
    }
}

}  // namespace Quillo::Gl
