/*
 * Sets up a kick-off and hands it to the man who takes it. Prepare_To_KickOff does its whole job
 * on entry: it switches the static match flags to the kick-off, returns the ball to the centre,
 * stands both sides in their places and then picks the taker and his partner. The order matters,
 * because the players turn toward the ball's new place and the two kickers are moved out of the
 * finished line-up. Kick_Offer belongs to the taker and passes every frame on to the player.
 */
#include "team/kick_off_actions.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "match/in_game_state.h"
#include "match/penalties_array.h"
#include "players/player.h"
#include "presentation/goal_net.h"
#include "presentation/non_walkable_manager.h"
#include "team/sphere.h"
#include "team/tactics_manager.h"
#include "team/team.h"

namespace game {
namespace {

using Match = InGameState_Script;

constexpr float kCentreCircle = 12.0f;  // nobody but the two kicking off may walk into it

// The home side is taken without a check, so callers must know that it exists; OnEnter has tested
// it by then. A match without visitors gives a list of one.
std::vector<Team*> SidesOf(const Match& match) {
    std::vector<Team*> sides{match.local.Get()};
    if (match.visit) sides.push_back(match.visit.Get());
    return sides;
}

}  // namespace

// ---- Prepare_To_KickOff

Prepare_To_KickOff::Prepare_To_KickOff(InGameState_Script* inGame) : inGame(inGame) {}

void Prepare_To_KickOff::OnEnter() {
    if (!inGame || !inGame->sphere || !inGame->local) return;
    if (inGame->center) {
        NonWalkableManager::Instance().AddAreaOfExclusion(inGame->center->Position(),
                                                          kCentreCircle);
    }
    ResetPhase();
    PlaceBall();
    LineUp();
    AppointTaker();
}

void Prepare_To_KickOff::ResetPhase() {
    Match::isInIntro = false;
    // Nets stop simulating and their goal colliders go off, so neither carries over from an
    // earlier goal.
    for (NetCloth* net : FindComponents<NetCloth>()) {
        net->SetIsSimulating(false);
        if (net->colliderWhenGoal) net->colliderWhenGoal->SetActive(false);
    }
    PenaltiesArray::IsInPenaltyArray = false;
    Match::isInKickOff = true;
    Match::isInFault = false;
    Match::isInPenalty = false;
    Match::isInFreeKick = false;
}

void Prepare_To_KickOff::PlaceBall() {
    Sphere& ball = *inGame->sphere;
    // The radius goes back to the original one in case play has changed it.
    ball.sphereCollider->SetRadius(ball.originalRadius);
    ball.SetPosition(inGame->center ? inGame->center->Position() : kZero);
    ball.rb->Stop();
}

// Both sides stand in their defending kick-off places, whoever kicks off: the taker and his
// partner are put by the ball afterwards.
void Prepare_To_KickOff::LineUp() {
    const TacticsManager* tactics = inGame->tm.Get();
    const std::vector<Team*> sides = SidesOf(*inGame);
    for (Team* side : sides) {
        for (Player_Script* player : side->arrayPlayers) {
            if (!player) continue;
            if (tactics) {
                player->SetPosition(tactics->GetInitTacticPositionInField(
                    *player, side->tacticsSettings.kickOffDefend, true));
            }
            player->Reset();
        }
    }
    const Vec3 ball = inGame->sphere->Position();
    for (Team* side : sides) {
        for (Player_Script* player : side->arrayPlayers) {
            if (!player) continue;
            player->SetUp();
            player->Face(WithY(ball, player->Position().y));
            player->SendEvent("Prepare To Kick Off");
        }
    }
}

void Prepare_To_KickOff::AppointTaker() {
    // This has to come first, as the passer and passed handles read below are filled by it.
    inGame->SelectPasserAndPassed();
    // The visitors kick off only if it is their turn and they exist. With the turn set but no
    // visitors, the home side kicks off and `waiting` is null.
    const bool awayKicksOff = Match::IsVisitantTurnThrow && inGame->visit;
    Team* kicking = awayKicksOff ? inGame->visit.Get() : inGame->local.Get();
    Team* waiting = awayKicksOff ? inGame->local.Get() : inGame->visit.Get();
    Player_Script* taker = awayKicksOff ? inGame->passerVisitor.Get() : inGame->passerLocal.Get();
    Player_Script* partner = awayKicksOff ? inGame->passedVisitor.Get() : inGame->passedLocal.Get();

    NonWalkableManager& zones = NonWalkableManager::Instance();
    // Both men stand by the ball, inside the circle that OnEnter has just closed to everybody.
    zones.ExcludePlayerOfCheck(taker);
    zones.ExcludePlayerOfCheck(partner);

    inGame->PlacePlayersForKickOff(taker, partner);
    kicking->ChangeInputPlayer(taker);
    if (!waiting || waiting->arrayPlayers.empty()) return;
    // The search comes after the kickers are placed, and the man found goes straight into play
    // under his side's control.
    if (Player_Script* nearest = inGame->SearchPlayerNearBall(waiting->arrayPlayers)) {
        waiting->ChangeInputPlayer(nearest);
        nearest->SendEvent("Controlling");
    }
}

// ---- Kick_Offer

void Kick_Offer::OnEnter() {
    // A pass asked for before this state must not count as the order to kick off.
    Player_Script& taker = Player();
    if (taker.MyTeam) taker.MyTeam->SetRequiredPass(false);
    // Both movement values are zeroed so that the animator does not go on playing a run while he
    // waits.
    taker.animator->SetFloat(Player_Script::HASH_MOVE_Z, 0);
    taker.animator->SetFloat(Player_Script::HASH_MOVE_X, 0);
}

// The taker's own kick-off step does the rest.
void Kick_Offer::OnUpdate() { Player().KICK_OFFER(); }

}  // namespace game
