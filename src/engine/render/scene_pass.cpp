/*
 * Draws one camera's view in two steps. Prepare chooses the lights, fits the shadow map to the
 * ground in view, gathers renderers into `visible` and `casters`, and draws the casters' depth as
 * seen from the sun. Draw then puts the sorted visible entries into the framebuffer that the
 * caller has bound, so it must follow Prepare, while the camera and the submitted components are
 * still alive. Both steps go through DrawEntry, which remembers the program and material in use to
 * skip repeated state changes.
 */
#include "engine/render/scene_pass.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <tuple>

#include "engine/core/clock.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

constexpr float kShadowReach = 60;          // how far from a low camera shadows are drawn
constexpr float kShadowReachPerHeight = 4;  // a high camera sees further
constexpr float kShadowMargin = 2;
constexpr float kShadowSizeStep =
    4;  // the map's extent changes in steps, so that edges don't crawl
// Reaches this far both ways along the sun's direction from the centre of the ground in view.
constexpr float kShadowDepth = 150;
constexpr float kFaintBlob = 0.45f;
// Lifts the blobs off the ground, whose depth would otherwise tie with theirs and make them
// flicker.
constexpr float kBlobHeight = 0.02f;
constexpr float kBlobFadeHeight = 12;
// Below zero, so blobs are drawn before blended things of order 0 and lie beneath them.
constexpr int kBlobOrder = -10;

// Relies on the order of Blend's values: everything from Alpha onwards counts as blended.
bool IsBlended(const Material& material) { return material.blend >= Blend::Alpha; }

void SetEnabled(GLenum capability, bool isOn) {
    isOn ? glEnable(capability) : glDisable(capability);
}

void SetRasterState(const Material& material) {
    SetEnabled(GL_CULL_FACE, !material.doubleSided);
    SetEnabled(GL_DEPTH_TEST, material.depthTest);
    SetEnabled(GL_BLEND, IsBlended(material));
    // Blended things are still hidden by opaque ones in front, but write no depth, so they never
    // cut holes in each other.
    glDepthMask(!IsBlended(material));
    const GLenum below = material.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
    // Alpha has factors of its own, so that coverage adds up in the target: 0.5 over 0.5 gives
    // 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, below, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void SetUniform(const Program& program, const char* name, Vec3 value) {
    glUniform3fv(program.Location(name), 1, &value.x);
}

void SetUniform(const Program& program, const char* name, Vec4 value) {
    glUniform4fv(program.Location(name), 1, &value.x);
}

void SetUniform(const Program& program, const char* name, const Mat4& value) {
    glUniformMatrix4fv(program.Location(name), 1, GL_FALSE, &value[0].x);
}

// partStarts holds the first index of the second and later parts. With starts {300, 420} and 600
// indices, part 0 is 0 to 300, part 1 is 300 to 420 and part 2 is 420 to 600; part -1 takes all
// 600.
void DrawTriangles(const DrawItem& item) {
    const MeshData& data = item.mesh->Data();
    const int laterParts = int(data.partStarts.size());
    const std::size_t first = item.part > 0 ? data.partStarts[item.part - 1] : 0;
    const std::size_t end =
        item.part >= 0 && item.part < laterParts ? data.partStarts[item.part] : data.indices.size();
    // The pointer is a byte offset into the bound index buffer: index 300 is byte 1200. An item
    // without instances is drawn once.
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(end - first), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(first * sizeof(std::uint32_t)),
                            std::max(GLsizei(item.instances.size()), 1));
}

// Where a corner of the view meets the ground, or as far as shadows reach.
Vec3 GroundInView(const Camera& camera, Vec2 corner) {
    const Vec3 eye = camera.Position();
    const Vec3 direction = Normalized(camera.ViewportToWorld({corner, 1}) - eye);
    // From an eye 10 up, a ray with direction.y = -0.5 meets the ground after 20 units. Rays near
    // or above the horizon stop at the reach, 60 here; from a height of 20 it is 80.
    const float reach = std::max(kShadowReach, eye.y * kShadowReachPerHeight);
    return Flat(eye +
                direction * (direction.y < 0 ? std::min(eye.y / -direction.y, reach) : reach));
}

}  // namespace

