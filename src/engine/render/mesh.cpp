/*
 * Holds mesh data that is given at once or built on first use, and caches its bounds. Everything
 * that reads or edits the data goes through Data(), which runs a pending build.
 */
#include "engine/render/mesh.h"

#include <utility>

#include "engine/render/mesh_builder.h"

namespace engine {

MeshPtr Mesh::From(MeshData data) {
    auto mesh = std::make_shared<Mesh>();
    mesh->data = std::move(data);
    return mesh;
}

MeshPtr Mesh::Deferred(std::function<MeshData()> build) {
    auto mesh = std::make_shared<Mesh>();
    mesh->build = std::move(build);
    return mesh;
}

MeshPtr Mesh::Quad() {
    static const MeshPtr quad =
        MeshBuilder()
            .Surface(1, 1, [](float u, float v) { return Vec3(u - 0.5f, v - 0.5f, 0); })
            .Build();
    return quad;
}

MeshPtr Mesh::Cube() {
    static const MeshPtr cube = MeshBuilder().Box(kZero, kOne).Build();
    return cube;
}

MeshPtr Mesh::Sphere() {
    static const MeshPtr sphere = MeshBuilder().Sphere(kZero, 0.5f, 24).Build();
    return sphere;
}

const MeshData& Mesh::Data() const {
    // `build` is emptied before it is called, so later calls go straight to the data.
    if (build) data = std::exchange(build, nullptr)();
    return data;
}

MeshData& Mesh::Edit() {
    // Runs a pending build first, which would otherwise overwrite the edits later. Ask for Edit()
    // anew for each round of changes, as the flags are cleared only here.
    Data();
    measured = uploaded = false;
    return data;
}

const Bounds& Mesh::LocalBounds() const {
    if (std::exchange(measured, true)) return bounds;
    const std::vector<Vertex>& vertices = Data().vertices;
    // Starts at the first vertex, not the origin: a mesh from x 5 to 7 must not get bounds from 0
    // to 7.
    bounds = Bounds::Around(vertices.empty() ? kZero : vertices.front().position, kZero);
    for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
    return bounds;
}

}  // namespace engine
