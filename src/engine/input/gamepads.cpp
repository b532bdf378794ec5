/*
 * Keeps game controllers in a fixed row of slots and turns SDL's events into the state of their
 * devices. A button goes into its slot's feed at once, while a stick's axes wait in the slot until
 * FeedSticks hands them on after the frame's events. Plugging in works with a joystick index, but
 * later events find their slot by instance id. A null controller marks a slot as free, and closing
 * a pad clears its slot in the same step.
 */
#include "engine/input/gamepads.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

namespace engine {
namespace {

constexpr float kStickDeadZone = 0.2f;  // worn sticks rest this far off centre
constexpr float kStickFullLean = 0.9f;

struct RumblePulse {
    float low, high;  // strength of the heavy and the light motor
    Uint32 milliseconds;
};

// Haptic itself is the index, so the rows must stand in the enum's order. None comes last there,
// which makes its value the number of rows.
constexpr std::array<RumblePulse, static_cast<size_t>(Haptic::None)> kPulses = {{
    {0.0f, 0.3f, 30},   // Selection
    {0.2f, 0.6f, 150},  // Success
    {0.6f, 0.3f, 200},  // Warning
    {0.9f, 0.5f, 350},  // Failure
    {0.1f, 0.3f, 50},   // LightImpact
    {0.5f, 0.5f, 80},   // MediumImpact
    {1.0f, 0.8f, 160},  // HeavyImpact
    {0.2f, 1.0f, 40},   // RigidImpact
    {0.4f, 0.0f, 160},  // SoftImpact
}};

// Buttons without a counterpart give nullopt, and Take then drops the event.
std::optional<PadControl> ControlOf(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return PadControl::Action1;
        case SDL_CONTROLLER_BUTTON_B: return PadControl::Action2;
        case SDL_CONTROLLER_BUTTON_X: return PadControl::Action3;
        case SDL_CONTROLLER_BUTTON_Y: return PadControl::Action4;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadControl::LeftBumper;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadControl::RightBumper;
        case SDL_CONTROLLER_BUTTON_START:
        case SDL_CONTROLLER_BUTTON_BACK: return PadControl::Command;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadControl::DPadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadControl::DPadRight;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadControl::DPadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadControl::DPadDown;
        default: return std::nullopt;
    }
}

// The dead zone is round, so it doesn't pull the direction towards the axes.
Vec2 WithoutDeadZone(Vec2 stick) {
    const float length = Length(stick);
    // Also keeps a centred stick, whose length is 0, from dividing by zero below.
    if (length <= kStickDeadZone) return Vec2{0};
    // Stretches what is left outside the dead zone to 0..1. A length of 0.55 gives (0.55 - 0.2) /
    // (0.9 - 0.2) = 0.5, and from 0.9 on the lean is full.
    const float lean = (length - kStickDeadZone) / (kStickFullLean - kStickDeadZone);
    return stick / length * std::min(lean, 1.0f);
}

}  // namespace

void Gamepads::Take(const SDL_Event& event) {
    switch (event.type) {
        // Here `which` is a joystick index; in the other events it is an instance id.
        case SDL_CONTROLLERDEVICEADDED: Plug(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (Slot* slot = Find(event.cdevice.which)) Unplug(*slot);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            Slot* slot = Find(event.cbutton.which);
            const auto control = ControlOf(event.cbutton.button);
            if (slot && control) slot->feed.Set(*control, event.cbutton.state == SDL_PRESSED);
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            Slot* slot = Find(event.caxis.which);
            if (!slot) break;
            // The lowest axis value, -32768, comes out just beyond -1; WithoutDeadZone caps it.
            const float value = static_cast<float>(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX;
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) slot->stick.x = value;
            // SDL's vertical axis grows downwards, so it is turned over to make up positive.
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) slot->stick.y = -value;
            break;
        }
        default: break;
    }
}

void Gamepads::FeedSticks() {
    for (Slot& slot : slots) {
        if (slot.controller) slot.feed.SetStick(WithoutDeadZone(slot.stick));
    }
}

void Gamepads::Rumble(const InputDevice& device, Haptic effect) {
    if (effect == Haptic::None) return;
    const RumblePulse& pulse = kPulses[static_cast<size_t>(effect)];
    for (const Slot& slot : slots) {
        // Devices are told apart by address. The keyboard and the touch screen match no slot, so
        // nothing rumbles for them.
        if (!slot.controller || &slot.feed.Device() != &device) continue;
        SDL_GameControllerRumble(slot.controller, static_cast<Uint16>(pulse.low * UINT16_MAX),
                                 static_cast<Uint16>(pulse.high * UINT16_MAX), pulse.milliseconds);
    }
}

void Gamepads::Reset() {
    for (Slot& slot : slots) {
        if (slot.controller) SDL_GameControllerClose(slot.controller);
        slot = {};
    }
    // Pads that were there already may send no new event, so they are looked up. A joystick that
    // SDL can't open as a controller leaves its slot free.
    for (int index = 0; index < SDL_NumJoysticks(); ++index) Plug(index);
}

void Gamepads::Plug(int joystickIndex) {
    const SDL_JoystickID instanceId = SDL_JoystickGetDeviceInstanceID(joystickIndex);
    const auto slot = std::ranges::find(slots, nullptr, &Slot::controller);
    // A pad can be offered twice, by Reset and by its own event; the second offer ends here before
    // the pad is opened again. So does a ninth pad, for want of a slot.
    if (slot == slots.end() || Find(instanceId)) return;

    slot->controller = SDL_GameControllerOpen(joystickIndex);
    if (!slot->controller) return;
    const char* name = SDL_GameControllerName(slot->controller);
    slot->feed = DeviceFeed(name ? name : "Controller", DeviceClass::Controller);
    slot->instanceId = instanceId;
}

void Gamepads::Unplug(Slot& slot) {
    SDL_GameControllerClose(slot.controller);
    // The other slots stay where they are, so pointers to their devices remain valid.
    slot = {};
}

Gamepads::Slot* Gamepads::Find(int32_t instanceId) {
    const auto slot = std::ranges::find_if(
        slots, [&](const Slot& each) { return each.controller && each.instanceId == instanceId; });
    return slot == slots.end() ? nullptr : &*slot;
}

}  // namespace engine
