// Models a mesh out of simple solids. Whatever is added takes the current colour, bone weights and
// placement.
//
//   MeshBuilder cone;
//   cone.Tint(orange).Box({0, 0.01f, 0}, {0.4f, 0.02f, 0.4f}).Tube({0, 0, 0}, {0, 0.5f, 0}, 0.15f,
//   0.03f); return cone.Take();
#pragma once

#include "engine/render/mesh.h"

namespace engine {

class MeshBuilder {
public:
    // One cross-section of a loft: an ellipse in the xz plane of `rotation`.
    struct Ring {
        Vec3 centre{0};
        Vec2 radii{1};
        Quat rotation{1, 0, 0, 0};
    };

    MeshBuilder& Tint(Color color);
    MeshBuilder& Skin(BoneWeights weights);
    // The shapes' own 0..1 texture coordinates are fitted into this rectangle.
    MeshBuilder& UvRect(Vec2 min, Vec2 max);
    MeshBuilder& Place(Vec3 position, Quat rotation = Quat(1, 0, 0, 0), Vec3 scale = Vec3(1));
    // What follows is drawn with the renderer's next material.
    MeshBuilder& NextPart();

    // Corners clockwise as seen from the front; a quad's start at the texture's bottom left.
    MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c);
    MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    MeshBuilder& Box(Vec3 centre, Vec3 size);
    MeshBuilder& Sphere(Vec3 centre, float radius, int sides = 12);
    MeshBuilder& Ellipsoid(Vec3 centre, Vec3 radii, int sides = 12);
    // A cylinder or cone with flat ends.
    MeshBuilder& Tube(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 8);
    MeshBuilder& Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 8);
    // Turns a profile of (radius, height) points, bottom first, about the y axis. Smooth; give a
    // point twice for a sharp edge.
    MeshBuilder& Lathe(const std::vector<Vec2>& profile, int sides = 16);
    // A smooth skin over rings listed along their own up direction. u runs round from -z by way of
    // +x, and v along. A ring of radius 0 closes an end.
    MeshBuilder& Loft(const std::vector<Ring>& rings, int sides = 12);
    // A smooth sheet: point(u, v) for u and v in 0..1, u to the right and v up as seen from the
    // front.
    MeshBuilder& Surface(int columns, int rows, const std::function<Vec3(float, float)>& point);
    // Another mesh's triangles, placed and tinted.
    MeshBuilder& Append(const MeshData& other);

    // For finishing touches: `size_t first = b.VertexCount(); b.Loft(...); b.Adjust(first, ...)`.
    std::size_t VertexCount() const { return data.vertices.size(); }
    MeshBuilder& Adjust(std::size_t firstVertex, const std::function<void(Vertex&)>& change);

    MeshData Take() { return std::move(data); }
    MeshPtr Build() { return Mesh::From(Take()); }

private:
    std::uint32_t AddVertex(Vec3 position, Vec3 normal, Vec2 uv);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void AddGrid(int columns, int rows, const std::vector<Vec3>& points, bool closed);
    void Revolve(Vec3 origin, Vec3 axis, const std::vector<Vec2>& profile, int sides);

    MeshData data;
    Color color{1, 1, 1, 1};
    BoneWeights skin;
    Vec2 uvMin{0}, uvMax{1};
    Vec3 position{0}, scale{1};
    Quat rotation{1, 0, 0, 0};
};

}  // namespace engine
