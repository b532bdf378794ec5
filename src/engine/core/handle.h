// References that notice when their target is gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace engine {

// Says whether something tracked still lives, also after its memory has been freed.
class Lifeline {
public:
    Lifeline() = default;
    bool IsAlive() const { return generation && *generation == expected; }

private:
    friend class Tracked;
    explicit Lifeline(const uint32_t* slot) : generation(slot), expected(*slot) {}

    const uint32_t* generation = nullptr;
    uint32_t expected = 0;
};

// Base of everything that a handle can point to, or that can own a subscription or a tween.
class Tracked {
public:
    Tracked();
    ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Lifeline Life() const { return life; }

protected:
    // Empties all handles ahead of the destructor.
    void EndLife() { ++*slot; }

private:
    uint32_t* slot;
    Lifeline life;
};

[[noreturn]] void ThrowEmptyHandle();

// Reads as a pointer, and as null once its target is destroyed; using it then throws. Keep handles
// in fields and across waits. Plain pointers are safe within a frame, as destruction waits for its
// end. T may be incomplete wherever the handle is only declared, copied or cleared.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* pointer) : target(pointer), life(pointer ? pointer->Life() : Lifeline{}) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
        Handle(const Handle<Derived>& other)
        : Handle(other.Get()) {}

    T* Get() const { return life.IsAlive() ? target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const {
        if (!life.IsAlive()) ThrowEmptyHandle();
        return target;
    }
    T& operator*() const { return *operator->(); }

private:
    T* target = nullptr;
    Lifeline life;
};

}  // namespace engine
