/*
 * Turns a collider's local sizes and its object's pose into a world-space Solid, and walks
 * characters against such shapes. WorldShape sets centre and rotation and leaves extents and
 * radius to the subclass's Measure. Enabling puts the collider into ColliderIndex, a move or
 * resize marks it stale, and the next search measures it again, so Move works with current shapes.
 */
#include "engine/physics/collider.h"

#include "engine/physics/collider_index.h"
#include "engine/physics/rigid_body.h"

namespace engine {
namespace {

bool Blocks(const Collider& other, const SceneObject& walker) {
    if (other.isTrigger || !other.stopsCharacters || other.IsCharacterController()) return false;
    const RigidBody* body = other.Body();
    return !(body && body->IsBall()) && !other.Object().IsInside(walker);
}

}  // namespace

Solid Collider::WorldShape() const {
    Solid shape{Object().ToWorldPoint(center), Object().Rotation()};
    Measure(shape, glm::abs(Object().Scale()));
    return shape;
}

RigidBody* Collider::Body() const { return body; }

void Collider::OnEnable() {
    if (!body) {
        // A body enabled earlier has not seen this collider; one enabled later adopts it in its
        // own OnEnable.
        if (RigidBody* above = Object().GetInParents<RigidBody>()) above->Adopt(*this);
    }
    Object().WatchPose();
    ColliderIndex::Add(*this);
}

void Collider::OnDisable() { ColliderIndex::Remove(*this); }

void Collider::OnMoved() { ColliderIndex::MarkStale(*this); }

void SphereCollider::Measure(Solid& shape, Vec3 scale) const {
    shape.radius = radius * std::max({scale.x, scale.y, scale.z});
}

void CapsuleCollider::Measure(Solid& shape, Vec3 scale) const {
    const int along = static_cast<int>(axis);
    shape.radius = radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    // At scale 1, height 2 and radius 0.5 leave a half extent of 0.5; a height under twice the
    // radius gives 0, a sphere.
    shape.halfExtents[along] = std::max(0.0f, height * scale[along] / 2 - shape.radius);
}

void BoxCollider::Measure(Solid& shape, Vec3 scale) const {
    shape.halfExtents = size * scale * 0.5f;
}

// On flat ground a sphere at the waist meets all that the whole capsule would.
void CharacterController::Move(Vec3 motion) {
    constexpr int kMostSlides = 3;
    Vec3 left = Flat(motion);
    if (!IsLive() || !IsFinite(left) || IsZero(left)) return;

    const Solid own = WorldShape();
    // Sliding turns the path but does not lengthen it, so one search around the start serves every
    // slide.
    const auto& nearby = ColliderIndex::Along(own.center, own.center, own.radius + Length(left));
    Vec3 moved;
    for (int slide = 0; slide < kMostSlides && !IsZero(left); ++slide) {
        const Ray ray{own.center + moved, Normalized(left)};
        float free = Length(left);
        const Solid* obstacle = nullptr;
        for (const Collider* other : nearby) {
            if (!Blocks(*other, Object())) continue;
            const Solid& shape = ColliderIndex::ShapeOf(*other);
            if (const auto distance = shape.Sweep(ray, own.radius, free)) {
                free = *distance;
                obstacle = &shape;
            }
        }
        moved += ray.direction * free;
        if (!obstacle) break;

        constexpr float kClearance = 1.001f;  // so that rounding never turns the slide inwards
        const Vec3 away = Normalized(Flat(obstacle->NearestTo(ray.At(free)).normal));
        left -= ray.direction * free;
        // Motion (3, 0, 4) against a wall of normal (0, 0, -1), touched at once, becomes (3, 0,
        // -0.004): along the wall and slightly off it.
        left -= away * (Dot(left, away) * kClearance);
    }
    Object().SetPosition(Position() + moved);
}

}  // namespace engine
