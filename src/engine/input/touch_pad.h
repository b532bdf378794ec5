// The on-screen pad: a stick and buttons that take fingers and feed the touch-screen device.
// They know nothing of how they look. Whatever draws them tells them where they are, in pixels
// from the bottom-left corner of the screen.
#pragma once

#include <array>

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"

namespace engine {

// What the fingers on the pad add up to in one frame.
struct TouchPadReading {
    Vec2 stick{0};
    std::array<bool, kPadControlCount> buttons{};
};

// Keeps the finger that landed on it until that finger lifts.
class TouchControl : public Component {
public:
    bool IsHeld() const { return isHeld; }
    // The input service calls it in every frame with the control's finger.
    void Follow(const Pointer& finger, TouchPadReading& reading);

    Vec2 centre{0};
    float radius = 0;

protected:
    void OnDisable() override { isHeld = false; }

private:
    friend class TouchManager;

    // How far off a finger landing there is: below 1 is a hit, and the lowest wins.
    virtual float Miss(Vec2 finger) const = 0;
    virtual void Land(Vec2) {}
    virtual void Read(Vec2 finger, TouchPadReading& reading) = 0;

    bool isHeld = false;
};

class TouchButtonControl : public TouchControl {
public:
    explicit TouchButtonControl(PadControl target) : target(target) {}

    PadControl target;

private:
    float Miss(Vec2 finger) const override;
    void Read(Vec2 finger, TouchPadReading& reading) override;
};

// The left stick. It comes to the thumb: its base is set down wherever a finger lands near it.
class TouchStickControl : public TouchControl {
public:
    Vec2 Base() const { return IsHeld() ? base : centre; }
    // The knob's offset from the base, in radii.
    Vec2 Lean() const { return IsHeld() ? lean : Vec2{0}; }

private:
    float Miss(Vec2 finger) const override;
    void Land(Vec2 finger) override;
    void Read(Vec2 finger, TouchPadReading& reading) override;

    Vec2 base{0};
    Vec2 lean{0};
};

// While it is enabled, the active controls below its object take fingers.
class TouchManager : public Component {
public:
    // The enabled manager, if there is one.
    static TouchManager* Active();

    // Null while that control is hidden.
    TouchButtonControl* Button(PadControl target);
    TouchStickControl* Stick();

    // Gives a finger that lands there to the free control it hits, if any.
    TouchControl* Claim(Vec2 finger);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
