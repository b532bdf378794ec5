// A player's hands for tests and test drivers. They work the keyboard, a virtual pad or the touch
// screen purely through SDL, so the game can't tell them from a person.
//
//   auto hands = VirtualHands::On(HandsOn::Pad);
//   hands->Lean({1, 0});
//   hands->Hold(PadControl::Action1);
//   ...run some frames...
//   hands->Release(PadControl::Action1);
//
// Whatever they do shows in the next logic frame.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/input/input.h"

namespace driver {

using engine::Key;
using engine::PadControl;
using engine::Vec2;

enum class HandsOn { Keyboard, Pad, Touch };

inline constexpr HandsOn kEveryKindOfHands[] = {HandsOn::Keyboard, HandsOn::Pad, HandsOn::Touch};

// "keyboard", "pad" or "touch".
std::string_view NameOf(HandsOn device);
std::optional<HandsOn> HandsNamed(std::string_view name);

class VirtualHands {
public:
    // A pad is plugged in now, and unplugged when its hands are destroyed.
    static std::unique_ptr<VirtualHands> On(HandsOn device);
    virtual ~VirtualHands() = default;

    virtual HandsOn Device() const = 0;

    // The stick, x to the right and y up; zero lets go. Arrow keys take the nearest of eight ways.
    virtual void Lean(Vec2 direction) = 0;
    // An action button, a bumper or the command button. Fingers miss a control that is hidden.
    virtual void Set(PadControl button, bool held) = 0;

    void Hold(PadControl button) { Set(button, true); }
    void Release(PadControl button) { Set(button, false); }
    // Down in the next frame, up in the one after it.
    void Tap(PadControl button);
    void LetGo();
};

// Points are pixels from the bottom-left corner of the screen.
void SetKey(Key key, bool held);
void TapKey(Key key);
void MoveMouse(Vec2 point);
void SetMouseButton(engine::MouseButton button, bool held, Vec2 point);
void ClickAt(Vec2 point);
void FingerDown(int finger, Vec2 point);
void FingerMove(int finger, Vec2 point);
void FingerUp(int finger, Vec2 point);
void TouchAt(Vec2 point);
void CloseWindow();

}  // namespace driver
