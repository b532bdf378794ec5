/*
 * Assembles, compiles and caches the GL programs that draw surfaces. ProgramLibrary::Find looks a
 * program up by surface and features and, the first time, splices the surface's source into the
 * engine's mesh shaders under a heading of #defines. The Program constructor links the two stages
 * and sorts the active uniforms into the engine's, served by Location, and the rest, which
 * SetProperties fills from a material. Use has to come before SetProperties, because glUniform
 * calls act on the current program.
 */
#include "engine/render/program.h"

#include <cctype>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/storage/storage.h"

namespace engine {
namespace {

// GLSL wants #version ahead of other code, so this goes in as the first source string, before the
// #defines.
constexpr const char* kPreamble = "#version 300 es\nprecision highp float;\n";
constexpr int kLongestMessage = 1024;
constexpr std::string_view kSurfaceMark = "#pragma surface";

void Compile(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* parts[] = {kPreamble, source.c_str()};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char message[kLongestMessage] = "";
    glGetShaderInfoLog(shader, kLongestMessage, nullptr, message);
    glAttachShader(program, shader);
    // Only marks the shader: GL keeps it for as long as it is attached to the program.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(message);
}

// The engine's own uniforms are named like uModel.
bool IsBuiltIn(std::string_view name) {
    // uModel passes; uv and u_tint do not and count as material properties. The size check guards
    // name[1].
    return name.size() > 1 && name[0] == 'u' && std::isupper(name[1]);
}

std::string Defines(const ShaderFeatures& features) {
    const std::pair<const char*, bool> switches[] = {
        {"INSTANCED", features.instanced},
        {"HAS_MAIN_TEXTURE", features.mainTexture},
        {"LIT", features.lit},
        {"GLOSSY", features.glossy},
        {"SHADOWED", features.shadowed},
        {"POINT_LIT", features.pointLit},
        {"CUTOUT", features.cutout},
        {"OPAQUE", features.opaque},
        {"SKY", features.sky},
        {"DEPTH_ONLY", features.depthOnly},
    };
    std::string text = fmt::format("#define MAX_BONES {}\n#define BONES_PER_VERTEX {}\n", kMaxBones,
                                   features.bonesPerVertex);
    for (const auto& [name, isOn] : switches) {
        if (isOn) text += fmt::format("#define {}\n", name);
    }
    return text;
}

std::string WithSurface(std::string stage, const std::string& surface) {
    // A stage without the mark makes replace throw std::out_of_range, which Find catches and logs.
    return stage.replace(stage.find(kSurfaceMark), kSurfaceMark.size(), surface);
}

std::unique_ptr<Program> BuildSurfaceProgram(const std::string& name,
                                             const ShaderFeatures& features) {
    const std::string surface = ReadShader(name + ".glsl");
    // A surface that moves vertices goes into the vertex stage too. This adds DISPLACE to that
    // stage alone, so the same text in the fragment stage does not get it from here.
    const bool displaces = surface.find("#ifdef DISPLACE") != std::string::npos;
    return std::make_unique<Program>(
        Defines(features) + (displaces ? "#define DISPLACE\n" : "") +
            WithSurface(ReadShader("engine/mesh.vert"), displaces ? surface : ""),
        Defines(features) + WithSurface(ReadShader("engine/mesh.frag"), surface));
}

}  // namespace

Program::Program(const std::string& vertexSource, const std::string& fragmentSource)
    : name(glCreateProgram()) {
    Compile(name, GL_VERTEX_SHADER, vertexSource);
    Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(name);
    GLint linked = GL_FALSE, uniformCount = 0;
    char text[kLongestMessage] = "";
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) {
        glGetProgramInfoLog(name, kLongestMessage, nullptr, text);
        throw std::runtime_error(text);
    }

    glGetProgramiv(name, GL_ACTIVE_UNIFORMS, &uniformCount);
    for (GLint i = 0; i < uniformCount; ++i) {
        GLint length = 0;
        GLenum type = 0;
        // `length` receives the array size, not the name's length. GL reports an array uList as
        // uList[0], so Location must be asked for it with that suffix.
        glGetActiveUniform(name, i, kLongestMessage, nullptr, &length, &type, text);
        (IsBuiltIn(text) ? builtIn : properties)
            .push_back({text, glGetUniformLocation(name, text), type});
    }
}

Program::~Program() {
    if (!IsStale()) glDeleteProgram(name);
}

GLint Program::Location(const char* uniform) const {
    // Searches the engine's uniforms alone, so the name of a material property gives -1 too.
    const auto found = std::ranges::find(builtIn, std::string_view(uniform), &Uniform::name);
    return found == builtIn.end() ? -1 : found->location;
}

void Program::SetProperties(const Material& material, const Texture& blank) const {
    GLint unit = 1;
    for (const auto& [property, location, type] : properties) {
        const Vec4 value = material.GetVector(property);
        switch (type) {
            case GL_FLOAT: glUniform1f(location, value.x); break;
            case GL_FLOAT_VEC2: glUniform2fv(location, 1, &value.x); break;
            case GL_FLOAT_VEC3: glUniform3fv(location, 1, &value.x); break;
            case GL_FLOAT_VEC4: glUniform4fv(location, 1, &value.x); break;
            case GL_SAMPLER_2D: {
                const TexturePtr texture = material.GetTexture(property);
                // The unit is chosen before the texture is bound to it. Two samplers get 1 and 2,
                // in the order in which GL lists the uniforms.
                glActiveTexture(GL_TEXTURE0 + unit);
                GpuTexture::Bind(texture ? *texture : blank);
                glUniform1i(location, unit++);
                break;
            }
            // Integers and booleans land here, with the fraction cut off: 2.9 becomes 2.
            default: glUniform1i(location, int(value.x));
        }
    }
}

const Program* ProgramLibrary::Find(const std::string& surface, const ShaderFeatures& features) {
    // A new entry starts as a null pointer, and a failed build leaves it so: later calls return
    // null at once, without compiling or logging again. The library owns the programs, and adding
    // more does not move them.
    auto [entry, isNew] = programs[surface].try_emplace(features);
    if (isNew) {
        try {
            entry->second = BuildSurfaceProgram(surface, features);
        } catch (const std::exception& error) {
            LogError("Shader {}: {}", surface, error.what());
        }
    }
    return entry->second.get();
}

std::string ReadShader(const std::string& name) {
    std::optional<std::string> text = Storage::ReadBytes("Shaders/" + name, Location::Shipped);
    if (!text) throw std::runtime_error("The shader " + name + " is missing");
    return *std::move(text);
}

}  // namespace engine
