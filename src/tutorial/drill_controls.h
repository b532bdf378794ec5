// Tells the pupil which controls the running drill wants, in the words of the device in his hands,
// and lets the command button (Escape on the keyboard) ask to skip the tutorial.
#pragma once

#include <string>
#include <vector>

#include "foundations/fwd.h"
#include "foundations/shared_types.h"

namespace engine {
class InputDevice;
}
namespace engine::ui {
class Text;
}

namespace game {

class TutorialManager;

class DrillControls : public Component {
public:
    // The line for a step and a device; empty outside the drills.
    static std::string HintFor(TUTORIAL_STEP step, const InputDevice& device);

    Handle<ui::Text> label;
    // What waits behind the pop-ups until the drill is under way: the counter, and the shade under
    // the line, which would show empty.
    std::vector<Handle<SceneObject>> hiddenByPopups;
    Handle<TutorialManager> tutorialManager;

private:
    void OnUpdate() override;
};

}  // namespace game
