// Shapes that casts find, bodies bounce off and triggers notice. Sizes are in the object's own
// units. Changes of size or pose show in the very next query.
#pragma once

#include "engine/physics/solid.h"
#include "engine/scene/scene_object.h"

struct btDbvtNode;

namespace engine {

class RigidBody;

// What a collider does to a body that hits it.
struct Surface {
    float bounce = 0.3f;    // the share of the speed into the surface that comes back
    float slide = 1;        // the share of the speed along it that a bounce keeps
    float rollBraking = 0;  // m/s² on a body that rolls over it
};

class Collider : public Component {
public:
    bool isTrigger = false;
    bool stopsCharacters = true;
    Surface surface;

    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value) { Resize(center, value); }

    Solid WorldShape() const;
    Bounds WorldBounds() const { return WorldShape().WorldBounds(); }
    // The body on its object or the nearest above it; none for scenery.
    RigidBody* Body() const;
    // Characters' movement colliders are found by queries, but nothing else touches them.
    virtual bool IsCharacterController() const { return false; }

protected:
    explicit Collider(Vec3 center) : center(center) {}

    // Sets the half extents and the radius for an object of this scale.
    virtual void Measure(Solid& shape, Vec3 scale) const = 0;
    template <class T>
    void Resize(T& field, T value) {
        field = value;
        OnMoved();
    }

private:
    friend class ColliderIndex;
    friend class RigidBody;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    Vec3 center;
    Handle<RigidBody> body;
    Solid indexedShape;
    btDbvtNode* leaf = nullptr;
    uint64_t serial = 0;
    bool stale = false;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius, Vec3 center = kZero) : Collider(center), radius(radius) {}

    float Radius() const { return radius; }
    void SetRadius(float value) { Resize(radius, value); }

private:
    void Measure(Solid& shape, Vec3 scale) const override;

    float radius;
};

enum class Axis { X, Y, Z };

// The height is from tip to tip.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider(float radius, float height, Vec3 center = kZero, Axis axis = Axis::Y)
        : Collider(center), radius(radius), height(height), axis(axis) {}

    float Radius() const { return radius; }
    void SetRadius(float value) { Resize(radius, value); }
    float Height() const { return height; }
    void SetHeight(float value) { Resize(height, value); }

private:
    void Measure(Solid& shape, Vec3 scale) const override;

    float radius;
    float height;
    Axis axis;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size, Vec3 center = kZero) : Collider(center), size(size) {}

private:
    void Measure(Solid& shape, Vec3 scale) const override;

    Vec3 size;
};

// Walks its object over flat ground. Writing the object's position always wins over it.
class CharacterController : public CapsuleCollider {
public:
    using CapsuleCollider::CapsuleCollider;

    // Moves at once, sliding along scenery and other characters' colliders; only the horizontal
    // part of the motion counts. It may leave an overlap, but is never pushed out of one. Does
    // nothing while disabled.
    void Move(Vec3 motion);
    bool IsCharacterController() const override { return true; }
};

// As seen by the component that receives it.
struct Collision {
    Collider& other;
    Vec3 point;
    Vec3 normal;            // from the other collider towards the receiver
    Vec3 relativeVelocity;  // of the other, just before the touch: upward for a ball that lands
};

}  // namespace engine