ScenePass::ShadowMap::ShadowMap(int size) : size(size) {
    glBindTexture(GL_TEXTURE_2D, texture.name);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Makes a lookup return the result of a depth comparison instead of the stored depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    // Comes last, as the framebuffer needs a texture that already has storage.
    target.emplace(GL_DEPTH_ATTACHMENT, texture.name);
}

ScenePass::ScenePass()
    : blank(Texture::FromImage(Image(1, 1, kWhite), {.filter = Filter::Nearest})),
      blobMesh(MeshBuilder().Quad({-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}).Build()),
      blobMaterial(Material::Unlit(Rgb(0x04140c), Texture::SoftDot(), Blend::Alpha)) {
    blobMaterial->order = kBlobOrder;
    // Stands in for the sun where no light of that kind reaches the camera, and then nothing casts
    // shadows.
    plainLight.castsShadows = false;
}

// The order matters: the shadow map is aimed along the sun that FindLights picks, and Gather culls
// casters against the aimed map.
void ScenePass::Prepare(const Camera& newCamera) {
    camera = &newCamera;
    viewProjection = camera->ViewProjection();
    FindLights();
    hasShadows = AimShadowMap();
    Gather();
    if (hasShadows) DrawShadowMap();
}

// Keeps one light of each sort; where several match the camera's mask, the last one visited wins.
void ScenePass::FindLights() {
    sun = &plainLight;
    towardsSun = camera->Object().ToWorldDirection(Normalized(Vec3(-0.4f, 0.55f, -0.75f)));
    pointLight = nullptr;
    Light::Live().ForEach([this](const Light& light) {
        if ((light.cullingMask & camera->cullingMask) == 0) return;
        if (light.kind == Light::Kind::Point) {
            pointLight = &light;
        } else {
            sun = &light;
            towardsSun = -light.Forward();
        }
    });
}

// Fits the map around the ground that the camera sees. False if there are to be no shadows.
bool ScenePass::AimShadowMap() {
    const int size = Quality::Current().shadowMapSize;
    if (size == 0 || !sun->castsShadows || camera->targetTexture) return false;

    // Turns world directions so that z runs along the sunlight; x and y then span the map.
    const Quat toSunSpace = Inverse(LookRotation(-towardsSun));
    Bounds seen = Bounds::Around(toSunSpace * GroundInView(*camera, {0, 0}), kZero);
    // The last point lies midway between two corners. Rays cut off at the reach end on an arc,
    // whose middle bulges past the line between its ends.
    for (Vec2 corner : {Vec2(1, 0), Vec2(0, 1), Vec2(1, 1), Vec2(0.5f, 1)}) {
        seen.Include(toSunSpace * GroundInView(*camera, corner));
    }
    // Half extents of 37.2 become 39.2 with the margin, then round up to 40.
    const Vec2 half =
        glm::ceil((Vec2(seen.Extents()) + kShadowMargin) / kShadowSizeStep) * kShadowSizeStep;
    // The centre moves in whole texels, so that shadow edges stay still while the camera glides.
    // At a half extent of 40 and 2048 pixels, a texel is about 0.04 units.
    const Vec2 texel = 2.0f * half / float(size);
    const Vec3 centre(glm::round(Vec2(seen.Center()) / texel) * texel, seen.Center().z);
    sunViewProjection =
        glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, -kShadowDepth, kShadowDepth) *
        ComposeMatrix(-centre, toSunSpace, kOne);
    return true;
}

