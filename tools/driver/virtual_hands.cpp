/*
 * Turns pad controls and screen points into SDL input. Keyboard and touch hands go through the
 * free functions at the end, which build an SDL event and push it onto SDL's queue. Pad hands set
 * the state of a virtual joystick instead and leave SDL to make the events. Tap and LetGo are
 * built on Lean and Set alone, so they serve every device. Keyboard and touch hands remember what
 * they hold down, so a repeated press or release sends nothing more.
 */
#include "driver/virtual_hands.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/input/touch_pad.h"
#include "engine/render/screen.h"

namespace driver {
namespace {

using engine::Screen;
using engine::TouchManager;

// Indexed by the value of HandsOn, so the order must follow the enum: HandsOn::Pad is 1 and gives
// "pad".
constexpr std::array<std::string_view, 3> kDeviceNames = {"keyboard", "pad", "touch"};
constexpr SDL_TouchID kTouchScreen = 1;
// The stick shares the finger numbers with the buttons, so no control in kButtons may have the
// value 0.
constexpr int kStickFinger = 0;  // a button's finger has the button's number
// One past the last finger that TouchHands can use, so TouchAt can press elsewhere while the stick
// and buttons are held.
constexpr int kPointingFinger = engine::kPadControlCount;

struct ButtonLayout {
    PadControl control;
    Key key;
    SDL_GameControllerButton padButton;
};

constexpr ButtonLayout kButtons[] = {
    {PadControl::Action1, Key::Z, SDL_CONTROLLER_BUTTON_A},
    {PadControl::Action2, Key::X, SDL_CONTROLLER_BUTTON_B},
    {PadControl::Action3, Key::C, SDL_CONTROLLER_BUTTON_X},
    {PadControl::Action4, Key::A, SDL_CONTROLLER_BUTTON_Y},
    {PadControl::LeftBumper, Key::S, SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
    {PadControl::RightBumper, Key::LeftShift, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
    {PadControl::Command, Key::Escape, SDL_CONTROLLER_BUTTON_START},
};

// Throws for a control that has no row in kButtons, so a direction passed to Set fails loudly
// instead of pressing something.
const ButtonLayout& LayoutOf(PadControl button) {
    const auto layout = std::ranges::find(kButtons, button, &ButtonLayout::control);
    if (layout == std::end(kButtons)) throw std::invalid_argument("directions are given by Lean");
    return *layout;
}

// The input service starts SDL when it is first asked for anything.
void StartSdl() { engine::Input::Devices(); }

SDL_Event EventOf(SDL_EventType type) {
    SDL_Event event;
    SDL_zero(event);
    event.type = type;
    return event;
}

void Push(SDL_Event event) {
    StartSdl();
    // Only a negative result is an error. SDL returns 0 when an event filter drops the event, and
    // that passes silently.
    if (SDL_PushEvent(&event) < 0) throw std::runtime_error(SDL_GetError());
}

void PushFinger(SDL_EventType type, int finger, Vec2 point) {
    SDL_Event event = EventOf(type);
    event.tfinger.touchId = kTouchScreen;
    event.tfinger.fingerId = finger;
    event.tfinger.x = point.x / Screen::Size().x;
    // SDL wants fingers as fractions of the screen, counted from the top. On a 1920 by 1080 screen
    // the point (480, 270) becomes x 0.25 and y 0.75.
    event.tfinger.y = 1 - point.y / Screen::Size().y;
    Push(event);
}

class KeyboardHands : public VirtualHands {
public:
    HandsOn Device() const override { return HandsOn::Keyboard; }

    void Lean(Vec2 direction) override {
        // An axis counts once the direction turns more than 22.5 degrees towards it, which splits
        // the circle into eight equal parts. {1, 0.3} has a threshold of about 0.40 and presses
        // Right alone; {1, 0.5} has about 0.43 and presses Up as well. Zero gives a threshold of
        // 0, and the strict comparisons then release all four keys.
        const float threshold = engine::Length(direction) * std::sin(22.5f * engine::kDegToRad);
        Change(Key::Left, direction.x < -threshold);
        Change(Key::Right, direction.x > threshold);
        Change(Key::Down, direction.y < -threshold);
        Change(Key::Up, direction.y > threshold);
    }

    void Set(PadControl button, bool held) override { Change(LayoutOf(button).key, held); }

private:
    void Change(Key key, bool held) {
        // The exchange stores the new state and returns the old one, so an event goes out only on
        // a change, and LetGo sends no key-up for a key that these hands never pressed.
        if (std::exchange(keysHeld[static_cast<size_t>(key)], held) != held) SetKey(key, held);
    }

    std::array<bool, engine::kKeyCount> keysHeld{};
};

class PadHands : public VirtualHands {
public:
    PadHands() {
        StartSdl();
        const int index =
            SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                      SDL_CONTROLLER_BUTTON_MAX, 0);
        // A device index can shift when pads come and go, so it is used at once to open the
        // joystick, and the handle is kept.
        joystick = index < 0 ? nullptr : SDL_JoystickOpen(index);
        if (!joystick) throw std::runtime_error(SDL_GetError());
    }

    ~PadHands() override {
        // Detaching needs the current device index, which may differ from the one at attachment.
        // The instance id stays the same, and must be read before the handle is closed.
        const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
        SDL_JoystickClose(joystick);
        for (int index = 0; index < SDL_NumJoysticks(); ++index) {
            if (SDL_JoystickGetDeviceInstanceID(index) == id) SDL_JoystickDetachVirtual(index);
        }
    }

    HandsOn Device() const override { return HandsOn::Pad; }

    void Lean(Vec2 direction) override {
        // Clamps each axis by itself, so a long direction can't overflow Sint16. {0, 0.5} gives
        // 16383.5, sent as -16383 because SDL's y axis points down.
        const Vec2 axes = glm::clamp(direction, -1.0f, 1.0f) * float(SDL_JOYSTICK_AXIS_MAX);
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, Sint16(axes.x));
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, Sint16(-axes.y));
    }

