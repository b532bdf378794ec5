#include "engine/physics/collider_index.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <utility>

namespace engine {
namespace {

// A moving collider's box is this much too large, so that it need not be replaced every frame.
constexpr float kSlack = 0.3f;

btDbvt tree;
btNodeStack searchStack;
std::vector<Collider*> staleColliders;
std::vector<Collider*> found;
uint64_t nextSerial = 0;

btDbvtVolume VolumeOf(const Bounds& bounds) {
    return btDbvtVolume::FromMM({bounds.min.x, bounds.min.y, bounds.min.z},
                                {bounds.max.x, bounds.max.y, bounds.max.z});
}

struct Gatherer : btDbvt::ICollide {
    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override {
        found.push_back(static_cast<Collider*>(leaf->data));
    }
};

}  // namespace

void ColliderIndex::Add(Collider& collider) {
    collider.serial = nextSerial++;
    collider.indexedShape = collider.WorldShape();
    collider.leaf = tree.insert(VolumeOf(collider.indexedShape.WorldBounds()), &collider);
}

void ColliderIndex::Remove(Collider& collider) {
    if (std::exchange(collider.stale, false)) std::erase(staleColliders, &collider);
    tree.remove(std::exchange(collider.leaf, nullptr));
}

void ColliderIndex::MarkStale(Collider& collider) {
    if (collider.leaf && !std::exchange(collider.stale, true)) staleColliders.push_back(&collider);
}

void ColliderIndex::CatchUp() {
    for (Collider* collider : staleColliders) {
        collider->stale = false;
        const Solid shape = collider->WorldShape();
        // One box that is not a number would hide every other collider in its branch.
        if (!IsFinite(shape.center)) continue;
        collider->indexedShape = shape;
        btDbvtVolume volume = VolumeOf(shape.WorldBounds());
        tree.update(collider->leaf, volume, kSlack);
    }
    staleColliders.clear();
}

const std::vector<Collider*>& ColliderIndex::Along(Vec3 from, Vec3 to, float radius) {
    return Within({glm::min(from, to) - radius, glm::max(from, to) + radius});
}

const std::vector<Collider*>& ColliderIndex::Within(const Bounds& region) {
    CatchUp();
    found.clear();
    Gatherer gatherer;
    tree.collideTVNoStackAlloc(tree.m_root, VolumeOf(region), searchStack, gatherer);
    // The tree's own order depends on its history, and results must not.
    std::ranges::sort(found, {}, &Collider::serial);
    return found;
}

}  // namespace engine
