// Bases of the components that exist once and are reached from anywhere through Instance().
#pragma once

#include <typeinfo>
#include <vector>

#include "foundations/fwd.h"

namespace game {

// All components of one manager class, and which of them is the instance.
class InstanceRegistry {
public:
    using Maker = Component& (*)(SceneObject&);

    // A newcomer displaces an instance that was only made because none had been placed yet.
    void Enter(Component& component);

    Component* Cached() const { return cached; }
    Component* Any() const;
    // Several placed instances are all destroyed, and a fresh one is made.
    Component& FindSole(const std::type_info& type, Maker make);
    // Of several placed instances the first is taken.
    Component& FindFirst(const std::type_info& type, Maker make);

private:
    Component& MakeBlank(std::string name, Maker make);

    std::vector<Handle<Component>> living;
    Handle<Component> cached;
    Handle<Component> blank;
};

// A manager placed in a scene lives and dies with it. Where none is placed, the first use makes a
// blank one, which survives scene changes until a scene brings its own.
template <class T>
class Singleton : public Component {
public:
    static T& Instance() {
        Component* cached = registry.Cached();
        return static_cast<T&>(cached ? *cached : registry.FindSole(typeid(T), &Make));
    }
    // Null rather than making one: for code that runs while a scene is being taken down.
    static T* Existing() { return static_cast<T*>(registry.Any()); }

protected:
    Singleton() { registry.Enter(*this); }

private:
    static Component& Make(SceneObject& object) { return object.Add<T>(); }

    static inline InstanceRegistry registry;
};

// Like Singleton, but it puts up with duplicates and leaves no name in the scene.
template <class T>
class HiddenSingleton : public Component {
public:
    static T& Instance() {
        Component* cached = registry.Cached();
        return static_cast<T&>(cached ? *cached : registry.FindFirst(typeid(T), &Make));
    }

protected:
    HiddenSingleton() { registry.Enter(*this); }

private:
    static Component& Make(SceneObject& object) { return object.Add<T>(); }

    static inline InstanceRegistry registry;
};

// The first one created survives scene changes; later ones destroy themselves.
template <class T>
class PersistentSingleton : public Component {
public:
    static T* Instance() { return static_cast<T*>(first.Get()); }

    void OnCreate() override {
        if (first) return Destroy(&Object());
        first = this;
        Object().KeepAcrossScenes();
    }

private:
    static inline Handle<Component> first;
};

}  // namespace game
