// Names of the drawing types, for headers that only hold them.
#pragma once

#include <memory>

namespace engine {

class Camera;
class DrawList;
class Font;
class Image;
class Light;
class LineRenderer;
class Material;
class Mesh;
class MeshRenderer;
class ParticleSystem;
class Renderer;
class SkinnedMeshRenderer;
class SpriteRenderer;
class Texture;
class TrailRenderer;
class WorldText;

using MaterialPtr = std::shared_ptr<Material>;
using MeshPtr = std::shared_ptr<Mesh>;
using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
