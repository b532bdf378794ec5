// The input service: devices, keys, mouse and fingers as they stand in the current logic frame.
// It is fed by SDL's events alone and needs no window. A tap shorter than a frame is held for one
// frame and released in the next, so no press is ever lost.
#pragma once

#include <span>
#include <string_view>

#include "engine/core/math.h"
#include "engine/input/device.h"

namespace engine {

// Keys by their place on a US keyboard; the values are USB usage codes.
// clang-format off
enum class Key {
    A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Enter, Escape, Backspace, Tab, Space,
    F1 = 58, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Right = 79, Left, Down, Up,
    KeypadEnter = 88,
    LeftControl = 224, LeftShift, LeftAlt,
    RightControl = 228, RightShift, RightAlt,
};
// clang-format on
inline constexpr int kKeyCount = 256;

std::string_view NameOf(Key key);

enum class MouseButton { Left, Right, Middle };

// The mouse or one finger. Positions are pixels from the bottom-left corner of the screen.
struct Pointer {
    static constexpr int kMouse = 0;

    int id = kMouse;  // a finger keeps its id until the frame after it lifts
    Vec2 position{0};
    Vec2 delta{0};  // since the last frame
    Control press;
};

enum class Haptic {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None,
};

namespace Input {

// The keyboard, then the pads that are plugged in, then the touch screen once a finger has
// touched it.
std::span<const InputDevice* const> Devices();
// The device on which something was last pressed; the keyboard at first.
const InputDevice& ActiveDevice();
// Null until a finger has touched the screen.
const InputDevice* TouchScreen();

// How far a stick must lean before `InputDevice::Direction` reads it, on every device.
void SetDirectionDeadZone(float deadZone);
// Whether Escape also acts as action 2 of the keyboard. It is off at first.
void SetEscapeCancels(bool cancels);
// Pad buttons held now read as untouched, with no release, until they are pressed afresh. The
// press that closes a menu then doesn't reach the game behind it.
void IgnoreHeldButtons();

Control KeyState(Key key);
// A finger counts as the left button.
Control MouseState(MouseButton button);
Vec2 MousePosition();
// Notches turned in this frame, positive away from the user.
float MouseWheel();
// The mouse first, then every finger that the on-screen pad hasn't taken.
std::span<const Pointer> Pointers();

// Rumbles the active device, if it can.
void Vibrate(Haptic effect);

// The window was closed, or `RequestQuit` was called.
bool QuitRequested();
void RequestQuit();
// True for one frame when the window is minimised or the application leaves the screen.
bool WasSentToBackground();

// Takes the waiting events; the runtime calls it first in every logic frame.
void Update();
// Back to the state at start-up.
void Reset();

}  // namespace Input
}  // namespace engine
