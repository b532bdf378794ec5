/*
 * Turns device state into button clicks, vibration and touch events through small separate
 * components that share no state.
 */
#include "input/menu_input.h"

#include "engine/input/touch_pad.h"

namespace game {

bool EventSystemPadCorvin::SendButtonEventToSelectedObject() {
    const Handle<ui::Selectable> selected = ui::Selection::Current();
    if (!selected) return false;
    if (SubmitWasPressed()) {
        selected->OnSubmit();
        // Whatever is selected gets the submit, but it is clicked as well only if its object
        // carries a live button.
        auto* button = selected->Object().Get<ui::Button>();
        if (button && button->IsLive()) button->Click();
    }
    if (CancelWasPressed()) selected->OnCancel();
    return SubmitWasPressed() || CancelWasPressed();
}

void ButtonVibration::OnCreate() {
    if (auto* button = Object().Get<ui::Button>()) {
        button->onClick.Subscribe(this, &ButtonVibration::OnClick);
    }
}

void VirtualPadHelper::OnUpdate() {
    const InputDevice& pad = Input::ActiveDevice();
    // All four presses must be reported in the same update for the vibration to start.
    if (pad.Action1().WasPressed() && pad.Action2().WasPressed() && pad.Action3().WasPressed() &&
        pad.Action4().WasPressed()) {
        Input::Vibrate(Haptic::SoftImpact);
    }
}

void TouchManagerAssist::OnStart() { touchManager->SetEnabled(true); }

void MenuInputActions::OnUpdate() {
    for (const Pointer& pointer : Input::Pointers()) {
        // The mouse is among the pointers too, and is skipped so that it raises no touch events.
        if (pointer.id == Pointer::kMouse) continue;
        if (pointer.press.WasPressed()) {
            TouchInput.started.Raise();
            TouchInput.performed.Raise();
        }
        if (pointer.press.WasReleased()) TouchInput.canceled.Raise();
    }
}

}  // namespace game
