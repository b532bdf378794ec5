/*
 * Collects SDL's events in one InputState and publishes a steady picture of them once a frame.
 * Update first drains the event queue, noting raw changes in latches and feeds, and then advances
 * these in a fixed order: keys, pointers, the touch pad that reads those pointers, and the devices
 * last. The functions in Input work on that one state, which is built, along with SDL's event and
 * controller subsystems, when it is first asked for. Whatever lives in `now`, settings included,
 * goes back to its default on Reset.
 */
#include "engine/input/input.h"

#include <SDL.h>

#include <algorithm>
#include <bitset>
#include <vector>

#include "engine/core/log.h"
#include "engine/input/action_set.h"
#include "engine/input/device_feed.h"
#include "engine/input/gamepads.h"
#include "engine/input/touch_pad.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

constexpr float kDefaultDirectionDeadZone = 0.5f;

// The keyboard as a pad; the arrow keys are its stick.
constexpr struct {
    PadControl button;
    // Unused places are zero, which is no Key. TakeKey refuses code 0, so they never count as
    // down.
    Key keys[3];
} kKeyboardPad[] = {
    {PadControl::Action1, {Key::Z, Key::Enter, Key::KeypadEnter}},
    {PadControl::Action2, {Key::X, Key::Backspace, Key::Escape}},
    {PadControl::Action3, {Key::C}},
    {PadControl::Action4, {Key::A}},
    {PadControl::LeftBumper, {Key::S}},
    {PadControl::RightBumper, {Key::LeftShift, Key::RightShift}},
};

// One touch, kept until the frame after its release was shown. `pointer` is what the current frame
// sees; `latestPosition` and `isDown` follow the events and may run ahead of it.
struct Finger {
    SDL_TouchID screen;
    SDL_FingerID sdlId;
    Pointer pointer;
    Vec2 latestPosition;
    ControlLatch latch{};
    bool isDown = true;
    // Stays true when the control is lost, so that the finger doesn't turn up among the pointers
    // halfway through its touch.
    bool isOnPad = false;
    Handle<TouchControl> control{};
};

class InputState {
public:
    InputState();

    void Update();
    void Reset();

    std::vector<const InputDevice*> devices;
    std::vector<Pointer> pointers;
    Gamepads gamepads;

    // Everything that starts afresh with `Reset`.
    struct {
        DeviceFeed keyboard{"Keyboard", DeviceClass::Controller, true};
        DeviceFeed touchScreen{"Touch screen", DeviceClass::TouchScreen};
        // Points into `now` or into a pad's slot. Reset leaves it null only until AdvanceDevices
        // has run.
        const InputDevice* active = nullptr;
        // The raw state after the latest event, whereas `keys` moves on once a frame.
        std::bitset<kKeyCount> keysDown;
        std::array<ControlLatch, kKeyCount> keys;
        std::array<ControlLatch, 3> mouseButtons;
        Pointer mouse;
        Vec2 latestMousePosition{0};
        Vec2 cursor{0};  // where the mouse or a finger last was
        float wheel = 0;
        std::vector<Finger> fingers;
        // Counts up without reuse until Reset, so a new finger is never mistaken for one that is
        // just lifting.
        int nextFingerId = Pointer::kMouse + 1;
        float directionDeadZone = kDefaultDirectionDeadZone;
        bool hasBeenTouched = false;
        bool escapeCancels = false;
        bool quitRequested = false;
        bool sentToBackground = false;
    } now;

private:
    void Take(const SDL_Event& event);
    void TakeKey(const SDL_KeyboardEvent& event);
    void TakeMouseButton(const SDL_MouseButtonEvent& event);
    void TakeFinger(const SDL_TouchFingerEvent& event);
    void MoveMouse(Uint32 windowId, int x, int y);
    void AdvancePointers();
    void FeedTouchPad();
    void AdvanceDevices();
};

InputState& State() {
    static InputState state;
    return state;
}

InputState::InputState() {
    // Without a window there is nobody to pass a quit request to, so signals keep their meaning.
    if (!SDL_WasInit(SDL_INIT_EVENTS)) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // Without this and the next hint a touch could also arrive as a mouse click, or a click as a
    // touch, and be counted twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    // A failure costs only the pads; keys, mouse and fingers work on.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        LogWarning("Pads can't be used: {}", SDL_GetError());
    }
    // The static in State() is still under construction here, so nothing that Reset calls may go
    // through State().
    Reset();
}

void InputState::Reset() {
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // A key held across the reset reads as untouched until it is pressed again, since TakeKey
    // ignores repeats.
    now = {};
    // The flush above may have dropped events about new pads, so the pads are counted afresh.
    gamepads.Reset();
    // One round of advancing fills the pointers and devices and picks an active device, so all of
    // them can be read before the first Update.
    AdvancePointers();
    AdvanceDevices();
}

