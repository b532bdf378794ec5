// The copies of textures and meshes on the graphics device, and the surfaces that are drawn into.
// Only the renderer's own sources include this.
#pragma once

#include <GLES3/gl3.h>

#include "engine/render/renderer.h"

namespace engine {

// Base of what lives in a GL context. Textures and meshes may outlive the window; their names are
// then void, and they are made again in the next context.
class GpuObject {
public:
    GpuObject() = default;
    GpuObject(const GpuObject&) = delete;
    GpuObject& operator=(const GpuObject&) = delete;

    static void ForgetAll() { ++currentContext; }

protected:
    bool IsStale() const { return context != currentContext; }

private:
    static inline int currentContext = 0;
    int context = currentContext;
};

struct GpuTexture : GpuObject {
    GpuTexture() { glGenTextures(1, &name); }
    ~GpuTexture();

    // Uploads it if need be, and leaves it bound to the active unit.
    static GLuint Bind(const Texture& texture);

    GLuint name = 0;
};

// The places of the vertex shader's inputs.
enum Attribute : GLuint {
    kPositionAttribute,
    kNormalAttribute,
    kUvAttribute,
    kColorAttribute,
    kBonesAttribute,
    kWeightsAttribute,
    kInstancePlaceAttribute,
    kInstanceScaleAttribute,
    kInstanceTintAttribute,
    kInstanceUvAttribute,
};

// `type` is GL_FLOAT, or GL_UNSIGNED_BYTE for a value of 0 to 1.
void SetAttribute(GLuint attribute, int count, GLenum type, std::size_t stride, std::size_t offset);

struct GpuMesh : GpuObject {
    GpuMesh();
    ~GpuMesh();

    // Uploads it if need be, and leaves it bound.
    static GpuMesh& Bind(const Mesh& mesh);
    void SetInstances(std::span<const Instance> instances);

    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0, indexBuffer = 0, instanceBuffer = 0;
    int bonesPerVertex = 1;

private:
    void Upload(const MeshData& data);
};

// Colour and depth to draw into.
class Framebuffer : GpuObject {
public:
    Framebuffer(int width, int height, int samples);
    ~Framebuffer();

    bool Matches(int otherWidth, int otherHeight, int otherSamples) const {
        return width == otherWidth && height == otherHeight && samples == otherSamples;
    }
    void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, name); }
    // Resolves the samples into a framebuffer of the same size; 0 is the window's.
    void CopyTo(GLuint target) const;

private:
    int width, height, samples;
    GLuint name = 0, color = 0, depth = 0;
};

// A framebuffer that writes into a texture.
class TextureTarget : GpuObject {
public:
    TextureTarget(GLenum attachment, GLuint texture);
    ~TextureTarget();

    GLuint name = 0;
};

// Of the bound framebuffer.
Image ReadPixels(int width, int height);

}  // namespace engine
