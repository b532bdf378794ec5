// The writing side of a device, for the input service's own use.
#pragma once

#include <array>
#include <string>

#include "engine/input/device.h"

namespace engine {

// Gathers what happens to one control between two frames. A press and its release never cancel
// out: whichever came second is shown a frame later.
class ControlLatch {
public:
    void Set(float value);
    // The control reads as untouched until it is next pressed from rest.
    void IgnoreWhileHeld();
    // Moves on to the next frame.
    void Advance();

    Control State() const { return state; }

private:
    Control state;
    float latest = 0;
    float peak = 0;
    bool wasLetGo = false;
    bool ignored = false;
};

class DeviceFeed {
public:
    DeviceFeed() = default;
    DeviceFeed(std::string name, DeviceClass deviceClass, bool isKeyboard = false);

    const InputDevice& Device() const { return device; }

    void Set(PadControl control, float value);
    void SetStick(Vec2 lean);
    void IgnoreHeldButtons();
    // Publishes the next frame's state. Returns whether something was newly pressed.
    bool Advance(float directionDeadZone);

private:
    InputDevice device;
    std::array<ControlLatch, kPadControlCount> latches;
};

}  // namespace engine
