// The geometry behind every collider, in world space: a box with rounded edges. With no box left it
// is a sphere, with only one axis left a capsule. One formula therefore serves all of them,
// exactly.
#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {

struct Solid {
    struct Nearest {
        Vec3 point;      // on the surface
        Vec3 normal;     // outwards
        float distance;  // negative inside
    };

    Vec3 center;
    Quat rotation;
    Vec3 halfExtents;
    float radius = 0;

    Bounds WorldBounds() const;
    Nearest NearestTo(Vec3 point) const;
    // The point of this shape that is nearest to the other; negative distance when they overlap.
    Nearest NearestTo(const Solid& other) const;
    // How far a sphere travels along the ray before it runs into the shape. One that already
    // touches it is stopped at once if it heads inwards, and is free to leave.
    std::optional<float> Sweep(const Ray& ray, float sphereRadius, float maxDistance) const;
};

}  // namespace engine
