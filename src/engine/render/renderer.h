// The components that show an object: meshes, skins, instances, sprites and text.
//
//   AddMesh(object, Mesh::Cube(), Material::Lit(Rgb(0xff8800)));
#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/core/roster.h"
#include "engine/render/font.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"

namespace engine {

// One of many copies of a mesh.
struct Instance {
    Vec3 position;
    float yaw = 0;  // radians
    Vec3 scale = kOne;
    Pixel tint{255, 255, 255, 255};
    Vec2 uvOffset;
};

// What a renderer asks to have drawn. All that it points to must last until the frame is drawn.
struct DrawItem {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Mat4 model;
    int part = -1;  // -1: the whole mesh
    Color tint = kWhite;
    std::span<const Vec4> bones;  // three rows of a matrix for each
    std::span<const Instance> instances;
    std::optional<float> time;  // the shader's uTime, in seconds; none: the game's clock
};

class Renderer : public Component {
public:
    MaterialPtr material;
    bool castsShadows = false;
    // A clock of its own for a shader that moves with time, such as a cloth that stops when
    // nobody watches it; none: the game's.
    std::optional<float> shaderTime;

    static Roster<Renderer>& Live();

    virtual Bounds WorldBounds() const = 0;
    // Called only while drawing, and only when in view.
    virtual void Submit(const Camera& camera, std::vector<DrawItem>& items) = 0;

    void OnEnable() override { Live().Add(this); }
    void OnDisable() override { Live().Remove(this); }

protected:
    Bounds ToWorld(const Bounds& local) const;
};

class MeshRenderer : public Renderer {
public:
    MeshPtr mesh;
    // For the mesh's second and later parts; a part without one uses `material`.
    std::vector<MaterialPtr> partMaterials;
    // Spares building a deferred mesh just to measure it, and covers what a shader or bones move.
    std::optional<Bounds> localBounds;
    // A plainer mesh of the same parts, drawn instead where the object stands less than
    // `distantBelowPixels` tall on the screen: detail that small is never seen, yet it costs.
    MeshPtr distantMesh;
    float distantBelowPixels = 0;

    Bounds WorldBounds() const override;
    void Submit(const Camera& camera, std::vector<DrawItem>& items) override;

protected:
    const Mesh* MeshSeenBy(const Camera& camera) const;
};

MeshRenderer& AddMesh(SceneObject& object, MeshPtr mesh, MaterialPtr material);

// A mesh that follows bones. Set `localBounds` to a box that holds every pose.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    SkinnedMeshRenderer() { castsShadows = true; }

    // The bones, in the order of the mesh's indices, must now stand as the mesh was modelled.
    void Bind(const std::vector<SceneObject*>& skeleton);
    const std::vector<Handle<SceneObject>>& Bones() const { return bones; }

    void Submit(const Camera& camera, std::vector<DrawItem>& items) override;

private:
    std::vector<Handle<SceneObject>> bones;
    std::vector<Mat4> meshToBone;
    std::vector<Vec4> boneRows;
};

// Many copies of one mesh in a single draw call. Instances are in the object's space.
class InstancedRenderer : public Renderer {
public:
    MeshPtr mesh;

    const std::vector<Instance>& Instances() const { return instances; }
    void SetInstances(std::vector<Instance> value);

    Bounds WorldBounds() const override;
    void Submit(const Camera& camera, std::vector<DrawItem>& items) override;

private:
    std::vector<Instance> instances;
    mutable std::optional<Bounds> bounds;
};

// A picture in the object's xy plane, centred on it, that reads correctly when looked at along +z.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer();

    Sprite sprite;
    Color color = kWhite;
    Vec2 size{1, 1};  // the picture is fitted inside, keeping its proportions

    Bounds WorldBounds() const override;
    void Submit(const Camera& camera, std::vector<DrawItem>& items) override;
};

// One line of text in the object's xy plane, that reads correctly when looked at along +z.
class WorldText : public Renderer {
public:
    enum class Align { Left, Centre, Right };

    WorldText();

    std::string text;
    const Font* font = nullptr;  // none: the bold face
    float size = 1;
    float maxWidth = 0;  // longer text shrinks to fit; 0: no limit
    Align align = Align::Centre;
    Color color = kWhite;
    Color outline = kClear;

    Bounds WorldBounds() const override;
    void Submit(const Camera& camera, std::vector<DrawItem>& items) override;

private:
    MeshPtr mesh;
    std::string meshText;
    const Font* meshFont = nullptr;
    float meshWidth = 0;
};

// A soft shadow on the ground (y = 0) below the object. All of them together cost one draw call.
// Where there is a shadow map it is fainter, and only roots the object to the ground.
class BlobShadow : public Component {
public:
    float radius = 0.55f;
    float opacity = 0.5f;

    static Roster<BlobShadow>& Live();

    void OnEnable() override { Live().Add(this); }
    void OnDisable() override { Live().Remove(this); }
};

}  // namespace engine
