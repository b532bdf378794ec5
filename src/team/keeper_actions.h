// The state actions that only a goalkeeper has.
#pragma once

#include "team/player_action.h"

namespace game {

// Keeps him on the point of his goal area nearest to the ball. Sends "Rest" in the middle of the
// area, and "Stole Ball" when a low ball comes close.
class Go_Origin : public PlayerAction {
public:
    void OnEnter() override;
    void OnUpdate() override;
};

// Tosses the held ball and volleys it towards the centre spot, in step with his clip.
class DropKick : public PlayerAction {
public:
    void OnEnter() override;
    void OnUpdate() override;
};

}  // namespace game