    void Set(PadControl button, bool held) override {
        SDL_JoystickSetVirtualButton(joystick, LayoutOf(button).padButton, held);
        SDL_JoystickUpdate();  // makes the event now, or a tap would cancel itself out
    }

private:
    SDL_Joystick* joystick = nullptr;
};

class TouchHands : public VirtualHands {
public:
    HandsOn Device() const override { return HandsOn::Touch; }

    void Lean(Vec2 direction) override {
        const engine::TouchStickControl* stick = Pad() ? Pad()->Stick() : nullptr;
        // With no active touch manager or no stick, the finger is lifted rather than left down on
        // nothing.
        if (!stick || direction == Vec2{0}) return Lift(kStickFinger);
        if (!landings[kStickFinger]) Land(kStickFinger, stick->centre);
        // Measured from where the finger landed, not from its last place, so repeated leans don't
        // add up. With a radius of 100 and a landing at (200, 200), {1, 0} moves it to (300, 200)
        // and a following {0, 1} to (200, 300).
        FingerMove(kStickFinger, *landings[kStickFinger] + direction * stick->radius);
    }

    void Set(PadControl button, bool held) override {
        // The lookup returns the same control, but throws for a direction before its number can be
        // used as a finger.
        const int finger = static_cast<int>(LayoutOf(button).control);
        const engine::TouchButtonControl* control = Pad() ? Pad()->Button(button) : nullptr;
        if (!control || !held) return Lift(finger);
        if (!landings[finger]) Land(finger, control->centre);
    }

private:
    static TouchManager* Pad() { return TouchManager::Active(); }

    void Land(int finger, Vec2 point) {
        landings[finger] = point;
        FingerDown(finger, point);
    }

    void Lift(int finger) {
        // Empties the entry and sends the finger-up only if there was a landing, so lifting a
        // finger that isn't down does nothing.
        if (const auto point = std::exchange(landings[finger], {})) FingerUp(finger, *point);
    }

    // Where each finger landed, indexed by finger number; empty while that finger is up.
    std::array<std::optional<Vec2>, engine::kPadControlCount> landings;
};

}  // namespace

std::string_view NameOf(HandsOn device) { return kDeviceNames[static_cast<size_t>(device)]; }

std::optional<HandsOn> HandsNamed(std::string_view name) {
    for (HandsOn device : kEveryKindOfHands) {
        if (NameOf(device) == name) return device;
    }
    return std::nullopt;
}

std::unique_ptr<VirtualHands> VirtualHands::On(HandsOn device) {
    if (device == HandsOn::Pad) return std::make_unique<PadHands>();
    if (device == HandsOn::Touch) return std::make_unique<TouchHands>();
    return std::make_unique<KeyboardHands>();
}

// Sends both changes before it returns, without waiting for a frame in between.
void VirtualHands::Tap(PadControl button) {
    Hold(button);
    Release(button);
}

void VirtualHands::LetGo() {
    Lean(Vec2{0});
    for (const ButtonLayout& button : kButtons) Release(button.control);
}

void SetKey(Key key, bool held) {
    SDL_Event event = EventOf(held ? SDL_KEYDOWN : SDL_KEYUP);
    event.key.state = held ? SDL_PRESSED : SDL_RELEASED;
    // A plain cast, so the values of Key must be SDL scancodes.
    event.key.keysym.scancode = static_cast<SDL_Scancode>(key);
    Push(event);
}

void TapKey(Key key) {
    SetKey(key, true);
    SetKey(key, false);
}

void MoveMouse(Vec2 point) {
    SDL_Event event = EventOf(SDL_MOUSEMOTION);
    event.motion.x = static_cast<int>(point.x);
    event.motion.y = Screen::Height() - static_cast<int>(point.y);
    Push(event);
}

void SetMouseButton(engine::MouseButton button, bool held, Vec2 point) {
    // In the order of engine::MouseButton, which indexes it. SDL's own numbers put the middle
    // button second.
    constexpr Uint8 kSdlButtons[] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
    SDL_Event event = EventOf(held ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP);
    event.button.button = kSdlButtons[static_cast<size_t>(button)];
    event.button.state = held ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = static_cast<int>(point.x);
    event.button.y = Screen::Height() - static_cast<int>(point.y);
    Push(event);
}

void ClickAt(Vec2 point) {
    SetMouseButton(engine::MouseButton::Left, true, point);
    SetMouseButton(engine::MouseButton::Left, false, point);
}

void FingerDown(int finger, Vec2 point) { PushFinger(SDL_FINGERDOWN, finger, point); }

void FingerMove(int finger, Vec2 point) { PushFinger(SDL_FINGERMOTION, finger, point); }

void FingerUp(int finger, Vec2 point) { PushFinger(SDL_FINGERUP, finger, point); }

void TouchAt(Vec2 point) {
    FingerDown(kPointingFinger, point);
    FingerUp(kPointingFinger, point);
}

void CloseWindow() { Push(EventOf(SDL_QUIT)); }

}  // namespace driver
