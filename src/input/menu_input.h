// Input outside the football itself: menu navigation, haptics, and the on-screen pad's switch.
#pragma once

#include "engine/input/input.h"
#include "engine/ui/controls.h"
#include "foundations/singleton.h"

namespace engine {
class TouchManager;
}

namespace game {

// The input module of the game's scenes: submit also clicks the selected button.
class EventSystemPadCorvin : public ui::InputModule {
protected:
    bool SendButtonEventToSelectedObject() override;
};

// Vibrates when the button on its object is clicked.
class ButtonVibration : public Component {
public:
    void OnClick() { Input::Vibrate(vibrationType); }

    Haptic vibrationType = Haptic::Selection;

private:
    void OnCreate() override;
};

// Vibrates when all four action buttons go down together.
class VirtualPadHelper : public Component {
private:
    void OnUpdate() override;
};

// Switches the on-screen pad on when its scene starts.
class TouchManagerAssist : public Component {
public:
    Handle<TouchManager> touchManager;

private:
    void OnStart() override;
};

// Reports presses anywhere on the touch screen, while it is enabled.
class MenuInputActions : public Component {
public:
    struct TouchAction {
        Event<> started, performed, canceled;
    };

    TouchAction TouchInput;

private:
    void OnUpdate() override;
};

class InputManagerMenuCorvin : public Singleton<InputManagerMenuCorvin> {};
class ControlConfiguration : public Component {};

}  // namespace game
