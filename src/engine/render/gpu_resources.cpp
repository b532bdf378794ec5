/*
 * Holds the OpenGL side of textures, meshes and framebuffers, and needs a current context. The
 * Bind functions create the GPU object on first use or when the old one is stale, and upload the
 * data only while it is marked as not uploaded. Much of the code acts on whatever is bound at the
 * time, so binding has to come before uploading or attaching. Destructors leave the names of stale
 * objects alone.
 */
#include "engine/render/gpu_resources.h"

#include <cstddef>

namespace engine {
namespace {

// The vertex as it lies in the buffer. GpuMesh's constructor describes it to OpenGL by these
// offsets, so a new or changed field needs its attribute changed there too.
struct PackedVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Pixel color;
    std::array<std::uint8_t, 4> bones;
    Vec4 weights;
};

GLint MinifyingFilter(Filter filter) {
    switch (filter) {
        case Filter::Nearest: return GL_NEAREST;
        case Filter::Linear: return GL_LINEAR;
        case Filter::Mipmapped: return GL_LINEAR_MIPMAP_NEAREST;
        case Filter::Trilinear: break;
    }
    return GL_LINEAR_MIPMAP_LINEAR;
}

void UploadImage(const Image& picture, Sampling sampling) {
    // OpenGL takes the bottom row first, whereas an Image starts at the top.
    Image image = picture.FlippedVertically();
    // Relies on the order of the enumerators: those from Mipmapped on need mipmaps.
    const bool hasMipmaps = sampling.filter >= Filter::Mipmapped;
    if (hasMipmaps) image.BleedEdges();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.Width(), image.Height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.Pixels().data());
    // A filter that reads mipmaps needs all levels to exist, or the texture counts as incomplete.
    if (hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);

    const GLint wrap = sampling.wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinifyingFilter(sampling.filter));
    // Mipmaps play no part in magnifying, so every filter but Nearest becomes linear here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                    sampling.filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR);
}

GLuint AttachStorage(GLenum attachment, GLenum format, int width, int height, int samples) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // Zero samples means ordinary storage. Colour and depth must be given the same count, or the
    // framebuffer is incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, width,
                                     height);
    // Attaches to the framebuffer bound at the moment, so the caller binds its own first.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

}  // namespace

GpuTexture::~GpuTexture() {
    if (!IsStale()) glDeleteTextures(1, &name);
}

GLuint GpuTexture::Bind(const Texture& texture) {
    if (!texture.gpu || texture.gpu->IsStale()) {
        texture.gpu = std::make_shared<GpuTexture>();
        // The new texture has no pixels yet, even if the image was uploaded to an earlier one.
        texture.uploaded = false;
    }
    glBindTexture(GL_TEXTURE_2D, texture.gpu->name);
    if (!texture.uploaded) {
        UploadImage(texture.Pixels(), texture.sampling);
        texture.uploaded = true;
    }
    return texture.gpu->name;
}

void SetAttribute(GLuint attribute, int count, GLenum type, std::size_t stride,
                  std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Everything but floats is normalised: a colour byte of 255 arrives as 1, and bone 3 as 3/255,
    // which the shader has to scale back. The call also ties the attribute to the array buffer
    // bound now.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, GLsizei(stride),
                          reinterpret_cast<const void*>(offset));
}

GpuMesh::GpuMesh() {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // The vertex array remembers this binding, so binding it later brings the index buffer along.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    constexpr std::size_t stride = sizeof(PackedVertex);
    SetAttribute(kPositionAttribute, 3, GL_FLOAT, stride, offsetof(PackedVertex, position));
    SetAttribute(kNormalAttribute, 3, GL_FLOAT, stride, offsetof(PackedVertex, normal));
    SetAttribute(kUvAttribute, 2, GL_FLOAT, stride, offsetof(PackedVertex, uv));
    SetAttribute(kColorAttribute, 4, GL_UNSIGNED_BYTE, stride, offsetof(PackedVertex, color));
    SetAttribute(kBonesAttribute, 4, GL_UNSIGNED_BYTE, stride, offsetof(PackedVertex, bones));
    SetAttribute(kWeightsAttribute, 4, GL_FLOAT, stride, offsetof(PackedVertex, weights));
}

