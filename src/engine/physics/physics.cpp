/*
 * Answers casts and overlap queries in two stages: ColliderIndex gives the candidates whose boxes
 * lie near, then each one's exact shape is tested. The candidate list is shared and is overwritten
 * by the next search, so the loops here must not start another. Step hands over to the rigid
 * bodies.
 */
#include "engine/physics/physics.h"

#include "engine/physics/collider_index.h"
#include "engine/physics/rigid_body.h"

namespace engine {
namespace {

bool IsWanted(const Collider& collider, LayerMask layers, Triggers triggers) {
    return InMask(layers, collider.Object().Layer()) &&
           (!collider.isTrigger || triggers == Triggers::Include);
}

}  // namespace

std::optional<CastHit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction,
                                           float maxDistance, LayerMask layers, Triggers triggers) {
    const Ray ray{origin, Normalized(direction)};
    if (IsZero(ray.direction)) return std::nullopt;

    // An infinite distance times a zero component of the direction would put NaN into the search
    // box.
    float reach = std::min(maxDistance, kFar);
    std::optional<CastHit> hit;
    for (Collider* collider : ColliderIndex::Along(origin, ray.At(reach), radius)) {
        if (!IsWanted(*collider, layers, triggers)) continue;
        const Solid& shape = ColliderIndex::ShapeOf(*collider);
        // Each hit shortens the reach for the rest: after hits at 8 and 5, one at 6 is refused.
        const auto distance = shape.Sweep(ray, radius, reach);
        // This must come before the reach shrinks, or a collider around the origin would stop the
        // cast at 0.
        if (!distance || shape.NearestTo(origin).distance < radius) continue;
        reach = *distance;
        const Solid::Nearest nearest = shape.NearestTo(ray.At(reach));
        hit = CastHit{collider, nearest.point, nearest.normal, reach};
    }
    return hit;
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers,
                                              Triggers triggers) {
    std::vector<Collider*> overlapping;
    for (Collider* collider : ColliderIndex::Along(center, center, radius)) {
        if (IsWanted(*collider, layers, triggers) &&
            ColliderIndex::ShapeOf(*collider).NearestTo(center).distance <= radius) {
            overlapping.push_back(collider);
        }
    }
    return overlapping;
}

void Physics::Step() { RigidBody::StepAll(); }

}  // namespace engine
