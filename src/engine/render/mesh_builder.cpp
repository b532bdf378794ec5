/*
 * Builds meshes from simple shapes, nearly all of which end in AddGrid: round shapes turn a
 * profile into rings, Loft turns rings into a closed grid, and boxes are made of one-cell grids.
 * AddVertex and AddTriangle apply the current placement, tint, skin and uv rectangle, so these
 * must be set before the shape they are meant for and stay in force until changed.
 */
#include "engine/render/mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

// Compared with a squared length, so vectors shorter than about 1e-7 count as zero.
constexpr float kTiny = 1e-14f;

Vec3 UnitOr(Vec3 vector, Vec3 fallback) {
    return glm::dot(vector, vector) > kTiny ? glm::normalize(vector) : fallback;
}

// From the bottom of a circle (-0.5 half turns) to its top (0.5).
void AddProfileArc(std::vector<Vec2>& profile, float height, float radius, float from, float to,
                   int steps) {
    // Gives steps + 1 points, both ends included. From -0.5 to 0.5 in 2 steps the angles are -90,
    // 0 and 90 degrees: bottom, widest point, top.
    for (int i = 0; i <= steps; ++i) {
        const float angle = glm::mix(from, to, float(i) / steps) * kPi;
        // Rounding can make the cosine at the ends slightly negative; the clamp keeps the radius
        // from crossing the axis.
        profile.emplace_back(std::max(std::cos(angle), 0.0f) * radius,
                             height + std::sin(angle) * radius);
    }
}

}  // namespace

MeshBuilder& MeshBuilder::Tint(Color newColor) {
    color = newColor;
    return *this;
}

MeshBuilder& MeshBuilder::Skin(BoneWeights weights) {
    skin = weights;
    return *this;
}

MeshBuilder& MeshBuilder::UvRect(Vec2 min, Vec2 max) {
    uvMin = min;
    uvMax = max;
    return *this;
}

MeshBuilder& MeshBuilder::Place(Vec3 newPosition, Quat newRotation, Vec3 newScale) {
    position = newPosition;
    rotation = newRotation;
    scale = newScale;
    return *this;
}

MeshBuilder& MeshBuilder::NextPart() {
    // Only the second and later parts are recorded; the first begins at index 0 by itself.
    data.partStarts.push_back(std::uint32_t(data.indices.size()));
    return *this;
}

std::uint32_t MeshBuilder::AddVertex(Vec3 at, Vec3 normal, Vec2 uv) {
    // Normals are divided by the scale to stay upright on stretched slopes. With scale (2, 1, 1),
    // the normal (1, 1, 0) becomes (0.5, 1, 0), still at right angles to the slope (1, -1, 0), now
    // (2, -1, 0).
    data.vertices.push_back({position + rotation * (at * scale),
                             UnitOr(rotation * (normal / scale), Vec3(0, 1, 0)),
                             glm::mix(uvMin, uvMax, uv), color, skin});
    return std::uint32_t(data.vertices.size() - 1);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // An odd number of negative scales mirrors the shape and would turn its triangles inside out;
    // swapping two corners restores their clockwise order.
    const bool mirrored = scale.x * scale.y * scale.z < 0;
    data.indices.insert(data.indices.end(), {a, mirrored ? c : b, mirrored ? b : c});
}

