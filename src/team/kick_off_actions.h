// The two states that set up and release every kick-off.
#pragma once

#include "team/player_action.h"

namespace game {

// An action of the match graph: puts the ball on the centre spot, lines the sides up and picks the
// taker. All of it happens on entry.
class Prepare_To_KickOff : public StateAction {
public:
    explicit Prepare_To_KickOff(InGameState_Script* inGame);

    void OnEnter() override;

private:
    void ResetPhase();
    void PlaceBall();
    void LineUp();
    void AppointTaker();

    Handle<InGameState_Script> inGame;
};

// The taker waits for the pass button, or for a second if he is the computer's.
class Kick_Offer : public PlayerAction {
public:
    void OnEnter() override;
    void OnUpdate() override;
};

}  // namespace game
