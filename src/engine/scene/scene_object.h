// A named place in a scene, with children and components; and the base of those components.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/layers.h"
#include "engine/scene/routine.h"

namespace engine {

class Collider;
class SceneObject;
struct Collision;

// One piece of an object's behaviour. A constructor may only store its arguments: the component
// learns of its object afterwards. An exception that leaves a hook is logged and the frame goes on.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    SceneObject& Object() const { return *object; }
    Vec3 Position() const;
    Vec3 Forward() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, created and on an active object: the time between OnEnable and OnDisable.
    bool IsLive() const { return live; }

    // Runs up to its first wait at once. It goes on while the component is disabled, and ends when
    // the object is deactivated or destroyed; on an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    // The same for an asynchronous method, which ends only with the component.
    RoutineHandle StartTask(Routine routine);
    // Leaves tasks running.
    void StopAllRoutines();

    // Once, when the object is first active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first step or update.
    virtual void OnStart() {}
    // The hooks of every frame. A class that leaves one as it is has it called once: it notes so,
    // and the world calls it no more on that component. An override never calls these.
    virtual void OnPhysicsStep() { idleHooks |= kPhysicsStepHook; }
    virtual void OnUpdate() { idleHooks |= kUpdateHook; }
    // After the animation pass.
    virtual void OnLateUpdate() { idleHooks |= kLateUpdateHook; }
    // After the late updates: describes its developer overlay, in engine/ui/immediate_gui.h.
    virtual void OnGUI() { idleHooks |= kGUIHook; }
    virtual void OnDisable() {}
    // Only after OnCreate. Handles to the objects that die with this one still work here.
    virtual void OnDestroy() {}
    // The program is about to end; everything is destroyed afterwards.
    virtual void OnQuit() {}

    // These reach the enabled components of the collider's object and of its body's object.
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    // After WatchPose: the object has moved since its pose was last read. It may only take note.
    virtual void OnMoved() {}

private:
    friend class SceneObject;
    friend class World;

    enum FrameHook : uint8_t {
        kPhysicsStepHook = 1,
        kUpdateHook = 2,
        kLateUpdateHook = 4,
        kGUIHook = 8
    };

    SceneObject* object = nullptr;
    bool enabled = true;
    bool created = false;
    bool live = false;
    bool started = false;
    bool destroyed = false;
    uint8_t idleHooks = 0;  // the frame hooks that its class leaves as they are
};

using SceneId = int;

class SceneObject : public Tracked {
public:
    std::string name;
    std::string tag;

    // A new object at the origin of the scene being built, or else of the active scene.
    static SceneObject& Create(std::string name);
    SceneObject& CreateChild(std::string name, Vec3 localPosition = kZero);

    int Layer() const { return layer; }
    void SetLayer(int index) { layer = index; }
    void SetLayer(std::string_view layerName) { layer = LayerIndex(layerName); }
    void SetLayerWithChildren(int index);

    bool IsActiveSelf() const { return activeSelf; }
    // Active, and so are all its ancestors.
    bool IsActive() const { return active; }
    void SetActive(bool value);

    // Hierarchy

    SceneObject* Parent() const { return parent; }
    SceneObject& Root();
    const std::vector<SceneObject*>& Children() const { return children; }
    void SetParent(SceneObject* newParent, bool keepWorldPose = true);
    // An index past the end makes it the last child.
    void SetSiblingIndex(int index);
    // Itself included.
    bool IsInside(const SceneObject& ancestor) const;
    // By a path such as "Hips/Spine", active or not.
    SceneObject* FindChild(std::string_view path) const;
    // The first of this name at any depth, depth first.
    SceneObject* FindDescendant(std::string_view descendantName) const;
    SceneId Scene() const { return parent ? parent->Scene() : scene; }
    // Moves its root out of the scene, so that scene changes leave it alone.
    void KeepAcrossScenes();
    bool IsKeptAcrossScenes() const;

    // Pose. Writes show at once, in the children too.

    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalScale() const { return local.scale; }
    void SetLocalPosition(Vec3 position) {
        local.position = position;
        MarkMoved();
    }
    void SetLocalRotation(Quat rotation) {
        local.rotation = rotation;
        MarkMoved();
    }
    void SetLocalScale(Vec3 scale) {
        local.scale = scale;
        MarkMoved();
    }

    Vec3 Position() const { return WorldPose().position; }
    Quat Rotation() const { return WorldPose().rotation; }
    // The product of the scales down from the root; there is no shear.
    Vec3 Scale() const { return WorldPose().scale; }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Mat4 Matrix() const { return ComposeMatrix(Position(), Rotation(), Scale()); }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    // These two leave the rotation alone when there is no direction to face.
    void SetForward(Vec3 direction);
    void LookAt(Vec3 point) { SetForward(point - Position()); }
    // About the object's own axes.
    void Rotate(Quat turn) { SetLocalRotation(glm::normalize(local.rotation * turn)); }

