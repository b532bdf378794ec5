// Draws what one camera sees: the sun's shadow map first, then the opaque and the blended things.
// Only the renderer's own sources include this.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/program.h"

namespace engine {

class ScenePass {
public:
    ScenePass();

    // Gathers what is in view and draws the shadow map; this changes the bound framebuffer.
    void Prepare(const Camera& camera);
    // Into the bound framebuffer and viewport.
    void Draw();

    // Since the last reset, shadow maps included.
    int DrawCalls() const { return drawCalls; }
    void ResetDrawCalls() { drawCalls = 0; }

private:
    struct Entry {
        DrawItem item;
        float distance;
        bool pointLit;
    };
    struct ShadowMap {
        explicit ShadowMap(int size);

        int size;
        GpuTexture texture;
        std::optional<TextureTarget> target;
    };

    void FindLights();
    bool AimShadowMap();
    void Gather();
    void GatherBlobShadows();
    void DrawShadowMap();
    void DrawEntry(const Entry& entry, bool depthOnly);
    ShaderFeatures FeaturesOf(const Entry& entry, const GpuMesh& mesh, bool depthOnly) const;
    void SetViewUniforms(const Program& program, bool depthOnly) const;

    ProgramLibrary programs;
    TexturePtr blank;
    std::unique_ptr<ShadowMap> shadowMap;
    MeshPtr blobMesh;
    MaterialPtr blobMaterial;
    Light plainLight;

    // Of the camera being drawn.
    const Camera* camera = nullptr;
    Mat4 viewProjection;
    const Light* sun = nullptr;
    Vec3 towardsSun;
    const Light* pointLight = nullptr;
    bool hasShadows = false;
    Mat4 sunViewProjection;
    std::vector<Entry> visible, casters;
    std::vector<Instance> blobs;
    const Program* programInUse = nullptr;
    const Material* materialInUse = nullptr;
    int drawCalls = 0;
};

}  // namespace engine
