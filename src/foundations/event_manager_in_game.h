// The game's notice board: whoever announces something here needn't know who listens.
//
//     EventManagerInGame::OnLoadedBall.Subscribe(this, &Radar::OnLoadedBall);
#pragma once

#include "engine/core/event.h"
#include "foundations/fwd.h"
#include "foundations/shared_types.h"

namespace engine {
struct Sprite;
}

namespace game {

// Every event is a static member with a matching Invoke function that passes its arguments
// straight on. The class keeps no copy of them, so the current ball, owner or score can't be asked
// for here.
class EventManagerInGame {
public:
    // All members are static, so there is nothing to construct. Being inline as well, each event
    // is one object shared by every source file that includes this header.
    EventManagerInGame() = delete;

    // Loading a match, in this order.
    static inline Event<Team*, Team*> OnLoadedTeams;  // no visitor in free training
    static inline Event<> OnMatchIsReady;
    static inline Event<const Sprite&, const Sprite&> OnLoadedShields;
    // LoaderManager raises this while the stadium scene may still be loading, but before
    // OnLoadedStadium in any case.
    static inline Event<Sphere*> OnLoadedBall;
    static inline Event<> OnLoadedField;
    static inline Event<> OnLoadedStadium;
    // Follows OnLoadedStadium at once. If the stadium scene fails to load, LoaderManager raises
    // neither, although the teams and the ball have been announced by then.
    static inline Event<> OnAllLoadActionsFinish;

    // A listener must check `visitor` before using it, since free training has only the local
    // side.
    static void InvokeLoadedTeams(Team* local, Team* visitor) {
        OnLoadedTeams.Raise(local, visitor);
    }
    static void InvokeMatchReady() { OnMatchIsReady.Raise(); }
    // The shields travel by reference, so a listener that needs one after the call should copy it
    // and not keep its address.
    static void InvokeLoadedShields(const Sprite& local, const Sprite& visit) {
        OnLoadedShields.Raise(local, visit);
    }
    static void InvokeLoadedBall(Sphere* ball) { OnLoadedBall.Raise(ball); }
    static void InvokeLoadedField() { OnLoadedField.Raise(); }
    static void InvokeLoadedStadium() { OnLoadedStadium.Raise(); }
    static void InvokeAllLoadActionsFinish() { OnAllLoadActionsFinish.Raise(); }

    // The course of the match.
    static inline Event<> OnStartMatch;
    static inline Event<> OnKickOff;
    static inline Event<Team*> OnGoalScored;            // the scoring side; none in the tutorial
    static inline Event<MatchTime> OnMatchTimeChanged;  // the period that has ended
    static inline Event<bool> OnFinalResultReport;

    static void InvokeStartMatch() { OnStartMatch.Raise(); }
    static void InvokeKickOff() { OnKickOff.Raise(); }
    // Check `team` before reading from it: a goal in the tutorial comes without one.
    static void InvokeOnGoal(Team* team) { OnGoalScored.Raise(team); }
    static void InvokeOnMatchTimeChanged(MatchTime matchTime) {
        OnMatchTimeChanged.Raise(matchTime);
    }
    static void InvokeFinalResult(bool wasSimulated) { OnFinalResultReport.Raise(wasSimulated); }

    // The ball.
    static inline Event<Player_Script*, int> OnChangeNewOwner;  // no player: the ball is loose
    static inline Event<Vec3> OnPassPositionResult;             // where a pass is aimed
    static inline Event<> OnPassFinish;
    static inline Event<Player_Script*, Vec3> OnShoot;
    static inline Event<> OnShootFinish;
    static inline Event<Vec3> OnPredictedBallPosition;
    static inline Event<Vec3> OnChangeBallVelocity;

    // Look at `player` first. Without one there is no owner for `humanIndex` to describe.
    static void InvokeChangeOwner(Player_Script* player, int humanIndex) {
        OnChangeNewOwner.Raise(player, humanIndex);
    }
    static void InvokePassPositionResult(Vec3 pos) { OnPassPositionResult.Raise(pos); }
    static void InvokePassFinish() { OnPassFinish.Raise(); }
    static void InvokeShoot(Player_Script* playerShooting, Vec3 velocity) {
        OnShoot.Raise(playerShooting, velocity);
    }
    static void InvokeShootFinish() { OnShootFinish.Raise(); }
    static void InvokePredictedBallPosition(Vec3 pos) { OnPredictedBallPosition.Raise(pos); }
    static void InvokeChangeBallVelocity(Vec3 newVelocity) {
        OnChangeBallVelocity.Raise(newVelocity);
    }

    // A side's first (0) or second (1) human takes control of a player.
    static inline Event<Player_Script*, int> OnChangeInputPlayerLocal;
    static inline Event<Player_Script*, int> OnChangeInputPlayerVisit;

    // The index counts within one side, so 0 can stand for a human of either team. Which of the
    // two events was raised tells the sides apart.
    static void InvokeChangeInputPlayerLocal(Player_Script* player, int indexHuman) {
        OnChangeInputPlayerLocal.Raise(player, indexHuman);
    }
    static void InvokeChangeInputPlayerVisit(Player_Script* player, int indexHuman) {
        OnChangeInputPlayerVisit.Raise(player, indexHuman);
    }

    // Cameras and replays.
    static inline Event<STYLE> OnChangeCamera;
    static inline Event<> OnStartInstantReplay;
    static inline Event<> OnStopInstantReplay;

    static void InvokeChangeCamera(STYLE style) { OnChangeCamera.Raise(style); }
    static void InvokeStartReplay() { OnStartInstantReplay.Raise(); }
    static void InvokeStopReplay() { OnStopInstantReplay.Raise(); }

    // The menus.
    static inline Event<> OnPlayerWonCompetition;
    static inline Event<bool> OnSocialInit;

    static void InvokePlayerWonCompetition() { OnPlayerWonCompetition.Raise(); }
    static void InvokeSocialInit(bool result) { OnSocialInit.Raise(result); }
};

}  // namespace game
