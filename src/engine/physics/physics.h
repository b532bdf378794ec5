// Questions to the physics world. They see every write at once, and see only enabled colliders on
// active objects. A cast ignores the colliders that it starts inside.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

struct CastHit {
    Collider* collider;
    Vec3 point;
    Vec3 normal;
    float distance;
};

enum class Triggers { Skip, Include };

class Physics {
public:
    static constexpr Vec3 kGravity{0, -9.81f, 0};
    static constexpr int kVelocityIterations = 1;
    static constexpr float kFar = 10000;

    // The nearest hit. A direction need not be of unit length; a zero one hits nothing.
    static std::optional<CastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = kFar,
                                          LayerMask layers = kAllLayers,
                                          Triggers triggers = Triggers::Skip) {
        return SphereCast(origin, 0, direction, maxDistance, layers, triggers);
    }
    static std::optional<CastHit> SphereCast(Vec3 origin, float radius, Vec3 direction,
                                             float maxDistance, LayerMask layers = kAllLayers,
                                             Triggers triggers = Triggers::Skip);
    static std::vector<Collider*> OverlapSphere(Vec3 center, float radius,
                                                LayerMask layers = kAllLayers,
                                                Triggers triggers = Triggers::Skip);

    // For the frame loop: moves the bodies, then reports contacts and triggers.
    static void Step();
};

}  // namespace engine
