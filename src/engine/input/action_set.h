// Named actions bound to pad controls and keys, so that a game asks for "Pass" and not for a
// button.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/input/input.h"

namespace engine {

class InputActionSet;

struct Binding {
    std::variant<PadControl, Key> source;

    std::string_view Name() const;
    std::string_view DeviceName() const;
    bool operator==(const Binding&) const = default;
};

enum class BindingRejection { None, DuplicateOnAction, DuplicateInSet };

std::string_view NameOf(BindingRejection reason);

// A button made of all its bindings. One that no set has created has none, and is never pressed.
class InputAction {
public:
    const std::string& Name() const { return name; }
    const std::vector<Binding>& Bindings() const { return bindings; }
    void AddBinding(PadControl control) { bindings.push_back({control}); }
    void AddBinding(Key key) { bindings.push_back({key}); }

    Control State() const;
    bool IsPressed() const { return State().IsPressed(); }
    bool WasPressed() const { return State().WasPressed(); }
    bool WasReleased() const { return State().WasReleased(); }

    // The next control or key pressed becomes a binding, as the set's listen options allow.
    // One action listens at a time.
    void ListenForBinding();
    void StopListening();
    bool IsListening() const;

private:
    friend class InputActionSet;

    const InputActionSet* set = nullptr;
    std::string name;
    std::vector<Binding> bindings;
};

// A stick made of four actions; each axis runs from -1 to 1.
class TwoAxisAction {
public:
    float X() const { return right->State().value - left->State().value; }
    float Y() const { return up->State().value - down->State().value; }

    TwoAxisAction(const InputAction& left, const InputAction& right, const InputAction& down,
                  const InputAction& up)
        : left(&left), right(&right), down(&down), up(&up) {}

private:
    const InputAction *left, *right, *down, *up;
};

struct ListenOptions {
    size_t maxBindings = 0;  // of one action; 0 for no limit
    // Returns whether the binding may be taken.
    std::function<bool(InputAction&, const Binding&)> onFound;
    std::function<void(InputAction&, const Binding&)> onAdded;
    std::function<void(InputAction&, const Binding&, BindingRejection)> onRejected;
};

// Derive from it, hold the actions as members and register each in the constructor.
class InputActionSet {
public:
    InputActionSet(const InputActionSet&) = delete;
    InputActionSet& operator=(const InputActionSet&) = delete;

    // Only these devices feed the set. With none, every device does.
    std::vector<const InputDevice*> devices;
    ListenOptions listenOptions;

    // Offers this frame's presses to the action that listens; the input service calls it.
    static void UpdateListening();

protected:
    InputActionSet() = default;
    ~InputActionSet();

    void Register(InputAction& action, std::string name);

private:
    void Offer(InputAction& action, const Binding& binding) const;

    std::vector<InputAction*> actions;
};

}  // namespace engine