void InputState::Update() {
    // These two last for one frame and are cleared before the events come in. A quit request is
    // not cleared, so it stands until Reset.
    now.wheel = 0;
    now.sentToBackground = false;
    for (SDL_Event event; SDL_PollEvent(&event);) Take(event);

    for (ControlLatch& key : now.keys) key.Advance();
    AdvancePointers();
    // Needs the fingers' pointers of this frame, and must fill the touch screen's feed before
    // AdvanceDevices publishes it.
    FeedTouchPad();
    gamepads.FeedSticks();
    AdvanceDevices();
    InputActionSet::UpdateListening();
}

void InputState::Take(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: now.quitRequested = true; break;
        case SDL_APP_WILLENTERBACKGROUND: now.sentToBackground = true; break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) now.sentToBackground = true;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: TakeKey(event.key); break;
        case SDL_MOUSEMOTION:
            MoveMouse(event.motion.windowID, event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: TakeMouseButton(event.button); break;
        case SDL_MOUSEWHEEL: now.wheel += static_cast<float>(event.wheel.y); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: TakeFinger(event.tfinger); break;
        default: gamepads.Take(event); break;
    }
}

void InputState::TakeKey(const SDL_KeyboardEvent& event) {
    const int code = event.keysym.scancode;
    // Codes from kKeyCount up would fall outside the key arrays.
    if (event.repeat || code == SDL_SCANCODE_UNKNOWN || code >= kKeyCount) return;
    now.keysDown[code] = event.type == SDL_KEYDOWN;
    now.keys[code].Set(now.keysDown[code]);
    // Done for every key, so a key that has no place on the keyboard's pad makes it the active
    // device too.
    if (now.keysDown[code]) now.active = &now.keyboard.Device();

    const auto isDown = [this](Key key) {
        // Escape is held back only from the pad; KeyState reports it either way.
        return now.keysDown[static_cast<size_t>(key)] && (key != Key::Escape || now.escapeCancels);
    };
    for (const auto& [button, keys] : kKeyboardPad) {
        // Worked out from all its keys each time, so a button stays down until the last one is let
        // go. With Z and Enter held, letting go of Z leaves Action1 pressed.
        now.keyboard.Set(button, std::ranges::any_of(keys, isDown));
    }
    // Opposite arrows cancel out: Right and Left together give 1 - 1 = 0.
    now.keyboard.SetStick(
        Vec2(isDown(Key::Right) - isDown(Key::Left), isDown(Key::Up) - isDown(Key::Down)));
}

void InputState::MoveMouse(Uint32 windowId, int x, int y) {
    // On a dense display the window's own units are coarser than its pixels.
    Vec2 windowSize = Screen::Size();
    // If the window isn't found, the position is taken to be in screen pixels already.
    if (SDL_Window* window = windowId ? SDL_GetWindowFromID(windowId) : nullptr) {
        int width = 0, height = 0;
        SDL_GetWindowSize(window, &width, &height);
        windowSize = Vec2(width, height);
    }
    // SDL counts y from the top. In an 800x600 window on a 1600x1200 screen, (200, 150) becomes
    // (200, 450), then (0.25, 0.75) of the window, then pixel (400, 900).
    now.latestMousePosition = Vec2(x, windowSize.y - y) / windowSize * Screen::Size();
    now.cursor = now.latestMousePosition;
}

void InputState::TakeMouseButton(const SDL_MouseButtonEvent& event) {
    // The click brings its own position, so it lands in the right place even if no motion event
    // came before it.
    MoveMouse(event.windowID, event.x, event.y);
    const auto set = [&](MouseButton button) {
        now.mouseButtons[static_cast<size_t>(button)].Set(event.type == SDL_MOUSEBUTTONDOWN);
    };
    // SDL numbers the middle button before the right one, unlike MouseButton, so they are matched
    // one by one. Further buttons are ignored.
    if (event.button == SDL_BUTTON_LEFT) set(MouseButton::Left);
    if (event.button == SDL_BUTTON_RIGHT) set(MouseButton::Right);
    if (event.button == SDL_BUTTON_MIDDLE) set(MouseButton::Middle);
}

void InputState::TakeFinger(const SDL_TouchFingerEvent& event) {
    // SDL gives fingers as fractions of the window from its top-left corner.
    const Vec2 position = Vec2(event.x, 1 - event.y) * Screen::Size();
    now.cursor = position;

    if (event.type == SDL_FINGERDOWN) {
        // The pointer starts where the finger landed, so its first delta holds only what it moved
        // since.
        const Pointer pointer{now.nextFingerId++, position, Vec2{0}, {}};
        Finger& finger = now.fingers.emplace_back(event.touchId, event.fingerId, pointer, position);
        finger.latch.Set(1);
        TouchManager* pad = TouchManager::Active();
        finger.control = pad ? pad->Claim(position) : nullptr;
        finger.isOnPad = static_cast<bool>(finger.control);
        now.hasBeenTouched = true;
        now.active = &now.touchScreen.Device();
        return;
    }
    for (Finger& finger : now.fingers) {
        // A lifted finger stays in the list for a while, and SDL may give its id to a new touch.
        // Checking `isDown` keeps the new touch's events away from the old entry.
        if (!finger.isDown || finger.screen != event.touchId || finger.sdlId != event.fingerId) {
            continue;
        }
        finger.latestPosition = position;
        finger.isDown = event.type != SDL_FINGERUP;
        finger.latch.Set(finger.isDown);
    }
}

