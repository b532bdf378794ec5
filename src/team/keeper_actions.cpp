/*
 * Runs two of the keeper's states frame by frame. Go_Origin keeps nothing between frames: it
 * steers him from the present places of ball and goal, then decides whether an event should end
 * the state. DropKick follows keeper.sequence instead, doing the work of a step once and marking
 * it handled, then idling until the sequence is moved on from elsewhere.
 */
#include "team/keeper_actions.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "foundations/communicator.h"
#include "foundations/globals.h"
#include "foundations/my_random.h"
#include "match/in_game_state.h"
#include "match/penalties_array.h"
#include "match/pitch_triggers.h"
#include "players/player_locomotion.h"
#include "team/goal_keeper.h"
#include "team/sphere.h"

namespace game {
namespace {

using Keeper = GoalKeeper_Script;
using Match = InGameState_Script;

constexpr float kGuardSlack = 1.0f;
constexpr float kHomeDistance = 0.5f;

// The cast is unchecked, so these actions may only be attached to a GoalKeeper_Script, as
// KeeperGraph does.
Keeper& AsKeeper(Player_Script& player) { return static_cast<Keeper&>(player); }

bool MayTakePosition(const Keeper& keeper) {
    if (PenaltiesArray::IsInPenaltyArray || !keeper.sphere || !keeper.goal) return false;
    return keeper.IsPlayLive() || (keeper.inGame && keeper.inGame->GetState().empty());
}

}  // namespace

// A dive or drop kick that hits its time limit comes here with colliders still off, so they are
// restored on entry.
void Go_Origin::OnEnter() {
    Keeper& keeper = AsKeeper(Player());
    keeper.EnableAllColliders(true);
    keeper.animator->applyRootMotion = false;
    keeper.isInKindControllingState = false;
}

void Go_Origin::OnUpdate() {
    Keeper& keeper = AsKeeper(Player());
    if (!MayTakePosition(keeper)) return;

    // He looks at the ball's place at his own height, so that a high ball does not tip him over.
    const Vec3 ball = keeper.sphere->Position();
    const Vec3 look = WithY(ball, keeper.Position().y);
    const Vec3 spot = keeper.GuardPoint();
    // Within the slack he stands and only turns, which spares him a new run for every small move
    // of the ball.
    if (Distance(keeper.Position(), spot) > kGuardSlack) {
        keeper.locomotion->GoTo(spot, 1, true, look);
    } else {
        keeper.locomotion->GoTo(keeper.Position(), 0, true, look);
    }

    const Vec3 home = Flat(keeper.goal->littleArea->Position());
    if (Distance(keeper.Position(), home) < kHomeDistance && !Match::isInPenalty) {
        keeper.SendEvent("Rest");
    } else if (Distance(ball, home) < Keeper::kComeOutDistance && !Match::isInCornerStates &&
               !Match::isInSaqueBandaStates &&
               ball.y < Globals::HEIGHT_TO_AVOID_STOLEBALL_GOALKEEPER) {
        keeper.SendEvent("Stole Ball");
    }
}

void DropKick::OnEnter() { AsKeeper(Player()).DROP_KICK_INIT(); }

void DropKick::OnUpdate() {
    Keeper& keeper = AsKeeper(Player());
    switch (keeper.sequence) {
        case Keeper::kHold: keeper.sphere->SetBallIsInHandsPlayer(&keeper); break;
        case Keeper::kToss:
            keeper.sphere->SetBallIsInHandsPlayer(nullptr);
            keeper.SetCollidersEnabled(false);
            keeper.StartRoutine(keeper.WaitAndShoot());
            break;
        case Keeper::kKick: keeper.KickFromHands(Flat(MyRandom::insideUnitSphere())); break;
        case Keeper::kRecover: keeper.SetCollidersEnabled(true); break;
        default: return;
    }
    // Without this mark the toss would start WaitAndShoot again in each frame.
    keeper.sequence = Keeper::kHandled;
}

}  // namespace game
