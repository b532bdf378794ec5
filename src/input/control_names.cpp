#include "input/control_names.h"

#include "engine/input/input.h"

namespace game {
namespace {

constexpr ControlNames kKeyboard{"ARROWS", "SHIFT", "Z", "X", "ESC"};
constexpr ControlNames kPad{"LEFT STICK", "RB", "A", "B", "START"};
// The skip button on the screen speaks for itself.
constexpr ControlNames kTouch{"THE STICK", "THE SPRINT BUTTON", "THE PASS BUTTON",
                              "THE SHOOT BUTTON", nullptr};

}  // namespace

const ControlNames& ControlNamesOf(const InputDevice& device) {
    if (device.Class() == DeviceClass::TouchScreen) return kTouch;
    return device.IsKeyboard() ? kKeyboard : kPad;
}

}  // namespace game