void InputState::AdvancePointers() {
    const auto advance = [](Pointer& pointer, Vec2 position, const ControlLatch& latch) {
        // The right side is built in full before it is assigned, so the delta is still measured
        // from last frame's position.
        pointer = {pointer.id, position, position - pointer.position, latch.State()};
    };
    for (ControlLatch& button : now.mouseButtons) button.Advance();
    advance(now.mouse, now.latestMousePosition, now.mouseButtons[0]);
    pointers.assign(1, now.mouse);

    // Must come before the latches advance. A release published last frame has been seen by now;
    // one that appears below still needs its frame.
    std::erase_if(now.fingers, [](const Finger& each) { return each.pointer.press.WasReleased(); });
    for (Finger& finger : now.fingers) {
        finger.latch.Advance();
        advance(finger.pointer, finger.latestPosition, finger.latch);
        if (!finger.isOnPad) pointers.push_back(finger.pointer);
    }
}

void InputState::FeedTouchPad() {
    // Starts empty in every frame, and the fingers on the pad all add to it.
    TouchPadReading reading;
    for (Finger& finger : now.fingers) {
        // A control that was hidden under the finger has let go of it.
        if (finger.control && !finger.control->IsHeld()) finger.control = nullptr;
        if (finger.control) finger.control->Follow(finger.pointer, reading);
    }
    now.touchScreen.SetStick(reading.stick);
    for (size_t i = static_cast<size_t>(PadControl::Action1); i < kPadControlCount; ++i) {
        // False is passed on as well, since that is what releases a button once its finger is
        // gone.
        now.touchScreen.Set(PadControl(i), reading.buttons[i]);
    }
}

void InputState::AdvanceDevices() {
    devices.clear();
    const auto advance = [this](DeviceFeed& feed) {
        // If several devices are pressed in the same frame, the last in this order wins: keyboard,
        // pads by slot, touch screen.
        if (feed.Advance(now.directionDeadZone)) now.active = &feed.Device();
        devices.push_back(&feed.Device());
    };
    advance(now.keyboard);
    for (Gamepads::Slot& slot : gamepads.slots) {
        if (slot.controller) advance(slot.feed);
    }
    if (now.hasBeenTouched) advance(now.touchScreen);

    // The active pad may have been unplugged, or Reset may have left null. The keyboard is always
    // first in the list, so there is always something to fall back on.
    if (std::ranges::find(devices, now.active) == devices.end()) now.active = devices.front();
}

}  // namespace

std::string_view NameOf(Key key) { return SDL_GetScancodeName(static_cast<SDL_Scancode>(key)); }

namespace Input {

// The span looks into a vector that each Update and Reset refills, so it shouldn't be kept across
// frames.
std::span<const InputDevice* const> Devices() { return State().devices; }

const InputDevice& ActiveDevice() { return *State().now.active; }

const InputDevice* TouchScreen() {
    return State().now.hasBeenTouched ? &State().now.touchScreen.Device() : nullptr;
}

// Takes effect when the devices next advance.
void SetDirectionDeadZone(float deadZone) { State().now.directionDeadZone = deadZone; }

void SetEscapeCancels(bool cancels) { State().now.escapeCancels = cancels; }

void IgnoreHeldButtons() {
    State().now.keyboard.IgnoreHeldButtons();
    for (Gamepads::Slot& slot : State().gamepads.slots) slot.feed.IgnoreHeldButtons();
}

Control KeyState(Key key) { return State().now.keys[static_cast<size_t>(key)].State(); }

Control MouseState(MouseButton button) {
    if (button != MouseButton::Left) {
        return State().now.mouseButtons[static_cast<size_t>(button)].State();
    }
    // Taking the highest of both values merges the pointers into one button. If a second finger
    // lands while the first is held, value and previous are both 1, so it is no new press.
    Control any;
    for (const Pointer& pointer : Pointers()) {
        any.value = std::max(any.value, pointer.press.value);
        any.previous = std::max(any.previous, pointer.press.previous);
    }
    return any;
}

Vec2 MousePosition() { return State().now.cursor; }

float MouseWheel() { return State().now.wheel; }

std::span<const Pointer> Pointers() { return State().pointers; }

void Vibrate(Haptic effect) { State().gamepads.Rumble(ActiveDevice(), effect); }

bool QuitRequested() { return State().now.quitRequested; }

void RequestQuit() { State().now.quitRequested = true; }

bool WasSentToBackground() { return State().now.sentToBackground; }

void Update() { State().Update(); }

void Reset() { State().Reset(); }

}  // namespace Input
}  // namespace engine
