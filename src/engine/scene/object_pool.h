// Reuses short-lived objects, such as marks and puffs of dust, instead of building them anew.
#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"

namespace engine {

// Wakes a returned object of this template address, or builds one. Pooled objects live and die
// with the scene in which they were built.
SceneObject& TakeFromPool(std::string_view address, Vec3 position, Quat rotation = kNoRotation);
// Deactivates the object until it is taken again; one that came from no pool is destroyed.
void ReturnToPool(SceneObject& object);

}  // namespace engine
