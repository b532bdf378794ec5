/*
 * Lends out objects and takes them back through one list, where an entry pairs a template address
 * with a handle and a taken mark. The list owns no object, so entries can outlive theirs.
 */
#include "engine/scene/object_pool.h"

#include <string>
#include <vector>

namespace engine {
namespace {

struct Pooled {
    std::string address;
    Handle<SceneObject> object;
    bool isTaken = true;
};

std::vector<Pooled> pool;

}  // namespace

SceneObject& TakeFromPool(std::string_view address, Vec3 position, Quat rotation) {
    // Drops entries whose object has died, so the handles followed below are valid.
    std::erase_if(pool, [](const Pooled& pooled) { return !pooled.object; });
    for (Pooled& pooled : pool) {
        if (pooled.isTaken || pooled.address != address) continue;
        pooled.isTaken = true;
        SceneObject& object = *pooled.object;
        // The pose is set before waking, so enable hooks see the new place.
        object.SetPosition(position);
        object.SetRotation(rotation);
        object.SetActive(true);
        return object;
    }
    SceneObject& object = Instantiate(LoadTemplate(address), position, rotation);
    pool.push_back({std::string(address), &object});
    return object;
}

void ReturnToPool(SceneObject& object) {
    const auto found =
        std::ranges::find_if(pool, [&](const Pooled& pooled) { return pooled.object == &object; });
    if (found == pool.end()) return Destroy(&object);
    found->isTaken = false;
    object.SetActive(false);
}

}  // namespace engine
