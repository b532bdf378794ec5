#include "team/player_action.h"

#include <stdexcept>

#include "engine/animation/animator.h"
#include "foundations/communicator.h"
#include "match/in_game_state.h"
#include "players/animators.h"
#include "players/player.h"
#include "team/sphere.h"
#include "team/team.h"

namespace game {

Player_Script& PlayerAction::Player() {
    if (!boundPlayer) {
        // The graph's variable is the rule; an action on a machine of the player's own object
        // still finds him when the builder has not set it.
        Player_Script* player = Machine().Variable<Player_Script>("PlayerScript");
        if (!player) player = Machine().Object().Get<Player_Script>();
        if (!player) throw std::logic_error("a player's action runs on a machine without a player");
        boundPlayer = player;
    }
    return *boundPlayer;
}

void PlayerAction::UseOutfieldClips() {
    Player_Script& player = Player();
    if (player.IsKeeper() && player.animator) {
        player.animator->SetController(LoadAnimatorController(kOutfieldAnimator));
    }
}

void PlayerAction::RestoreKeeperClips() {
    Player_Script& player = Player();
    if (player.IsKeeper() && player.animator) {
        player.animator->SetController(LoadAnimatorController(kKeeperAnimator));
    }
}

bool PlayerAction::IsFoulRestart() {
    return InGameState_Script::isInFreeKick || InGameState_Script::isInFault ||
           InGameState_Script::isInPenalty;
}

bool PlayerAction::CancelIfOverdue(float& timer, float limit) {
    timer += Time::Delta();
    if (timer <= limit || IsFoulRestart()) return false;
    timer = 0;
    Player().SendEvent("Cancel");
    return true;
}

// In open play, his person asked for the kick and has since gone on to play another man of the
// side. At a kick-off the taker need not be the man in control.
bool PlayerAction::HasBeenLeftByHisPerson(const Player_Script& player) {
    if (!player.IsMatchPlaying() || InGameState_Script::isInKickOff) return false;
    const Team* side = player.MyTeam.Get();
    return side && side->isHuman && side->InputPlayer && side->InputPlayer != &player &&
           !Communicator::tutorial.isTutorial;
}

bool PlayerAction::CancelIfBallTaken() {
    Player_Script& player = Player();
    if (IsFoulRestart() || !player.sphere) return false;
    const Player_Script* owner = player.sphere->Owner();
    if (owner == &player || player.sphere->ballIsInHandsPlayer() == &player) return false;
    if (!owner && !HasBeenLeftByHisPerson(player)) return false;
    player.SendEvent("Cancel");
    return true;
}

}  // namespace game
