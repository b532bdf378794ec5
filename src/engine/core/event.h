// A list of handlers, called in the order in which they subscribed.
#pragma once

#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

// Logs a handler's failure; defined with the log, so that this header needs none of it.
void LogFailedHandler(const std::exception& error);

// A subscription ends with its owner. A raise calls the handlers that were there when it began,
// so handlers are free to subscribe, unsubscribe and raise. A handler that throws is logged, and
// the others are still called.
template <class... Args>
class Event {
public:
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Subscribe(Owner* owner, Method method) {
        Add({owner, owner->Life(), KeyOf(method),
             [owner, method](Args... args) { (owner->*method)(args...); }});
    }
    void Subscribe(const Tracked* owner, std::function<void(Args...)> handler) {
        Add({owner, owner->Life(), {}, std::move(handler)});
    }

    // Removes one subscription of this method, the newest.
    template <class Method>
    void Unsubscribe(const Tracked* owner, Method method) {
        const std::string key = KeyOf(method);
        List list = Living();
        for (size_t i = list.size(); i-- > 0;) {
            if (list[i].owner != owner || list[i].method != key) continue;
            list.erase(list.begin() + i);
            break;
        }
        Store(std::move(list));
    }
    // Removes all of the owner's subscriptions.
    void Unsubscribe(const Tracked* owner) {
        List list = Living();
        std::erase_if(list, [owner](const Entry& entry) { return entry.owner == owner; });
        Store(std::move(list));
    }
    void Clear() { entries.reset(); }

    void Raise(Args... args) const {
        const std::shared_ptr<const List> list = entries;
        if (!list) return;
        for (const Entry& entry : *list) {
            if (!entry.life.IsAlive()) continue;
            try {
                entry.call(args...);
            } catch (const std::exception& error) {
                LogFailedHandler(error);
            }
        }
    }

private:
    struct Entry {
        const Tracked* owner;
        Lifeline life;
        std::string method;  // the bytes of the member pointer, whatever its class
        std::function<void(Args...)> call;
    };
    using List = std::vector<Entry>;

    template <class Method>
    static std::string KeyOf(Method method) {
        return {reinterpret_cast<const char*>(&method), sizeof method};
    }
    List Living() const {
        List list = entries ? *entries : List{};
        std::erase_if(list, [](const Entry& entry) { return !entry.life.IsAlive(); });
        return list;
    }
    void Add(Entry entry) {
        List list = Living();
        list.push_back(std::move(entry));
        Store(std::move(list));
    }
    void Store(List list) { entries = std::make_shared<const List>(std::move(list)); }

    std::shared_ptr<const List> entries;  // replaced, never changed, as a raise may be reading it
};

}  // namespace engine
