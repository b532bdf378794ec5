/*
 * Answers for named actions by combining their bindings over the devices of their set, and lets a
 * player rebind them. A single pointer, shared by all sets, names the action that listens;
 * UpdateListening looks for a fresh press on that action's devices, and Offer decides whether it
 * becomes a binding. State is worked out anew on each call, so a changed binding counts at once.
 */
#include "engine/input/action_set.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

namespace engine {
namespace {

InputAction* listeningAction = nullptr;

std::span<const InputDevice* const> DevicesOf(const InputActionSet& set) {
    return set.devices.empty() ? Input::Devices() : std::span(set.devices);
}

// Keys come first: the keyboard would also report them as controls of the pad it stands for.
std::optional<Binding> FreshPress(const InputActionSet& set) {
    // The first press found wins; others made in the same frame are not offered.
    for (const InputDevice* device : DevicesOf(set)) {
        if (device->IsKeyboard()) {
            for (int code = 0; code < kKeyCount; ++code) {
                if (Input::KeyState(Key(code)).WasPressed()) return Binding{Key(code)};
            }
            continue;
        }
        for (size_t i = 0; i < kPadControlCount; ++i) {
            if ((*device)[PadControl(i)].WasPressed()) return Binding{PadControl(i)};
        }
    }
    return std::nullopt;
}

// A key answers only through the keyboard device, so a set limited to pads does not react to its
// key bindings.
Control Read(const Binding& binding, const InputDevice& device) {
    if (const auto* control = std::get_if<PadControl>(&binding.source)) return device[*control];
    return device.IsKeyboard() ? Input::KeyState(std::get<Key>(binding.source)) : Control{};
}

bool HasBinding(const InputAction& action, const Binding& binding) {
    return std::ranges::find(action.Bindings(), binding) != action.Bindings().end();
}

}  // namespace

std::string_view Binding::Name() const {
    return std::visit([](auto control) { return NameOf(control); }, source);
}

std::string_view Binding::DeviceName() const {
    return std::holds_alternative<Key>(source) ? "Keyboard" : "Controller";
}

std::string_view NameOf(BindingRejection reason) {
    switch (reason) {
        case BindingRejection::DuplicateOnAction: return "DuplicateOnAction";
        case BindingRejection::DuplicateInSet: return "DuplicateInSet";
        case BindingRejection::None: break;
    }
    return "None";
}

Control InputAction::State() const {
    Control state;
    if (!set) return state;
    for (const InputDevice* device : DevicesOf(*set)) {
        for (const Binding& binding : bindings) {
            const Control control = Read(binding, *device);
            // Value and previous are merged separately. With one binding held (1, 1) and another
            // just pressed (1, 0) the action reads (1, 1), which is no new press.
            state.value = std::max(state.value, control.value);
            state.previous = std::max(state.previous, control.previous);
        }
    }
    return state;
}

void InputAction::ListenForBinding() {
    // Without a set there would be no devices or options to listen with, and UpdateListening
    // follows this pointer unchecked. Replaces any action that was listening.
    if (set) listeningAction = this;
}

void InputAction::StopListening() {
    if (IsListening()) listeningAction = nullptr;
}

bool InputAction::IsListening() const { return listeningAction == this; }

InputActionSet::~InputActionSet() {
    // Actions that are members of the derived class are already destroyed here, so only addresses
    // are compared. Leaving the pointer set would make the next UpdateListening read a dead
    // action.
    if (std::ranges::find(actions, listeningAction) != actions.end()) listeningAction = nullptr;
}

// Each side keeps a plain pointer to the other and neither owns it, so action and set must stay
// where they are.
void InputActionSet::Register(InputAction& action, std::string name) {
    action.set = this;
    action.name = std::move(name);
    actions.push_back(&action);
}

void InputActionSet::UpdateListening() {
    if (!listeningAction) return;
    const InputActionSet& set = *listeningAction->set;
    if (const auto binding = FreshPress(set)) set.Offer(*listeningAction, *binding);
}

void InputActionSet::Offer(InputAction& action, const Binding& binding) const {
    const ListenOptions& options = listenOptions;
    // A refusal here, like a duplicate below, leaves the action listening for another press.
    if (options.onFound && !options.onFound(action, binding)) return;

    const auto reject = [&](BindingRejection reason) {
        if (options.onRejected) options.onRejected(action, binding, reason);
    };
    // Comes before the search of the set, which includes this action and would report
    // DuplicateInSet for its own binding.
    if (HasBinding(action, binding)) return reject(BindingRejection::DuplicateOnAction);
    if (std::ranges::any_of(actions, [&](auto* other) { return HasBinding(*other, binding); })) {
        return reject(BindingRejection::DuplicateInSet);
    }

    // Listening ends before the callbacks below, so one of them may start it again and not have it
    // undone.
    action.StopListening();
    if (options.maxBindings > 0 && action.bindings.size() >= options.maxBindings) {
        return reject(BindingRejection::None);
    }
    action.bindings.push_back(binding);
    if (options.onAdded) options.onAdded(action, binding);
}

}  // namespace engine
