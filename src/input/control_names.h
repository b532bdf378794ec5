// What each kind of device calls the controls of the football, for the lines that tell a person
// which one to press.
#pragma once

#include "foundations/fwd.h"

namespace engine {
class InputDevice;
}

namespace game {

struct ControlNames {
    const char* move;
    const char* run;
    const char* pass;
    const char* shoot;
    const char* skip;  // none where a button on the screen does it
};

// The touch screen's names are the words on the on-screen pad's buttons.
const ControlNames& ControlNamesOf(const InputDevice& device);

}  // namespace game
