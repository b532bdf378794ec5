// Free kicks after a foul: the indirect one, which the taker may only pass, and the direct one,
// taken against a wall.

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "foundations/my_random.h"
#include "match/arrow_selector.h"
#include "match/set_piece.h"
#include "team/sphere.h"
#include "team/tactics_manager.h"

namespace game {
namespace {

using namespace set_piece;

// Sets up and takes both kinds of free kick. An opening step places the ball, the fouled player as
// taker and both sides; a second step then waits for the audio to finish and turns a button or the
// computer's choice into an event for the taker. Both opening steps clear freeKickOrdered, which
// keeps the computer from ordering a kick twice and, in the direct kick, the human too. The direct
// kick also lines up a wall, kept in _playersInBarrier, and ordering the kick starts the delay
// before that wall jumps.
constexpr float kIndirectStandOff = 2.0f;  // from the ball, before the step back
constexpr float kIndirectStepBack = 1.0f;
constexpr float kDirectStandOff = 0.3f;
constexpr float kDirectStepBack = 3.0f;
constexpr float kPressing = 0.25f;  // how hard the sides close on the free kick
constexpr float kGateAfterFoul = 2.0f;
constexpr float kComputerSelectableAfter = 3.0f;
constexpr float kPassChargeLeast = 0.33f, kPassChargeMost = 1.0f;
constexpr float kShotChargeLeast = 0.6f, kShotChargeMost = 1.0f;

// The wall.
constexpr float kWallDistance = 9.0f;   // from the taker, toward the ball
constexpr float kWallShoulder = 0.75f;  // between two of its players
constexpr float kJumpDelayLeast = 0.5f, kJumpDelayMost = 1.0f;
constexpr float kBackToPlayAfterJump = 1.0f;

// Puts the fouled player behind the ball, facing the goal that his side attacks.
void PlaceTaker(Player_Script& taker, Vec3 ball, float standOff, float stepBack) {
    const SceneObject& goal = *taker.MyTeam->goalTarget;
    // The two distances add up when the ball lies straight in front of the goal: 2 + 1 = 3 m for
    // the indirect kick, 0.3 + 3 = 3.3 m for the direct one.
    taker.SetPosition(ball + standOff * goal.Forward());
    taker.Face(Level(taker, goal.Position()));
    // The step back follows his own facing, so he has to be turned toward the goal first.
    taker.SetPosition(taker.Position() - stepBack * taker.Forward());
}

// Both sides take their places around the foul, the taker's side attacking.
void PlaceSides(const TacticsManager& tactics, Player_Script& taker, const Team* offenders) {
    const Vec3 spot = InGameState_Script::PointOfPossibleFault;
    for (const Team* side : std::initializer_list<const Team*>{taker.MyTeam.Get(), offenders}) {
        const bool attacking = side == taker.MyTeam.Get();
        ForEachOnPitch(side, [&](Player_Script& player) {
            // The taker already has his place behind the ball; the formation would pull him away
            // from it.
            if (&player == &taker) return;
            tactics.SetPositionTactic(*side, player, spot, attacking, true, kPressing);
            SendToFormation(player);
            player.Reset();
        });
    }
}

}  // namespace

Routine InGameState_Script::FOUL_INIT() {
    isInAmonestacion = false;
    freeKickOrdered = false;
    // Held as a handle because the routine pauses for a frame, after which the player is checked
    // again before use.
    Handle<Player_Script> taker = Aggreded;
    if (!taker) co_return;
    SetTeamToHasPosession(taker->MyTeam.Get());
    PlaceBall(*sphere, PointOfPossibleFault);
    taker->Reset();

    // The ball has a frame to settle on the spot before its position is read to place the taker.
    co_await NextFrame();
    if (!taker) co_return;
    PlaceTaker(*taker, sphere->Position(), kIndirectStandOff, kIndirectStepBack);
    GiveControl(taker.Get());
    candidateTosaque = taker;
    taker->Reset();
    if (IsHuman(*taker)) {
        ArrowSelector->Begin(*taker, kZero, game::ArrowSelector::TypeAction::FAULT);
    }
    // Without a known offender, the taker's rivals count as the offending side.
    const Team* offenders =
        WhoCommitPossibleFault ? WhoCommitPossibleFault->MyTeam.Get() : Rival(*taker);
    PlaceSides(*tm, *taker, offenders);
    // This has to follow PlaceSides, because formation places may lie too close to the taker.
    SeparatePlayers(taker->Position(), kClearRadius, taker.Get());
    KeepClear(*taker, taker->Position());
}

// Each call waits one frame and then handles the input once, so it has to be started again for as
// long as the state lasts.
Routine InGameState_Script::FOUL() {
    co_await NextFrame();
    // This frame's call may come after the state has gone.
    if (!IsState("Foul")) co_return;
    Player_Script* taker = candidateTosaque.Get();
    if (!taker || !UntilAudioIsFinished) co_return;

    Team& side = *taker->MyTeam;
    if (side.isHuman) {
        taker->InputFault();
        // A ground pass wins when both buttons are let go in the same frame.
        if (side.RequiredPass()) {
            side.isAirPass = false;
            taker->SendEvent("Pass");
        } else if (side.RequiredAirPass()) {
            side.isAirPass = true;
            taker->SendEvent("Pass");
        }
    } else if (!taker->CPUisGoingToPass && !freeKickOrdered) {
        // Set before the simulated input starts, so that later calls do not start a second one.
        freeKickOrdered = true;
        const float charge = GameRandom().Range(kPassChargeLeast, kPassChargeMost);
        StartRoutine(taker->SimulatePassFoulInput(charge, "Pass"));
        taker->CPUisGoingToPass = true;
    }
}

void InGameState_Script::FREEKICK_INIT() {
    StartRoutine(WaitExtraTime(kGateAfterFoul));
    isInAmonestacion = false;
    freeKickOrdered = false;
    Player_Script* taker = Aggreded.Get();
    if (!taker) return;

    SetTeamToHasPosession(taker->MyTeam.Get());
    PlaceBall(*sphere, PointOfPossibleFault);
    taker->Reset();
    taker->animator->SetBool("strafe", false);
    taker->animator->Play("Idle");
    PlaceTaker(*taker, sphere->Position(), kDirectStandOff, kDirectStepBack);
    GiveControl(taker);
    candidateTosaque = taker;
    taker->Reset();
    if (IsHuman(*taker)) {
        ArrowSelector->Begin(*taker, kZero, game::ArrowSelector::TypeAction::FREEKICK);
    } else {
        // No arrow is begun for the computer, so the shared direction is set by hand to the
        // taker's facing, which PlaceTaker has turned toward the goal.
        game::ArrowSelector::NewDir = taker->Forward();
        taker->timeToBeSelectable = kComputerSelectableAfter;
    }

    Team* offenders = WhoCommitPossibleFault ? WhoCommitPossibleFault->MyTeam.Get() : Rival(*taker);
    PlaceSides(*tm, *taker, offenders);
    SeparatePlayers(taker->Position(), kClearRadius, taker);
    // The wall comes after the formation and the push, either of which would otherwise move its
    // players out of line.
    if (offenders) SetUpBarrier(*offenders, WallSize(distanceOfFault));
    KeepClear(*taker, taker->Position());
}

void InGameState_Script::FREEKICK() {
    Player_Script* taker = candidateTosaque.Get();
    // Once a kick is ordered, further calls do nothing; the opening step of the next free kick
    // clears the flag.
    if (!taker || !UntilAudioIsFinished || freeKickOrdered) return;

    Team& side = *taker->MyTeam;
    if (side.isHuman) {
        taker->InputFreeKick();
        // A shot wins over a pass let go in the same frame.
        if (side.RequiredShoot()) {
            freeKickOrdered = true;
            // The wall's delay starts with the order, not when the ball is struck.
            StartRoutine(WaitAndJumpBarrier());
            taker->SendEvent("Shoot");
        } else if (side.RequiredPass()) {
            freeKickOrdered = true;
            StartRoutine(WaitAndJumpBarrier());
            taker->SendEvent("Pass");
        } else if (side.RequiredAirPass()) {
            freeKickOrdered = true;
            StartRoutine(WaitAndJumpBarrier());
            side.isAirPass = true;
            taker->SendEvent("Pass");
        }
        return;
    }
    if (isInFreeKick && !taker->CPUisGoingToShoot) {
        freeKickOrdered = true;
        const float charge = GameRandom().Range(kShotChargeLeast, kShotChargeMost);
        const Vec3 towardGoal = Flat(taker->MyTeam->goalTarget->Position() - taker->Position());
        // A zero vector cannot be normalized, so a taker standing exactly at the goal's position
        // passes on no direction.
        const Vec3 direction = IsZero(towardGoal) ? kZero : Normalized(towardGoal);
        StartRoutine(taker->SimulateShootFreeKickInput(charge, "Shoot", direction));
        taker->CPUisGoingToShoot = true;
    }
}

void InGameState_Script::SetUpBarrier(Team& aggresorTeam, int number) {
    // The list takes in the offending side's whole outfield, not just those who will stand in the
    // wall; WaitAndJumpBarrier tells them apart by their state.
    _playersInBarrier.clear();
    ForEachOnPitch(&aggresorTeam, [&](Player_Script& player) {
        if (!player.IsKeeper()) _playersInBarrier.emplace_back(&player);
    });
    // The lowest distanceBestSelection comes first and is first into the wall; equal values keep
    // the order in which the players were collected.
    std::stable_sort(_playersInBarrier.begin(), _playersInBarrier.end(),
                     [](const Handle<Player_Script>& a, const Handle<Player_Script>& b) {
                         return a->distanceBestSelection < b->distanceBestSelection;
                     });
    Player_Script* taker = Aggreded.Get();
    if (!taker) return;

    const Vec3 toBall = Flat(sphere->Position() - taker->Position());
    const Vec3 line = IsZero(toBall) ? kZero : Normalized(toBall);
    const Vec3 kickFrom = taker->Position();
    // The wall starts to the taker's right and grows to his left. For four players the starting
    // point lies 4 × 0.75 × 0.5 = 1.5 m to the right of the line.
    const Vec3 across = taker->Object().Right();
    // The wall is centred on the line from the taker through the ball.
    const Vec3 firstPlace =
        kickFrom + kWallDistance * line + (number * kWallShoulder * 0.5f) * across;

    // A side with too few outfield players forms a shorter wall.
    const int standing = std::min<int>(number, static_cast<int>(_playersInBarrier.size()));
    for (int i = 1; i <= standing; ++i) {
        Player_Script& player = *_playersInBarrier[i - 1];
        player.Reset();
        player.SetPosition(Level(player, firstPlace));
        player.Face(Level(player, kickFrom));
        // Each player has just been put on the same starting point facing the taker, so his own
        // right runs along the wall. The third steps 3 × 0.75 = 2.25 m along it, then turns to the
        // taker again, as the angle has changed.
        player.SetPosition(player.Position() + (i * kWallShoulder) * player.Object().Right());
        player.Face(Level(player, kickFrom));
        player.SendEvent("Barrier");
    }
}

// Everybody within the radius is pushed out to it, away from the fouled player. They are found by
// where they stand, not by their colliders, which a clip may have switched off.
void InGameState_Script::SeparatePlayers(Vec3 centre, float radius,
                                         const Player_Script* exception) {
    const Player_Script* fouled = Aggreded.Get();
    for (Player_Script* player : allPlayers) {
        if (!IsOnPitch(player) || player == exception) continue;
        const float distance = Distance(player->Position(), centre);
        if (distance >= radius) continue;
        player->Reset();
        // The push leads away from the fouled player while the distance is measured from the
        // centre. Both free kicks pass his position as the centre, so the two agree.
        const Vec3 away = fouled ? player->Position() - fouled->Position() : kZero;
        // Somebody standing exactly on the fouled player has no direction to go and gets no push.
        const Vec3 push = IsZero(away) ? kZero : Normalized(away);
        // Only the missing distance is added: with a radius of 9 m, a player 6 m away is moved 3
        // m.
        player->targetPosition += (radius - distance) * push;
        player->SetPosition(Level(*player, player->targetPosition));
    }
}

Routine InGameState_Script::WaitAndJumpBarrier() {
    // One delay is drawn for the whole wall, so its players jump together.
    const float delay = MyRandom::Range(kJumpDelayLeast, kJumpDelayMost);
    co_await Seconds(delay);
    for (Player_Script* player : _playersInBarrier) {
        // Passes over players who were never placed in the wall, have left it or have gone during
        // the delay.
        if (!player || !player->IsState("Barrier")) continue;
        player->animator->Play("Jump");
        player->SendEventDelay("Continue", kBackToPlayAfterJump);
    }
}

}  // namespace game
