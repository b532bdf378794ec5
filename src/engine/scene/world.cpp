/*
 * Owns the trees of scene objects and decides when component hooks run. Refresh leads to
 * RunOwedHooks, which compares a component's flags with its state and calls the create, enable or
 * disable hooks that are due; during a Build this waits until the outermost one returns.
 * StartNewComponents then gives live components their start, after which the per-frame hooks reach
 * them. Destroy only queues, and DestroyPending later runs the farewell hooks and frees the
 * memory. The queues hold handles, as their targets may be gone by the time they are read.
 */
#include "engine/scene/world.h"

#include <utility>

#include "engine/core/roster.h"

namespace engine {
namespace {

std::vector<SceneObject*> roots;  // owned, with their trees
Roster<Component> liveComponents;
std::vector<Handle<Component>> unstarted;
std::vector<Handle<Component>> awaitingBuild;
std::vector<Handle<Component>> doomedComponents;
std::vector<Handle<SceneObject>> doomedObjects;
SceneId homeScene = 0;
int buildDepth = 0;

void Call(Component& component, void (Component::*hook)()) {
    RunGuarded(component.Object(), [&] { (component.*hook)(); });
}

}  // namespace

void Destroy(SceneObject* object) {
    if (object) doomedObjects.emplace_back(object);
}

void Destroy(Component* component) {
    if (component) doomedComponents.emplace_back(component);
}

SceneObject& World::NewObject(std::string name, SceneObject* parent) {
    auto* object = new SceneObject;
    object->name = std::move(name);
    // Children take the home scene too, but scenes are torn down by their roots, so a child goes
    // with its root whatever its own scene.
    object->scene = homeScene;
    object->parent = parent;
    object->active = !parent || parent->active;
    object->Siblings().push_back(object);
    return *object;
}

std::vector<SceneObject*>& World::Roots() { return roots; }

void World::SetHomeScene(SceneId scene) { homeScene = scene; }

void World::Build(const std::function<void()>& build) {
    ++buildDepth;
    try {
        build();
    } catch (...) {
        // When the outermost build fails, components left half set up get no hooks from it.
        if (--buildDepth == 0) awaitingBuild.clear();
        throw;
    }
    // A nested build leaves its components to the outer one, so that hooks find everything that
    // was built together.
    if (--buildDepth > 0) return;
    // The list is swapped out first, as a hook may start another build that fills it anew.
    for (Component* component : std::exchange(awaitingBuild, {})) {
        if (component) RunOwedHooks(*component);
    }
}

void World::Refresh(Component& component) {
    if (buildDepth > 0 && !component.created) {
        awaitingBuild.emplace_back(&component);
    } else {
        RunOwedHooks(component);
    }
}

void World::RunOwedHooks(Component& component) {
    const auto isPresent = [&] { return component.object->active && !component.destroyed; };
    if (!component.created && isPresent()) {
        // Set before the call, so that a hook which leads back here does not run twice. The same
        // goes for `live` below.
        component.created = true;
        Call(component, &Component::OnCreate);
    }
    // Checked afresh, as OnCreate may have disabled the component or deactivated its object.
    const bool live = component.enabled && isPresent();
    if (component.live == live) return;
    component.live = live;
    if (live) {
        liveComponents.Add(&component);
        // Switching off and on before the start adds a second entry, which StartNewComponents
        // skips once `started` is set.
        if (!component.started) unstarted.emplace_back(&component);
    } else {
        liveComponents.Remove(&component);
    }
    Call(component, live ? &Component::OnEnable : &Component::OnDisable);
}

void World::StartNewComponents() {
    // A start may make more components, which start in this same pass.
    for (size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i];
        // One that is disabled now loses its place, but is queued again when it is next enabled.
        if (!component || !component->live || component->started) continue;
        component->started = true;
        Call(*component, &Component::OnStart);
    }
    unstarted.clear();
}

void World::CallStarted(void (Component::*hook)(), uint8_t idleBit) {
    liveComponents.ForEach([hook, idleBit](Component& component) {
        // A component that went live in this frame after the start pass is passed over until it
        // has started.
        if (component.started && !(component.idleHooks & idleBit)) Call(component, hook);
    });
}

void World::PhysicsStep() { CallStarted(&Component::OnPhysicsStep, Component::kPhysicsStepHook); }

void World::Update() { CallStarted(&Component::OnUpdate, Component::kUpdateHook); }

void World::LateUpdate() { CallStarted(&Component::OnLateUpdate, Component::kLateUpdateHook); }

void World::GUI() { CallStarted(&Component::OnGUI, Component::kGUIHook); }

void World::Retire(Component& component) {
    // Runs once per component, though it may be reached both by itself and through its tree.
    if (std::exchange(component.destroyed, true)) return;
    // With `destroyed` set the component no longer counts as present, so this calls OnDisable if
    // it was live and cannot create it late.
    RunOwedHooks(component);
    if (component.created) Call(component, &Component::OnDestroy);
}

// By index, as the hooks may add components and children.
void World::RetireTree(SceneObject& object) {
    for (size_t i = 0; i < object.components.size(); ++i) Retire(*object.components[i]);
    for (size_t i = 0; i < object.children.size(); ++i) RetireTree(*object.children[i]);
}

void World::FreeTree(SceneObject& object) {
    for (SceneObject* child : std::exchange(object.children, {})) FreeTree(*child);
    delete &object;
}

// Every hook runs before anything is freed, so that objects can take leave of one another.
void World::DestroyNow(const std::vector<Handle<SceneObject>>& objects) {
    for (SceneObject* object : objects) {
        if (object) RetireTree(*object);
    }
    for (SceneObject* object : objects) {
        // Empty if an ancestor earlier in the list was freed: with a parent and its child both
        // doomed, the child goes with the parent.
        if (!object) continue;
        RetireTree(*object);  // whatever the hooks have put under it meanwhile
        std::erase(object->Siblings(), object);
        FreeTree(*object);
    }
}

void World::DestroyPending() {
    // Hooks may doom more objects or components, so this goes on until both lists stay empty.
    while (!doomedComponents.empty() || !doomedObjects.empty()) {
        for (Component* component : std::exchange(doomedComponents, {})) {
            if (!component) continue;
            Retire(*component);
            // Fetched before the erase, which frees the component.
            SceneObject& owner = *component->object;
            std::erase_if(owner.components,
                          [component](const auto& owned) { return owned.get() == component; });
            owner.lookups.clear();
        }
        DestroyNow(std::exchange(doomedObjects, {}));
    }
}

void World::DestroySceneObjects() {
    for (SceneObject* root : roots) {
        // Only queues, so `roots` does not change under the loop.
        if (root->scene != kKeptScene) Destroy(root);
    }
    DestroyPending();
}

void World::DestroyObjectsOf(SceneId scene) {
    for (SceneObject* root : roots) {
        if (root->scene == scene) Destroy(root);
    }
}

void World::Quit() {
    for (Component* component : FindComponents<Component>(true)) {
        // A component whose OnCreate never ran has nothing to take leave of.
        if (component->created) Call(*component, &Component::OnQuit);
    }
    // Scene objects go first, so that kept ones are still there for their farewells.
    DestroySceneObjects();
    // A farewell may wake a manager that is made on first use.
    while (!roots.empty()) {
        for (SceneObject* root : roots) Destroy(root);
        DestroyPending();
    }
    unstarted.clear();
    homeScene = 0;
}

}  // namespace engine
