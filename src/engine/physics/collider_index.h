// Finds the colliders in a region quickly, through Bullet's dynamic tree of bounding boxes. A
// collider that moves only takes note of it; the tree catches up at the next search.
#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace engine {

class ColliderIndex {
public:
    static void Add(Collider& collider);
    static void Remove(Collider& collider);
    static void MarkStale(Collider& collider);

    // The colliders that a sphere might touch on its way between two points, oldest first. The
    // list lasts until the next search.
    static const std::vector<Collider*>& Along(Vec3 from, Vec3 to, float radius);
    static const std::vector<Collider*>& Within(const Bounds& region);
    // Of a collider that a search has just found.
    static const Solid& ShapeOf(const Collider& collider) { return collider.indexedShape; }

private:
    static void CatchUp();
};

}  // namespace engine