    Vec3 ToWorldPoint(Vec3 localPoint) const;
    Vec3 ToLocalPoint(Vec3 worldPoint) const;
    // Directions ignore the scale.
    Vec3 ToWorldDirection(Vec3 direction) const { return Rotation() * direction; }
    Vec3 ToLocalDirection(Vec3 direction) const { return Inverse(Rotation()) * direction; }
    // From now on its components get OnMoved.
    void WatchPose() { watched = true; }

    // Components. The searches also find interfaces. Each object remembers what a search by a type
    // found, until a component is added or taken away.

    // On an active object the component is created and enabled within the call, unless a scene or
    // template is being built: then its fields can be set first.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    template <class T>
    T* Get() const {
        const std::type_info* type = &typeid(T);
        for (const auto& [searched, found] : lookups) {
            if (searched == type) return static_cast<T*>(found);
        }
        T* found = nullptr;
        for (const auto& component : components) {
            if ((found = dynamic_cast<T*>(component.get()))) break;
        }
        lookups.emplace_back(type, const_cast<std::remove_const_t<T>*>(found));
        return found;
    }
    // For a component that must be there: throws without it.
    template <class T>
    T& Require() const {
        return *Handle<T>(Get<T>());
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }
    // Itself first, then depth first; inactive children only when asked for.
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitTree(includeInactive, [&](const SceneObject& object) { object.Collect(found); });
        return found;
    }
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        if (T* found = Get<T>()) return found;
        for (const SceneObject* child : children) {
            if (!includeInactive && !child->activeSelf) continue;
            if (T* found = child->GetInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    // Itself first.
    template <class T>
    T* GetInParents() const {
        if (T* found = Get<T>()) return found;
        return parent ? parent->GetInParents<T>() : nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class World;

    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale = kOne;
    };

    SceneObject() = default;

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }
    void VisitTree(bool includeInactive,
                   const std::function<void(const SceneObject&)>& visit) const;
    Component& Attach(std::unique_ptr<Component> component);
    std::vector<SceneObject*>& Siblings() const;
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);

    const Pose& WorldPose() const {
        if (moved) UpdateWorldPose();
        return world;
    }
    void UpdateWorldPose() const;
    void AnnounceMove();
    void MarkMoved() {
        if (moved) return;  // then so are its children
        moved = true;
        if (watched) AnnounceMove();
        for (SceneObject* child : children) child->MarkMoved();
    }

    Pose local;
    mutable Pose world;
    mutable bool moved = true;
    bool watched = false;
    bool activeSelf = true;
    bool active = true;
    int layer = kDefaultLayer;
    SceneId scene = 0;  // of a root
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;
    // What Get found for each type asked for, none included: a dynamic cast is dear.
    mutable std::vector<std::pair<const std::type_info*, void*>> lookups;
};

inline Vec3 Component::Position() const { return object->Position(); }
inline Vec3 Component::Forward() const { return object->Forward(); }

// Takes effect at the end of the frame. Null is ignored.
void Destroy(SceneObject* object);
void Destroy(Component* component);

// Runs `build` and only then the creation and enable hooks of what it made, in the order made.
// Inside another build, the hooks wait for that one.
void BuildTogether(const std::function<void()>& build);

// A recipe for an object: it fills a new, empty one.
using Template = std::function<void(SceneObject&)>;

// Position and rotation are in the world; the template sees them, and may name the object.
SceneObject& Instantiate(const Template& build, Vec3 position = kZero, Quat rotation = kNoRotation);
// At the parent's own place.
SceneObject& Instantiate(const Template& build, SceneObject& parent);

// Templates by address, without regard to letter case. An unknown address throws.
void RegisterTemplate(std::string_view address, Template build);
const Template& LoadTemplate(std::string_view address);

// Searches over the active objects of all open scenes, in the order in which they were made.
// They are slow: keep what they find.
const std::vector<SceneObject*>& RootObjects();
// By name, or by a path whose first name may be at any depth.
SceneObject* FindObject(std::string_view path);
std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag);
SceneObject* FindObjectWithTag(std::string_view tag);

template <class T>
std::vector<T*> FindComponents(bool includeInactive = false) {
    std::vector<T*> found;
    for (const SceneObject* root : RootObjects()) {
        if (!includeInactive && !root->IsActive()) continue;
        for (T* component : root->GetAllInChildren<T>(includeInactive)) found.push_back(component);
    }
    return found;
}
template <class T>
T* FindComponent(bool includeInactive = false) {
    const std::vector<T*> found = FindComponents<T>(includeInactive);
    return found.empty() ? nullptr : found.front();
}

void LogCallbackError(const SceneObject& object, const std::exception& error);

// How a service calls game code: an exception is logged with the object's name and goes no further.
template <class Callback>
void RunGuarded(const SceneObject& object, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        LogCallbackError(object, error);
    }
}

}  // namespace engine
