// Every input device is seen as a pad: a stick, a direction pad, four action buttons, two bumpers
// and a command button.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

// One button, key or half of an axis, as it stands in the current logic frame.
struct Control {
    float value = 0;  // 0..1
    float previous = 0;

    bool IsPressed() const { return value > 0; }
    bool WasPressed() const { return value > 0 && previous == 0; }
    bool WasReleased() const { return value == 0 && previous > 0; }
};

// Four directions that together make a two-axis value, x to the right and y up.
struct Directions {
    Control left, right, up, down;

    Vec2 Value() const { return {right.value - left.value, up.value - down.value}; }
};

enum class PadControl {
    LeftStickLeft,
    LeftStickRight,
    LeftStickUp,
    LeftStickDown,
    DPadLeft,
    DPadRight,
    DPadUp,
    DPadDown,
    Action1,
    Action2,
    Action3,
    Action4,
    LeftBumper,
    RightBumper,
    Command,
};
inline constexpr size_t kPadControlCount = static_cast<size_t>(PadControl::Command) + 1;

std::string_view NameOf(PadControl control);

// The keyboard is presented as a controller.
enum class DeviceClass { Controller, TouchScreen };

// Devices last as long as the program, so a pointer to one may be kept. An unplugged pad reads as
// untouched, and is the same device again when it is plugged back in.
class InputDevice {
public:
    const std::string& Name() const { return name; }
    DeviceClass Class() const { return deviceClass; }
    bool IsKeyboard() const { return isKeyboard; }

    Control operator[](PadControl control) const { return controls[static_cast<size_t>(control)]; }
    Control Action1() const { return (*this)[PadControl::Action1]; }  // also "submit"
    Control Action2() const { return (*this)[PadControl::Action2]; }  // also "cancel"
    Control Action3() const { return (*this)[PadControl::Action3]; }
    Control Action4() const { return (*this)[PadControl::Action4]; }
    Control Command() const { return (*this)[PadControl::Command]; }

    // Never longer than 1.
    Vec2 LeftStick() const;
    // The stick and the direction pad together, past the direction dead zone.
    const Directions& Direction() const { return direction; }

private:
    friend class DeviceFeed;

    std::string name;
    DeviceClass deviceClass = DeviceClass::Controller;
    bool isKeyboard = false;
    std::array<Control, kPadControlCount> controls{};
    Directions direction;
};

}  // namespace engine
