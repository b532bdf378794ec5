// Triangles to draw. Seen from its front, a triangle's corners run clockwise.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/fwd.h"

namespace engine {

constexpr int kMaxBones = 48;

// Up to four bones that move a vertex; the weights add up to 1.
struct BoneWeights {
    std::array<std::uint8_t, 4> bones{};
    Vec4 weights{1, 0, 0, 0};

    static BoneWeights One(int bone) { return Two(bone, bone, 0); }
    static BoneWeights Two(int first, int second, float shareOfSecond) {
        return {{std::uint8_t(first), std::uint8_t(second), 0, 0},
                {1 - shareOfSecond, shareOfSecond, 0, 0}};
    }
};

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
    Color color{1, 1, 1, 1};  // kept to 8 bits a channel
    BoneWeights skin{};
};

struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    // Where in `indices` the second and later parts begin; each part has its own material.
    std::vector<std::uint32_t> partStarts;
};

struct GpuMesh;

class Mesh {
public:
    static MeshPtr From(MeshData data);
    // `build` runs once, when the mesh is first drawn or measured.
    static MeshPtr Deferred(std::function<MeshData()> build);

    // Shared shapes, 1 m across and centred on the origin.
    static MeshPtr Quad();  // in the xy plane, facing -z
    static MeshPtr Cube();
    static MeshPtr Sphere();

    const MeshData& Data() const;
    // For meshes that change shape; the change shows from the next drawn frame.
    MeshData& Edit();
    const Bounds& LocalBounds() const;

private:
    friend struct GpuMesh;

    mutable std::function<MeshData()> build;
    mutable MeshData data;
    mutable Bounds bounds;
    mutable bool measured = false;
    mutable bool uploaded = false;
    mutable std::shared_ptr<GpuMesh> gpu;
};

}  // namespace engine