GpuMesh::~GpuMesh() {
    if (IsStale()) return;
    const GLuint buffers[] = {vertexBuffer, indexBuffer, instanceBuffer};
    // The instance buffer may still be 0, which OpenGL ignores.
    glDeleteBuffers(3, buffers);
    glDeleteVertexArrays(1, &vertexArray);
}

GpuMesh& GpuMesh::Bind(const Mesh& mesh) {
    if (!mesh.gpu || mesh.gpu->IsStale()) {
        mesh.gpu = std::make_shared<GpuMesh>();
        mesh.uploaded = false;
    }
    // Must precede Upload, which fills the index buffer of whichever vertex array is bound.
    glBindVertexArray(mesh.gpu->vertexArray);
    if (!mesh.uploaded) {
        mesh.gpu->Upload(mesh.Data());
        mesh.uploaded = true;
    }
    return *mesh.gpu;
}

void GpuMesh::Upload(const MeshData& data) {
    std::vector<PackedVertex> packed;
    packed.reserve(data.vertices.size());
    for (const Vertex& vertex : data.vertices) {
        packed.push_back({vertex.position, vertex.normal, vertex.uv, Pixel::From(vertex.color),
                          vertex.skin.bones, vertex.skin.weights});
        // Finds the highest slot with a weight: 0.5, 0, 0.5, 0 gives 3, counting the empty one
        // between. An upload can only raise the number, so later ones with fewer bones keep the
        // larger.
        for (int i = bonesPerVertex; i < 4; ++i) {
            if (vertex.skin.weights[i] > 0) bonesPerVertex = i + 1;
        }
    }
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, std::span(packed).size_bytes(), packed.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(data.indices).size_bytes(), data.indices.data(),
                 GL_STATIC_DRAW);
}

// The mesh must be bound first, since the attributes are recorded in the current vertex array.
// They are set up on the first call only, so a mesh that is never instanced goes without this
// buffer.
void GpuMesh::SetInstances(std::span<const Instance> instances) {
    if (instanceBuffer == 0) {
        glGenBuffers(1, &instanceBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        constexpr std::size_t stride = sizeof(Instance);
        SetAttribute(kInstancePlaceAttribute, 4, GL_FLOAT, stride, offsetof(Instance, position));
        SetAttribute(kInstanceScaleAttribute, 3, GL_FLOAT, stride, offsetof(Instance, scale));
        SetAttribute(kInstanceTintAttribute, 4, GL_UNSIGNED_BYTE, stride, offsetof(Instance, tint));
        SetAttribute(kInstanceUvAttribute, 2, GL_FLOAT, stride, offsetof(Instance, uvOffset));
        // Needs the instance attributes to be numbered in a row from place to uv. A divisor of 1
        // moves them on once per instance instead of once per vertex.
        for (GLuint i = kInstancePlaceAttribute; i <= kInstanceUvAttribute; ++i)
            glVertexAttribDivisor(i, 1);
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // Replaces the whole storage, so draws already issued keep the instances they were given.
    glBufferData(GL_ARRAY_BUFFER, instances.size_bytes(), instances.data(), GL_STREAM_DRAW);
}

Framebuffer::Framebuffer(int width, int height, int samples)
    : width(width), height(height), samples(samples) {
    glGenFramebuffers(1, &name);
    Bind();
    color = AttachStorage(GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height, samples);
    depth = AttachStorage(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, width, height, samples);
}

Framebuffer::~Framebuffer() {
    if (IsStale()) return;
    glDeleteFramebuffers(1, &name);
    glDeleteRenderbuffers(1, &color);
    glDeleteRenderbuffers(1, &depth);
}

// Copies colour only, pixel for pixel; into a target without multisampling this also resolves the
// samples. Afterwards the target is bound for both drawing and reading.
void Framebuffer::CopyTo(GLuint target) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, name);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
}

// Lets drawing go into an existing texture, which it does not own: the destructor deletes only the
// framebuffer. The new framebuffer stays bound.
TextureTarget::TextureTarget(GLenum attachment, GLuint texture) {
    glGenFramebuffers(1, &name);
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
}

TextureTarget::~TextureTarget() {
    if (!IsStale()) glDeleteFramebuffers(1, &name);
}

// Reads from the lower left corner of the framebuffer bound for reading, then flips the rows so
// that the top comes first. Pixels of four bytes fit the default row alignment, so no padding gets
// in between.
Image ReadPixels(int width, int height) {
    Image image(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    return image.FlippedVertically();
}

}  // namespace engine