// `points` holds (columns + 1) by (rows + 1) points, row by row. Each normal is the mean of the
// faces around it; a closed grid's last column lies on its first.
void MeshBuilder::AddGrid(int columns, int rows, const std::vector<Vec3>& points, bool closed) {
    const int stride = columns + 1;
    // Triangles are written before their vertices, so the loop at the end must add exactly one
    // vertex per point, in the order of `points`.
    const auto first = std::uint32_t(data.vertices.size());
    std::vector<Vec3> normals(points.size(), Vec3(0));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Corners run a, b, c, d around the cell. With 2 columns the stride is 3, and the
            // second cell of row 0 has a = 1, b = 4, c = 5, d = 2.
            const int a = row * stride + column, b = a + stride, c = b + 1, d = a + 1;
            // The cross product of the diagonals still gives a direction when one edge has shrunk
            // to a point, as at the tip of a sphere. Unit length gives each face the same say in a
            // normal.
            const Vec3 face =
                UnitOr(glm::cross(points[c] - points[a], points[d] - points[b]), Vec3(0));
            if (face == Vec3(0)) continue;
            for (int corner : {a, b, c, d}) normals[corner] += face;
            // Where an edge has no length, the triangle on it is left out and the other one fills
            // the cell.
            if (points[b] != points[c]) AddTriangle(first + a, first + b, first + c);
            if (points[a] != points[d]) AddTriangle(first + a, first + c, first + d);
        }
    }
    for (int row = 0; row <= rows; ++row) {
        const int start = row * stride;
        Vec3* ring = &normals[start];
        // The seam's two columns each saw the faces on one side only; both get the sum, so no
        // crease shows.
        if (closed) ring[0] = ring[columns] = ring[0] + ring[columns];
        // Two points half a turn apart that coincide mean the whole ring is one point. All its
        // vertices then share one normal; the sum skips the last column, which repeats the first.
        const bool isPole =
            closed && glm::distance(points[start], points[start + columns / 2]) < 1e-5f;
        if (isPole) std::fill_n(ring, stride, std::accumulate(ring, ring + columns, Vec3(0)));
        for (int column = 0; column <= columns; ++column) {
            AddVertex(points[start + column], ring[column],
                      Vec2(float(column) / columns, float(row) / rows));
        }
    }
}

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = UnitOr(glm::cross(b - a, c - a), Vec3(0, 1, 0));
    const std::uint32_t first = AddVertex(a, normal, {0, 0});
    AddVertex(b, normal, {0.5f, 1});
    AddVertex(c, normal, {1, 0});
    AddTriangle(first, first + 1, first + 2);
    return *this;
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    // The grid wants rows, so a and d form the first and b and c the second; AddGrid then meets
    // the corners as a, b, c, d again.
    AddGrid(1, 1, {a, d, b, c}, false);
    return *this;
}

