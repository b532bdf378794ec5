#include "engine/physics/solid.h"

namespace engine {
namespace {

// The nearest point of the box that the shape is rounded out from.
Vec3 NearestOnCore(const Solid& shape, Vec3 point) {
    const Vec3 local = Inverse(shape.rotation) * (point - shape.center);
    return shape.center + shape.rotation * glm::clamp(local, -shape.halfExtents, shape.halfExtents);
}

}  // namespace

Bounds Solid::WorldBounds() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    Vec3 reach(radius);
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(axes[axis]) * halfExtents[axis];
    return {center - reach, center + reach};
}

Solid::Nearest Solid::NearestTo(Vec3 point) const {
    const Vec3 local = Inverse(rotation) * (point - center);
    const Vec3 outside = local - glm::clamp(local, -halfExtents, halfExtents);
    float coreDistance = Length(outside);
    Vec3 normal;
    if (coreDistance > kTinyLength) {
        normal = outside / coreDistance;
    } else {
        // Within the box, the way out is through the nearest face.
        const Vec3 depth = halfExtents - glm::abs(local);
        const int axis = depth.x <= std::min(depth.y, depth.z) ? 0 : (depth.y <= depth.z ? 1 : 2);
        normal[axis] = Sign(local[axis]);
        coreDistance = -depth[axis];
    }
    normal = rotation * normal;
    const float distance = coreDistance - radius;
    return {point - normal * distance, normal, distance};
}

// Stepping back and forth between two convex cores closes in on their nearest points.
Solid::Nearest Solid::NearestTo(const Solid& other) const {
    constexpr int kRounds = 4;
    Vec3 theirs = other.center;
    for (int round = 0; round < kRounds && !IsZero(other.halfExtents); ++round) {
        theirs = NearestOnCore(other, NearestOnCore(*this, theirs));
    }
    Nearest nearest = NearestTo(theirs);
    nearest.distance -= other.radius;
    return nearest;
}

// The shape lies wholly behind the plane through its nearest point, so the sphere can safely go as
// far as that plane. This meets a face in one step and a curve in a few.
std::optional<float> Solid::Sweep(const Ray& ray, float sphereRadius, float maxDistance) const {
    constexpr float kTouching = 1e-4f;
    constexpr int kMostSteps = 24;
    float travelled = 0;
    for (int step = 0; step < kMostSteps; ++step) {
        const Nearest nearest = NearestTo(ray.At(travelled));
        const float approach = -Dot(nearest.normal, ray.direction);
        if (!(approach > kTinyLength)) return std::nullopt;
        const float gap = nearest.distance - sphereRadius;
        if (gap < kTouching) break;
        travelled += gap / approach;
        if (travelled > maxDistance) return std::nullopt;
    }
    return travelled;
}

}  // namespace engine
