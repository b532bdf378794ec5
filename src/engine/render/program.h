// Shaders, compiled for each set of features that is asked for. Only the renderer's own sources
// include this.
#pragma once

#include <map>
#include <string>

#include "engine/render/gpu_resources.h"

namespace engine {

class Program : GpuObject {
public:
    // Throws with the compiler's message.
    Program(const std::string& vertexSource, const std::string& fragmentSource);
    ~Program();

    void Use() const { glUseProgram(name); }
    // -1, which GL ignores, for a uniform that the program does not read.
    GLint Location(const char* uniform) const;
    // Sets every uniform that is not the engine's own from the material's property of that name.
    // Textures take the units from 1 on; `blank` stands in for a missing one.
    void SetProperties(const Material& material, const Texture& blank) const;

private:
    struct Uniform {
        std::string name;
        GLint location;
        GLenum type;
    };

    GLuint name = 0;
    std::vector<Uniform> builtIn;
    std::vector<Uniform> properties;
};

struct ShaderFeatures {
    int bonesPerVertex = 0;
    bool instanced = false;
    bool mainTexture = false;
    bool lit = false;
    bool glossy = false;
    bool shadowed = false;
    bool pointLit = false;
    bool cutout = false;
    bool opaque = false;
    bool sky = false;
    bool depthOnly = false;

    auto operator<=>(const ShaderFeatures&) const = default;
};

class ProgramLibrary {
public:
    // Null, and logged once, if the shader is missing or does not compile.
    const Program* Find(const std::string& surface, const ShaderFeatures& features);

private:
    std::map<std::string, std::map<ShaderFeatures, std::unique_ptr<Program>>> programs;
};

// The text of Shaders/`name` in the data folder. Throws if there is none.
std::string ReadShader(const std::string& name);

}  // namespace engine