MeshBuilder& MeshBuilder::Box(Vec3 centre, Vec3 size) {
    const Vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    const Vec3 half = size / 2.0f;
    const std::pair<Vec3, Vec3> faces[] = {{x, y}, {-x, y}, {z, y}, {-z, y}, {x, z}, {x, -z}};
    for (const auto& [right, up] : faces) {
        // The face looks along up x right: for x and y that is -z. Each face has its own vertices,
        // which keeps the box's edges sharp.
        const Vec3 middle = centre + glm::cross(up, right) * half;
        Quad(middle - (right + up) * half, middle + (up - right) * half,
             middle + (right + up) * half, middle + (right - up) * half);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Sphere(Vec3 centre, float radius, int sides) {
    return Ellipsoid(centre, Vec3(radius), sides);
}

MeshBuilder& MeshBuilder::Ellipsoid(Vec3 centre, Vec3 radii, int sides) {
    std::vector<Vec2> profile;
    // Steps from bottom to top follow the sides: 24 sides give 16 steps and so 17 rings.
    AddProfileArc(profile, 0, 1, -0.5f, 0.5f, std::max(sides * 2 / 3, 2));
    std::vector<Ring> rings;
    for (Vec2 point : profile) {
        rings.push_back({centre + Vec3(0, point.y * radii.y, 0), point.x * Vec2(radii.x, radii.z)});
    }
    return Loft(rings, sides);
}

MeshBuilder& MeshBuilder::Tube(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    const Vec2 bottom(fromRadius, 0), top(toRadius, glm::distance(from, to));
    // Each rim is listed twice. The faces between equal rings have no area and are skipped, so
    // wall and cap do not share normals and the rim stays sharp.
    Revolve(from, to - from, {{0, 0}, bottom, bottom, top, top, {0, top.y}}, sides);
    return *this;
}

MeshBuilder& MeshBuilder::Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    const int steps = std::max(sides / 3, 2);
    std::vector<Vec2> profile;
    // Two quarter arcs, one for each end; the wall is the row of faces between the last ring of
    // the first and the first ring of the second. With 12 sides each arc has 4 steps, making 10
    // rings in all.
    AddProfileArc(profile, 0, fromRadius, -0.5f, 0, steps);
    AddProfileArc(profile, glm::distance(from, to), toRadius, 0, 0.5f, steps);
    Revolve(from, to - from, profile, sides);
    return *this;
}

MeshBuilder& MeshBuilder::Lathe(const std::vector<Vec2>& profile, int sides) {
    Revolve(Vec3(0), Vec3(0, 1, 0), profile, sides);
    return *this;
}

// In `profile`, x is the distance from the axis and y the height along it. It must run upwards for
// the faces to look outwards.
void MeshBuilder::Revolve(Vec3 origin, Vec3 axis, const std::vector<Vec2>& profile, int sides) {
    const Vec3 up = UnitOr(axis, Vec3(0, 1, 0));
    const Quat tilt(Vec3(0, 1, 0), up);
    std::vector<Ring> rings;
    for (Vec2 point : profile) rings.push_back({origin + up * point.y, Vec2(point.x), tilt});
    Loft(rings, sides);
}

MeshBuilder& MeshBuilder::Loft(const std::vector<Ring>& rings, int sides) {
    std::vector<Vec3> points;
    for (const Ring& ring : rings) {
        for (int side = 0; side <= sides; ++side) {
            // The remainder puts the last point exactly on the first: with 8 sides, side 8 has
            // angle 0. The point is still repeated, since the seam needs uv 0 on one side and 1 on
            // the other.
            const float angle = 2 * kPi * (side % sides) / sides;
            const Vec3 spoke(std::sin(angle) * ring.radii.x, 0, -std::cos(angle) * ring.radii.y);
            points.push_back(ring.centre + ring.rotation * spoke);
        }
    }
    // Rows are the gaps between rings, so a surface takes at least two rings.
    AddGrid(sides, int(rings.size()) - 1, points, true);
    return *this;
}

// `point` is called with u and v from 0 to 1, both ends included. With u to the right and v
// upwards, the side towards the viewer is the front.
MeshBuilder& MeshBuilder::Surface(int columns, int rows,
                                  const std::function<Vec3(float, float)>& point) {
    std::vector<Vec3> points;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            points.push_back(point(float(column) / columns, float(row) / rows));
        }
    }
    AddGrid(columns, rows, points, false);
    return *this;
}

MeshBuilder& MeshBuilder::Append(const MeshData& other) {
    const auto first = std::uint32_t(data.vertices.size());
    for (const Vertex& vertex : other.vertices) {
        // The current placement and uv rectangle apply and the tint multiplies the vertex's own
        // colour, but bones come from `other`, not from Skin().
        Vertex& added = data.vertices[AddVertex(vertex.position, vertex.normal, vertex.uv)];
        added.color *= vertex.color;
        added.skin = vertex.skin;
    }
    // Going through AddTriangle keeps the winding right under a mirrored placement. The part
    // starts of `other` are not taken over: its triangles all join the current part.
    for (std::size_t i = 0; i < other.indices.size(); i += 3) {
        AddTriangle(first + other.indices[i], first + other.indices[i + 1],
                    first + other.indices[i + 2]);
    }
    return *this;
}

// Changes finished vertices, after placement, from `firstVertex` to the end. Normals are not
// worked out again, so a change that bends the shape must set them itself.
MeshBuilder& MeshBuilder::Adjust(std::size_t firstVertex,
                                 const std::function<void(Vertex&)>& change) {
    std::for_each(data.vertices.begin() + firstVertex, data.vertices.end(), change);
    return *this;
}

}  // namespace engine