void ScenePass::Gather() {
    visible.clear();
    casters.clear();
    // Without shadows sunViewProjection is left from an earlier pass; `casts` tests hasShadows
    // before it looks at sunView.
    const Frustum view(viewProjection), sunView(sunViewProjection);
    std::vector<DrawItem> items;
    Renderer::Live().ForEach([&](Renderer& renderer) {
        // A renderer without a main material is skipped whole, even if its parts have their own.
        if (!InMask(camera->cullingMask, renderer.Object().Layer()) || !renderer.material) return;
        const Bounds bounds = renderer.WorldBounds();
        const bool isSeen = renderer.material->isSky || view.Intersects(bounds);
        // A shadow is no longer than about twice the height of what casts it.
        const Vec3 shadowLength = Flat(Vec3(2 * bounds.max.y));
        // Something out of view still counts if its shadow may fall into view. The box is
        // stretched down to the ground and sideways by twice its top's height: a top at 3 adds 6
        // units each way.
        const bool casts =
            hasShadows && renderer.castsShadows && sunView.Intersects(bounds) &&
            view.Intersects({WithY(bounds.min, 0) - shadowLength, bounds.max + shadowLength});
        if (!isSeen && !casts) return;

        // Judged by the centre alone, so an object is lit by the point light as a whole or not at
        // all.
        const bool pointLit = pointLight &&
                              InMask(pointLight->cullingMask, renderer.Object().Layer()) &&
                              Distance(bounds.Center(), pointLight->Position()) < pointLight->range;
        items.clear();
        renderer.Submit(*camera, items);
        for (const DrawItem& item : items) {
            if (!item.material) continue;
            // All parts of a renderer share one distance, and the stable sort leaves equal ones in
            // the order they were submitted.
            const Entry entry{item, Distance(bounds.Center(), camera->Position()), pointLit};
            if (isSeen) visible.push_back(entry);
            if (casts) casters.push_back(entry);
        }
    });
    // Must come before the sort, which gives the blobs their place among the blended things.
    GatherBlobShadows();

    // Opaque things go front to back, so that hidden pixels are never shaded.
    std::ranges::stable_sort(visible, {}, [](const Entry& entry) {
        const Material& material = *entry.item.material;
        const bool blended = IsBlended(material);
        // Blended things come after all opaque ones and, by the negated distance, far to near: 10
        // away sorts as -10, before 5 as -5. The sky comes last in its group, so opaque things
        // already cover much of it.
        return std::tuple(blended, material.isSky, material.order,
                          blended ? -entry.distance : entry.distance);
    });
}

void ScenePass::GatherBlobShadows() {
    blobs.clear();
    BlobShadow::Live().ForEach([this](const BlobShadow& blob) {
        if (!InMask(camera->cullingMask, blob.Object().Layer()) || camera->targetTexture) return;
        // At a height of 6 this is 0.5: the blob grows to 1.5 times its radius and keeps 0.75 of
        // its opacity. From 12 up it has faded out.
        const float height = Clamp01(blob.Position().y / kBlobFadeHeight);
        const float opacity = blob.opacity * (hasShadows ? kFaintBlob : 1) * (1 - height * height);
        blobs.push_back({.position = WithY(blob.Position(), kBlobHeight),
                         .scale = Vec3(blob.radius * (1 + height)),
                         .tint = Pixel::From(WithAlpha(kWhite, opacity))});
    });
    // An item with no instances would still be drawn once by DrawTriangles, as a blob nobody asked
    // for.
    if (blobs.empty()) return;
    // The item views `blobs`, which must not change from here until Draw is done.
    visible.push_back(
        {{.mesh = blobMesh.get(), .material = blobMaterial.get(), .instances = blobs}, 0, false});
}

void ScenePass::DrawShadowMap() {
    const int size = Quality::Current().shadowMapSize;
    glActiveTexture(GL_TEXTURE0);
    if (!shadowMap || shadowMap->size != size) shadowMap = std::make_unique<ShadowMap>(size);
    // The map may still be bound for reading, from its creation or an earlier Draw; reading a
    // texture while drawing into it is undefined.
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowMap->target->name);
    // Clearing obeys both the scissor and the depth mask, and an earlier blended draw may have
    // turned the mask off.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glViewport(0, 0, size, size);

    // The rim stays clear: it is what the ground beyond the map reads.
    glEnable(GL_SCISSOR_TEST);
    // Clamping to the edge repeats this one-texel rim outwards. A 2048 map is drawn on 2046 x 2046
    // texels.
    glScissor(1, 1, size - 2, size - 2);
    // Forces the view's uniforms to be set again, as a program may still hold those of another
    // pass or camera.
    programInUse = nullptr;
    for (const Entry& entry : casters) DrawEntry(entry, true);
    glDisable(GL_SCISSOR_TEST);
}

