/*
 * Gives fingers to on-screen controls and adds up what the held controls say. TouchManager::Claim
 * picks a control when a finger lands, and Follow then reads it in each frame until the press
 * ends. The manager that was enabled last is the active one.
 */
#include "engine/input/touch_pad.h"

namespace engine {
namespace {

// Thumbs land wide of the mark; both in radii of the control.
constexpr float kButtonReach = 1.3f;
constexpr float kStickReach = 3.5f;
constexpr float kStickDeadZone = 0.15f;

Handle<TouchManager> activeManager;

}  // namespace

void TouchControl::Follow(const Pointer& finger, TouchPadReading& reading) {
    // On release the control is freed and adds nothing to the reading, so its button goes up in
    // that same frame.
    isHeld = finger.press.IsPressed();
    if (isHeld) Read(finger.position, reading);
}

float TouchButtonControl::Miss(Vec2 finger) const {
    // With a radius of 50 the reach is 65 pixels, so a finger 52 pixels away misses by 0.8 and
    // still hits.
    return Distance(finger, centre) / (radius * kButtonReach);
}

void TouchButtonControl::Read(Vec2, TouchPadReading& reading) {
    reading.buttons[static_cast<size_t>(target)] = true;
}

float TouchStickControl::Miss(Vec2 finger) const {
    return Distance(finger, centre) / (radius * kStickReach);
}

void TouchStickControl::Land(Vec2 finger) { base = finger; }

void TouchStickControl::Read(Vec2 finger, TouchPadReading& reading) {
    lean = (finger - base) / radius;
    if (Length(lean) > 1) lean = Normalized(lean);
    // Within the dead zone the reading stays at zero, but `lean` keeps the small offset for
    // whoever draws the knob.
    if (Length(lean) > kStickDeadZone) reading.stick = lean;
}

TouchManager* TouchManager::Active() { return activeManager; }

TouchButtonControl* TouchManager::Button(PadControl target) {
    for (TouchButtonControl* button : Object().GetAllInChildren<TouchButtonControl>()) {
        if (button->target == target) return button;
    }
    return nullptr;
}

TouchStickControl* TouchManager::Stick() { return Object().GetInChildren<TouchStickControl>(); }

TouchControl* TouchManager::Claim(Vec2 finger) {
    TouchControl* nearest = nullptr;
    // Starting at 1 rules out controls that are out of reach.
    float smallestMiss = 1;
    for (TouchControl* control : Object().GetAllInChildren<TouchControl>()) {
        // A radius of 0 would make Miss divide by zero.
        if (control->isHeld || control->radius <= 0) continue;
        if (const float miss = control->Miss(finger); miss < smallestMiss) {
            smallestMiss = miss;
            nearest = control;
        }
    }
    if (nearest) {
        // Marked at once, so a second finger in the same frame can't take it too.
        nearest->isHeld = true;
        nearest->Land(finger);
    }
    return nearest;
}

void TouchManager::OnEnable() { activeManager = this; }

void TouchManager::OnDisable() {
    // Another manager may have been enabled in the meantime, and it must stay active.
    if (activeManager == this) activeManager = nullptr;
}

}  // namespace engine
