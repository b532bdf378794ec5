/*
 * Rewrites the hint line each frame from the current step and the device in use, hides its
 * surroundings behind pop-ups, and passes a released command button or Escape on as a request to
 * skip.
 */
#include "tutorial/drill_controls.h"

#include "engine/input/input.h"
#include "engine/ui/graphic.h"
#include "engine/ui/popup.h"
#include "foundations/communicator.h"
#include "input/control_names.h"
#include "tutorial/tutorial_manager.h"

namespace game {

std::string DrillControls::HintFor(TUTORIAL_STEP step, const InputDevice& device) {
    const ControlNames& names = ControlNamesOf(device);
    // A device without a name for the skip control gets the hint without this ending.
    const std::string skip =
        names.skip ? fmt::format("   <color=#A3B5DA>{}: skip tutorial", names.skip) : "";
    switch (step) {
        case TUTORIAL_STEP::MOVE_PLAYER:
            // The arrows to come lie faint on the grass: only the bright one counts, and only when
            // it is run through the way it points.
            return fmt::format(
                       "<b>{}</b> run the way the bright arrow points   <b>{}</b> hold to sprint",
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
        // An empty line blanks the label in OnUpdate.
        default: return {};
    }
}

void DrillControls::OnUpdate() {
    const InputDevice& device = Input::ActiveDevice();
    const bool isPopupUp = ui::Popup::AnyVisible();
    if (label) label->text = isPopupUp ? "" : HintFor(Communicator::tutorial.currentStep, device);
    for (SceneObject* shown : hiddenByPopups) {
        // Equal values mean the wrong state, shown behind a pop-up or hidden without one, so
        // SetActive is called only when something has to change.
        if (shown && shown->IsActiveSelf() == isPopupUp) shown->SetActive(!isPopupUp);
    }
    const bool asksToSkip =
        device.Command().WasReleased() || Input::KeyState(Key::Escape).WasReleased();
    // While a pop-up is visible, releasing these keys does not skip the tutorial.
    if (tutorialManager && !isPopupUp && asksToSkip) {
        tutorialManager->OnSkipTutorial();
    }
}

}  // namespace game
