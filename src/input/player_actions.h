// The buttons and the stick of one human side.
#pragma once

#include <memory>

#include "engine/input/action_set.h"
#include "foundations/fwd.h"

namespace game::Tarnwick {

class PlayerActions : public InputActionSet {
public:
    PlayerActions();

    // The keyboard and the on-screen pad count as pads, so this is the set that matches use.
    static std::shared_ptr<PlayerActions> CreateWithJoystickBindings();
    static std::shared_ptr<PlayerActions> CreateWithKeyboardBindings();

    InputAction AirPass;
    InputAction Run;
    InputAction ChangePlayer;
    InputAction ChangeTactic;  // has no control: it is never pressed
    InputAction Jump;
    InputAction Pass;
    InputAction Shoot;
    InputAction Left, Right, Up, Down;
    TwoAxisAction Move{Left, Right, Down, Up};
};

}  // namespace game::Tarnwick
