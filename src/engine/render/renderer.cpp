/*
 * Turns the components that show things into DrawItems for one camera. ScenePass walks
 * Renderer::Live(), culls by WorldBounds, and calls Submit only on what is in view or casts a
 * shadow into it. The items hold bare pointers and spans into the component, so its mesh,
 * material, bones and instances must stay put until the frame is drawn. Sprites and text write to
 * their own material as they submit, and text also rebuilds its mesh when the words or the font
 * change.
 */
#include "engine/render/renderer.h"

#include <stdexcept>

#include "engine/render/camera.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"

namespace engine {
namespace {

// The em square's width bounds that of any letter.
constexpr float kWidestLetter = 1;
// Closer than this, everything is as large as it gets on the screen.
constexpr float kNearest = 0.1f;

MeshData LetterQuads(std::string_view text, const Font& font) {
    MeshBuilder letters;
    const float middle = font.CapHeight(1) / 2;
    font.LayOut(text, 1, [&](char32_t letter, float x) {
        const GlyphAtlas::Glyph& glyph = GlyphAtlas::Find(font, letter);
        const float left = x + glyph.min.x, right = x + glyph.max.x;
        const float top = -glyph.min.y - middle, bottom = -glyph.max.y - middle;
        // Glyph v counts from the top of the sheet, mesh v from the bottom: 0.25 to 0.5 becomes
        // 0.5 to 0.75.
        letters.UvRect({glyph.uvMin.x, 1 - glyph.uvMax.y}, {glyph.uvMax.x, 1 - glyph.uvMin.y})
            .Quad({left, bottom, 0}, {left, top, 0}, {right, top, 0}, {right, bottom, 0});
    });
    return letters.Take();
}

}  // namespace

Roster<Light>& Light::Live() {
    static Roster<Light> live;
    return live;
}

Roster<Renderer>& Renderer::Live() {
    static Roster<Renderer> live;
    return live;
}

Roster<BlobShadow>& BlobShadow::Live() {
    static Roster<BlobShadow> live;
    return live;
}

// Gives the upright box around the turned one. Each matrix column is a local axis in world space,
// and the absolute values add up what each contributes: a 2 x 1 x 2 box turned 45 degrees about y
// becomes 2.83 wide and deep.
Bounds Renderer::ToWorld(const Bounds& local) const {
    const Mat4 matrix = Object().Matrix();
    const Vec3 size = local.Size();
    const Vec4 worldSize =
        glm::abs(matrix[0]) * size.x + glm::abs(matrix[1]) * size.y + glm::abs(matrix[2]) * size.z;
    return Bounds::Around(Vec3(matrix * Vec4(local.Center(), 1)), Vec3(worldSize));
}

Bounds MeshRenderer::WorldBounds() const {
    return ToWorld(localBounds ? *localBounds : mesh ? mesh->LocalBounds() : Bounds{});
}

// Compares the height of the world box on the screen with the limit. At 20 units and a 60 degree
// field of view the view is 23.1 high, so a box 2 high covers about 94 of 1080 pixels. The lower
// bound on the distance keeps the division finite when the camera is at the centre.
const Mesh* MeshRenderer::MeshSeenBy(const Camera& camera) const {
    if (!distantMesh || camera.orthographicSize > 0) return mesh.get();
    const Bounds bounds = WorldBounds();
    const float distance = std::max(Distance(bounds.Center(), camera.Position()), kNearest);
    const float viewHeight = 2 * distance * std::tan(glm::radians(camera.fieldOfView) / 2);
    const float pixels = bounds.Size().y / viewHeight * camera.PixelSize().y;
    return pixels < distantBelowPixels ? distantMesh.get() : mesh.get();
}

void MeshRenderer::Submit(const Camera& camera, std::vector<DrawItem>& items) {
    if (!mesh) return;
    const Mesh* shown = MeshSeenBy(camera);
    const std::size_t laterParts = shown->Data().partStarts.size();
    const Mat4 model = Object().Matrix();
    items.push_back(
        {.mesh = shown, .material = material.get(), .model = model, .part = 0, .time = shaderTime});
    for (std::size_t i = 0; i < laterParts; ++i) {
        // Only parts past the end of partMaterials fall back to `material`. A null entry inside
        // the list gives an item without a material, which ScenePass::Gather skips.
        const MaterialPtr& own = i < partMaterials.size() ? partMaterials[i] : material;
        items.push_back({.mesh = shown,
                         .material = own.get(),
                         .model = model,
                         .part = int(i) + 1,
                         .time = shaderTime});
    }
}

MeshRenderer& AddMesh(SceneObject& object, MeshPtr mesh, MaterialPtr material) {
    MeshRenderer& renderer = object.Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.material = std::move(material);
    return renderer;
}

void SkinnedMeshRenderer::Bind(const std::vector<SceneObject*>& skeleton) {
    // Checked first, so that a skeleton that is too large leaves the earlier binding as it was.
    if (skeleton.size() > kMaxBones) throw std::length_error("A skin has too many bones");
    bones.assign(skeleton.begin(), skeleton.end());
    meshToBone.clear();
    for (const SceneObject* bone : skeleton) {
        // Takes a vertex from the mesh's space to that of the bone as it stands now. Entries run
        // parallel to `bones`.
        meshToBone.push_back(glm::inverse(bone->Matrix()) * Object().Matrix());
    }
}

void SkinnedMeshRenderer::Submit(const Camera& camera, std::vector<DrawItem>& items) {
    const Mat4 worldToMesh = glm::inverse(Object().Matrix());
    boneRows.resize(3 * bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        // A bone that is gone leaves its rows as they were last written.
        if (!bones[i]) continue;
        // In the binding pose this product is the identity, so the mesh keeps its shape. It ends
        // in the mesh's space because the item still carries the object's matrix. Transposing
        // makes glm's columns into rows; the fourth is 0, 0, 0, 1 and is left out, so bone 2 fills
        // rows 6 to 8.
        const Mat4 rows = glm::transpose(worldToMesh * bones[i]->Matrix() * meshToBone[i]);
        for (int row = 0; row < 3; ++row) boneRows[3 * i + row] = rows[row];
    }
    // The list may already hold other items; only those added here get the bones.
    const std::size_t first = items.size();
    MeshRenderer::Submit(camera, items);
    for (std::size_t i = first; i < items.size(); ++i) items[i].bones = boneRows;
}

void InstancedRenderer::SetInstances(std::vector<Instance> value) {
    instances = std::move(value);
    bounds.reset();
}

Bounds InstancedRenderer::WorldBounds() const {
    if (instances.empty() || !mesh) return ToWorld({});
    if (!bounds) {
        // The furthest the mesh reaches from its origin along each axis: min (-1, 0, -1) and max
        // (1, 3, 1) give (1, 3, 1). The length of this, scaled, is a radius that holds the copy at
        // any yaw. The box is kept in the object's space, so moving the object costs only ToWorld.
        const Vec3 corner = glm::max(-mesh->LocalBounds().min, mesh->LocalBounds().max);
        // Starts at an instance, not at the origin, which may lie far from all of them.
        bounds = Bounds::Around(instances.front().position, kZero);
        for (const Instance& instance : instances) {
            const float reach = Length(corner * instance.scale);
            bounds->Include(instance.position - reach);
            bounds->Include(instance.position + reach);
        }
    }
    return ToWorld(*bounds);
}

void InstancedRenderer::Submit(const Camera&, std::vector<DrawItem>& items) {
    if (instances.empty()) return;
    items.push_back({.mesh = mesh.get(),
                     .material = material.get(),
                     .model = Object().Matrix(),
                     .instances = instances});
}

// Each sprite needs a material of its own: all renderers submit before anything is drawn, so in a
// shared one the last sprite's texture would show on all.
SpriteRenderer::SpriteRenderer() {
    material = Material::Unlit(kWhite, nullptr, Blend::Alpha);
    material->doubleSided = true;
}

Bounds SpriteRenderer::WorldBounds() const { return ToWorld(Bounds::Around(kZero, {size, 0})); }

void SpriteRenderer::Submit(const Camera&, std::vector<DrawItem>& items) {
    if (!sprite) return;
    material->SetMainTexture(sprite.texture);
    material->mainTextureScale = sprite.max - sprite.min;
    // Sprite fractions count from the top, v from the bottom: the top quarter, 0 to 0.25, gets
    // scale 0.25 and offset 0.75.
    material->mainTextureOffset = {sprite.min.x, 1 - sprite.max.y};
    // The tighter side decides: a 200 x 100 picture in a 1 x 1 space has room (0.005, 0.01), so it
    // is drawn 1 x 0.5.
    const Vec2 room = size / sprite.Size();
    const Vec3 fitted(sprite.Size() * std::min(room.x, room.y), 1);
    items.push_back({.mesh = Mesh::Quad().get(),
                     .material = material.get(),
                     .model = Object().Matrix() * ComposeMatrix(kZero, kNoRotation, fitted),
                     .tint = color});
}

WorldText::WorldText() {
    material = Material::Unlit(kWhite, GlyphAtlas::Sheet(), Blend::Alpha);
    material->shader = "text";
    material->doubleSided = true;
}

// An estimate that needs no layout. It is twice the widest possible text because alignment can put
// all of it on either side of the origin: three letters of size 1 get a box from -3 to 3.
Bounds WorldText::WorldBounds() const {
    return ToWorld(Bounds::Around(kZero, 2 * size * Vec3(kWidestLetter * text.size(), 1, 0)));
}

void WorldText::Submit(const Camera&, std::vector<DrawItem>& items) {
    if (text.empty()) return;
    const Font& face = font ? *font : Font::Bold();
    // Size, alignment and colours are left out of this test, as they go into the matrix, the tint
    // and the material instead of the mesh.
    if (text != meshText || &face != meshFont) {
        mesh = Mesh::From(LetterQuads(text, face));
        meshText = text;
        meshFont = &face;
        meshWidth = face.Width(text, 1);
    }
    // The mesh is laid out at size 1, so its width scales directly: a width of 8 with maxWidth 4
    // is drawn at 0.5 at most.
    const float scale = maxWidth > 0 ? std::min(size, maxWidth / meshWidth) : size;
    const float shareOnLeft = align == Align::Left ? 0 : align == Align::Centre ? 0.5f : 1;
    const Vec3 start(-shareOnLeft * meshWidth * scale, 0, 0);
    material->SetColor("_Outline", outline.a > 0 ? outline : WithAlpha(color, 0));
    items.push_back({.mesh = mesh.get(),
                     .material = material.get(),
                     .model = Object().Matrix() * ComposeMatrix(start, kNoRotation, Vec3(scale)),
                     .tint = color});
}

}  // namespace engine
