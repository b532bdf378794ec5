/*
 * Keeps the living components of one manager class and the one that is handed out as its instance.
 * A component enters itself on construction; the first request then picks one from the list or
 * makes a blank one, and caches it. Handles of destroyed components turn null and are dropped or
 * skipped.
 */
#include "foundations/singleton.h"

#include <cxxabi.h>

#include <cstdlib>

namespace game {

namespace {

std::string ShortClassName(const std::type_info& type) {
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    // Copied before the buffer is freed, with the mangled name as fallback. "game::PlayerManager"
    // ends up as "PlayerManager".
    const std::string name = demangled ? demangled : type.name();
    std::free(demangled);
    const size_t scope = name.rfind(':');
    return scope == name.npos ? name : name.substr(scope + 1);
}

}  // namespace

void InstanceRegistry::Enter(Component& component) {
    if (Component* displaced = std::exchange(blank, nullptr)) {
        Destroy(&displaced->Object());
        std::erase(living, displaced);
        // Makes the next request search again and find the newcomer.
        cached = nullptr;
    }
    std::erase(living, nullptr);
    living.push_back(&component);
}

Component* InstanceRegistry::Any() const {
    if (cached) return cached;
    for (Component* component : living) {
        if (component) return component;
    }
    return nullptr;
}

Component& InstanceRegistry::FindSole(const std::type_info& type, Maker make) {
    const std::string name = ShortClassName(type);
    std::erase(living, nullptr);
    if (living.size() == 1) {
        cached = living.front();
        cached->Object().name = name;
        return *cached;
    }
    if (!living.empty()) {
        LogError("You have more than one {} in the scene. You only need 1, it's a singleton!",
                 name);
        for (Component* duplicate : living) Destroy(&duplicate->Object());
        living.clear();
    }
    return MakeBlank(name, make);
}

Component& InstanceRegistry::FindFirst(const std::type_info& type, Maker make) {
    std::erase(living, nullptr);
    if (living.empty()) return MakeBlank("", make);
    if (living.size() > 1) {
        LogError("There is more than one {} in the scene.", ShortClassName(type));
    }
    cached = living.front();
    return *cached;
}

Component& InstanceRegistry::MakeBlank(std::string name, Maker make) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.KeepAcrossScenes();
    // `blank` is set only after `make` returns: the constructor calls Enter, which would otherwise
    // displace the very component being made.
    cached = blank = &make(object);
    return *cached;
}

}  // namespace game
