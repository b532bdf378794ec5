#include "tutorial/drill_controls.h"

#include "engine/input/input.h"
#include "engine/ui/graphic.h"
#include "engine/ui/popup.h"
#include "foundations/communicator.h"
#include "tutorial/tutorial_manager.h"

namespace game {
namespace {

// What each kind of device calls the controls that the drills use.
struct ControlNames {
    const char* move;
    const char* run;
    const char* pass;
    const char* shoot;
    const char* skip;  // none where a button on the screen does it
};

constexpr ControlNames kKeyboard{"ARROWS", "SHIFT", "Z", "X", "ESC"};
constexpr ControlNames kPad{"LEFT STICK", "RB", "A", "B", "START"};
// The skip button on the screen speaks for itself.
constexpr ControlNames kTouch{"THE STICK", "THE SPRINT BUTTON", "THE PASS BUTTON",
                              "THE SHOOT BUTTON", nullptr};

const ControlNames& NamesOf(const InputDevice& device) {
    if (device.Class() == DeviceClass::TouchScreen) return kTouch;
    return device.IsKeyboard() ? kKeyboard : kPad;
}

}  // namespace

std::string DrillControls::HintFor(TUTORIAL_STEP step, const InputDevice& device) {
    const ControlNames& names = NamesOf(device);
    const std::string skip =
        names.skip ? fmt::format("   <color=#A3B5DA>{}: skip tutorial", names.skip) : "";
    switch (step) {
        case TUTORIAL_STEP::MOVE_PLAYER:
            // The arrows to come lie faint on the grass: only the bright one counts, and only when
            // it is run through the way it points.
            return fmt::format("<b>{}</b> run the way the bright arrow points   <b>{}</b> sprint",
                               names.move, names.run) +
                   skip;
        case TUTORIAL_STEP::PASSING_BALL:
            return fmt::format("<b>{}</b> aim   <b>{}</b> hold and let go to pass", names.move,
                               names.pass) +
                   skip;
        case TUTORIAL_STEP::SHOOTING_BALL:
            return fmt::format("<b>{}</b> aim   <b>{}</b> hold and let go to shoot", names.move,
                               names.shoot) +
                   skip;
        default: return {};
    }
}

void DrillControls::OnUpdate() {
    const InputDevice& device = Input::ActiveDevice();
    const bool isPopupUp = ui::Popup::AnyVisible();
    if (label) label->text = isPopupUp ? "" : HintFor(Communicator::tutorial.currentStep, device);
    for (SceneObject* shown : counter) {
        if (shown && shown->IsActiveSelf() == isPopupUp) shown->SetActive(!isPopupUp);
    }
    const bool asksToSkip =
        device.Command().WasReleased() || Input::KeyState(Key::Escape).WasReleased();
    if (tutorialManager && !isPopupUp && asksToSkip) {
        tutorialManager->OnSkipTutorial();
    }
}

}  // namespace game
