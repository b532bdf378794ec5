// Owns all objects and calls their hooks. Only the engine itself uses it.
#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

class World {
public:
    static constexpr SceneId kKeptScene = -1;

    // The phases of a frame. Components are called in the order in which they were enabled.
    static void StartNewComponents();
    static void PhysicsStep();
    static void Update();
    static void LateUpdate();
    static void GUI();
    static void DestroyPending();

    // New root objects go to this scene.
    static void SetHomeScene(SceneId scene);
    static void DestroySceneObjects();
    // Only the root objects of that one scene, and at the end of the frame.
    static void DestroyObjectsOf(SceneId scene);
    static void Quit();

    // For SceneObject and Component.
    static SceneObject& NewObject(std::string name, SceneObject* parent);
    static std::vector<SceneObject*>& Roots();
    // Runs the hooks that the component is owed after a change, now or when the build ends.
    static void Refresh(Component& component);
    static void Build(const std::function<void()>& build);

private:
    static void RunOwedHooks(Component& component);
    static void Retire(Component& component);
    static void RetireTree(SceneObject& object);
    static void FreeTree(SceneObject& object);
    static void DestroyNow(const std::vector<Handle<SceneObject>>& objects);
    static void CallStarted(void (Component::*hook)(), uint8_t idleBit);
};

}  // namespace engine
