/*
 * Turns raw readings, which may arrive at any moment, into controls that hold still for a logic
 * frame. Set feeds a latch per control; Advance, called once a frame, moves each latch on, copies
 * it to the device and then merges stick and direction pad. The latches stretch quick taps and
 * releases so that each is seen for a frame.
 */
#include "engine/input/device.h"

#include <algorithm>
#include <utility>

#include "engine/input/device_feed.h"

namespace engine {
namespace {

// In the order of PadControl. A missing entry would still compile and leave the last name empty.
constexpr std::array<std::string_view, kPadControlCount> kControlNames = {
    "Left Stick Left", "Left Stick Right", "Left Stick Up", "Left Stick Down", "DPad Left",
    "DPad Right",      "DPad Up",          "DPad Down",     "Action 1",        "Action 2",
    "Action 3",        "Action 4",         "Left Bumper",   "Right Bumper",    "Command",
};

size_t IndexOf(PadControl control) { return static_cast<size_t>(control); }

}  // namespace

std::string_view NameOf(PadControl control) { return kControlNames[IndexOf(control)]; }

Vec2 InputDevice::LeftStick() const {
    using enum PadControl;
    const InputDevice& pad = *this;
    return Directions{pad[LeftStickLeft], pad[LeftStickRight], pad[LeftStickUp], pad[LeftStickDown]}
        .Value();
}

void ControlLatch::Set(float value) {
    if (value == 0) {
        wasLetGo = wasLetGo || latest > 0;
        ignored = false;
    }
    if (ignored) return;
    // Only the start of a press counts. If readings of a control already held raised the peak,
    // letting go would look like a new tap a frame later.
    if (latest == 0) peak = std::max(peak, value);
    latest = value;
}

void ControlLatch::IgnoreWhileHeld() {
    // Read before the reset, which clears both. The control then reads 0, with no release
    // reported, until a reading of 0 arrives.
    const bool held = ignored || latest > 0;
    *this = {};
    ignored = held;
}

void ControlLatch::Advance() {
    state.previous = state.value;
    // Held, let go and pressed again between two frames gives 0 now and the new press next frame.
    if (state.previous > 0 && wasLetGo) {
        state.value = 0;  // a press that followed is kept for the next frame
        wasLetGo = false;
        return;
    }
    const bool wasTapped = latest == 0 && peak > 0;
    state.value = wasTapped ? peak : latest;
    // A tap of 1 then 0 within a frame shows 1 now, and this flag makes it 0 in the next. For a
    // press still held it drops any older release, which would cut the press short.
    wasLetGo = wasTapped;
    peak = 0;
}

DeviceFeed::DeviceFeed(std::string name, DeviceClass deviceClass, bool isKeyboard) {
    device.name = std::move(name);
    device.deviceClass = deviceClass;
    device.isKeyboard = isKeyboard;
}

void DeviceFeed::Set(PadControl control, float value) { latches[IndexOf(control)].Set(value); }

void DeviceFeed::SetStick(Vec2 lean) {
    // A lean of (1, 1) becomes about (0.71, 0.71). Both halves of an axis are set each time, so
    // swinging from left to right lets go of left.
    if (const float length = Length(lean); length > 1) lean /= length;
    Set(PadControl::LeftStickLeft, std::max(-lean.x, 0.0f));
    Set(PadControl::LeftStickRight, std::max(lean.x, 0.0f));
    Set(PadControl::LeftStickUp, std::max(lean.y, 0.0f));
    Set(PadControl::LeftStickDown, std::max(-lean.y, 0.0f));
}

void DeviceFeed::IgnoreHeldButtons() {
    // Relies on the four action buttons being neighbours in PadControl.
    for (size_t i = IndexOf(PadControl::Action1); i <= IndexOf(PadControl::Action4); ++i) {
        latches[i].IgnoreWhileHeld();
    }
}

bool DeviceFeed::Advance(float directionDeadZone) {
    bool anyPressed = false;
    for (size_t i = 0; i < kPadControlCount; ++i) {
        latches[i].Advance();
        device.controls[i] = latches[i].State();
        anyPressed = anyPressed || device.controls[i].WasPressed();
    }

    const auto merge = [&](Control& direction, PadControl stick, PadControl dPad) {
        const float lean = std::max(device[stick].value, device[dPad].value);
        // Previous is the merged value of the last frame, not the stick's. With a dead zone of
        // 0.5, a lean going from 0.3 to 0.6 is a press here, though the stick itself was pressed
        // earlier.
        direction = {lean > directionDeadZone ? lean : 0, direction.value};
    };
    merge(device.direction.left, PadControl::LeftStickLeft, PadControl::DPadLeft);
    merge(device.direction.right, PadControl::LeftStickRight, PadControl::DPadRight);
    merge(device.direction.up, PadControl::LeftStickUp, PadControl::DPadUp);
    merge(device.direction.down, PadControl::LeftStickDown, PadControl::DPadDown);
    return anyPressed;
}

}  // namespace engine
