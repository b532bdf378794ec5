// The base of the state actions that drive one player, outfield or keeper.
#pragma once

#include "engine/statemachine/state_machine.h"
#include "foundations/fwd.h"

namespace game {

class PlayerAction : public StateAction {
protected:
    // The machine's variable "PlayerScript".
    Player_Script& Player();

    // A keeper borrows the outfield clips while he plays with his feet. For anyone else these two
    // do nothing.
    void UseOutfieldClips();
    void RestoreKeeperClips();

    // A foul, free kick or penalty is being taken.
    static bool IsFoulRestart();
    // Counts a frame on `timer`; past `limit` it cancels the kick and returns true. The taker of a
    // restart has all the time he wants.
    bool CancelIfOverdue(float& timer, float limit);
    // In open play a kick is called off once somebody else has the ball; a person may even ask for
    // a pass before the ball is his. Its time-out alone would not do: the side's timer that it
    // counts on is restarted by every other kick of the side. At a restart the taker is given the
    // ball only as he kicks, so there it waits. A person's kick is called off too once he has
    // gone on to another player while the ball is loose: the kicks of that one would keep
    // restarting the side's timer, and this one would chase the ball for ever.
    bool CancelIfBallTaken();

private:
    static bool HasBeenLeftByHisPerson(const Player_Script& player);

    Handle<Player_Script> boundPlayer;
};

}  // namespace game