void ScenePass::Draw() {
    glActiveTexture(GL_TEXTURE0);
    // Unit 0 is kept for the shadow map.
    glBindTexture(GL_TEXTURE_2D, hasShadows ? shadowMap->texture.name : 0);
    programInUse = nullptr;
    for (const Entry& entry : visible) DrawEntry(entry, false);
}

ShaderFeatures ScenePass::FeaturesOf(const Entry& entry, const GpuMesh& mesh,
                                     bool depthOnly) const {
    const Material& material = *entry.item.material;
    // Depth needs no lighting, so gloss, shadows and the point light drop out with it, and
    // materials that differ only in these ask for the same features.
    const bool lit = material.lit && !depthOnly;
    return {
        .bonesPerVertex = entry.item.bones.empty() ? 0 : mesh.bonesPerVertex,
        .instanced = !entry.item.instances.empty(),
        .mainTexture = material.MainTexture() != nullptr,
        .lit = lit,
        .glossy = lit && material.gloss > 0,
        .shadowed = lit && hasShadows && material.receivesShadows,
        .pointLit = lit && entry.pointLit,
        .cutout = material.blend == Blend::Cutout,
        .opaque = !IsBlended(material),
        .sky = material.isSky,
        .depthOnly = depthOnly,
    };
}

void ScenePass::SetViewUniforms(const Program& program, bool depthOnly) const {
    SetUniform(program, "uViewProjection", depthOnly ? sunViewProjection : viewProjection);
    SetUniform(program, "uSunViewProjection", sunViewProjection);
    SetUniform(program, "uEye", camera->Position());
    SetUniform(program, "uTowardsSun", towardsSun);
    SetUniform(program, "uSunColor", Vec3(sun->color) * sun->intensity);
    SetUniform(program, "uSkyFill", Vec3(sun->skyFill));
    SetUniform(program, "uGroundFill", Vec3(sun->groundFill));
    // The uniforms may then keep old values: no entry is pointLit without a point light.
    if (!pointLight) return;
    SetUniform(program, "uPointLight", Vec4(pointLight->Position(), pointLight->range));
    SetUniform(program, "uPointLightColor", Vec3(pointLight->color) * pointLight->intensity);
}

void ScenePass::DrawEntry(const Entry& entry, bool depthOnly) {
    const DrawItem& item = entry.item;
    const Material& material = *item.material;
    // Bound before the program is chosen, because the features depend on the mesh's bones per
    // vertex.
    GpuMesh& mesh = GpuMesh::Bind(*item.mesh);
    const Program* program = programs.Find(material.shader, FeaturesOf(entry, mesh, depthOnly));
    if (!program) return;

    if (program != programInUse) {
        program->Use();
        SetViewUniforms(*program, depthOnly);
        programInUse = program;
        // Uniforms belong to a program, so the new one needs the material's values even if the
        // material stays the same.
        materialInUse = nullptr;
    }
    if (&material != materialInUse) {
        SetRasterState(material);
        program->SetProperties(material, *blank);
        SetUniform(*program, "uUvTransform",
                   Vec4(material.mainTextureScale, material.mainTextureOffset));
        glUniform1f(program->Location("uGloss"), material.gloss);
        materialInUse = &material;
    }

    SetUniform(*program, "uModel", item.model);
    SetUniform(*program, "uTint", item.tint);
    glUniform1f(program->Location("uTime"), item.time.value_or(Time::Now()));
    if (!item.bones.empty()) {
        // Counts rows, not bones: 20 bones send 60 vectors.
        glUniform4fv(program->Location("uBones[0]"), GLsizei(item.bones.size()), &item.bones[0].x);
    }
    if (!item.instances.empty()) mesh.SetInstances(item.instances);
    // A mirroring matrix, such as scale (-1, 1, 1), reverses the winding; without the switch,
    // culling would remove the wrong side.
    glFrontFace(glm::determinant(glm::mat3(item.model)) < 0 ? GL_CCW : GL_CW);
    DrawTriangles(item);
    ++drawCalls;
}

}  // namespace engine
