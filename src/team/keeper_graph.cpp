#include "team/keeper_graph.h"

#include "engine/animation/animator.h"
#include "engine/statemachine/graph.h"
#include "foundations/event_manager_in_game.h"
#include "foundations/globals.h"
#include "match/in_game_state.h"
#include "match/penalties_array.h"
#include "players/animators.h"
#include "team/goal_keeper.h"
#include "team/keeper_actions.h"
#include "team/kick_actions.h"
#include "team/running_actions.h"
#include "team/sphere.h"
#include "team/team.h"

namespace game {
namespace {

using Keeper = GoalKeeper_Script;
using KeeperStates = Graph<Keeper>;

constexpr float kLongestOnTheBall = 2.0f;  // of a computer keeper, with his feet
// A shot whose crossing has moved this far from where he first read it has changed course.
constexpr float kShotHasMoved = 1.0f;
constexpr float kAtTheCrossing = 0.25f;
constexpr float kLongestDive = 3.0f;
constexpr float kLongestDropKick = 4.0f;
constexpr float kForcedRestInPlay = 3.0f;
constexpr float kStoopDistance = 0.6f;

// What he does with a ball that has become his: he gathers it, unless the laws send him to his
// feet. The watchdog also sends "Controlling" to keepers without the ball, and those carry on.
std::string_view Claim(Keeper& keeper) {
    if (!keeper.IsPlayLive() || !keeper.OwnsBall() || keeper.HoldsBall()) return {};
    const Player_Script* previous = keeper.sphere->OwnerBefore(keeper);
    const bool isBackPass = previous && previous->IsTeamMateOf(keeper);
    return keeper.IsInsideArea() && !isBackPass ? "Get_Ball_Down" : "Forced_To_Control_Foots";
}

bool IsWithoutBall(Keeper& keeper) { return !keeper.OwnsBall(); }

bool IsRelieved(Keeper& keeper) { return keeper.MyTeam->InputPlayer != &keeper; }

// A pass in open play is called off once it has been prepared for too long. The side's own count
// of that time starts again whenever a team-mate prepares a pass, so the state keeps its own.
bool IsPassOverdue(Keeper& keeper) {
    const bool isFoulRestart = InGameState_Script::isInFault || InGameState_Script::isInFreeKick ||
                               InGameState_Script::isInPenalty;
    return !isFoulRestart && keeper.fsm->TimeInState() > Globals::MAX_TIME_PREPARING_PASS;
}

std::string_view ClearIfComputer(Keeper& keeper) {
    if (keeper.MyTeam->isHuman) return {};
    return keeper.OwnsBall() ? "Preparing_Pass" : "Go_Origin";
}

std::string_view AfterCatch() {
    return PenaltiesArray::IsInPenaltyArray ? "Force_Rest" : "Pass_Hand";
}

// A kick that is called off leaves him with the outfield clips.
void UseKeeperClips(Keeper& keeper) {
    keeper.animator->SetController(LoadAnimatorController("Animators/GoalKeeper"));
}

bool HasShotMoved(Keeper& keeper) {
    const Vec3 firstRead = keeper.targetRunningWhileCatchShoot;
    return keeper.IsMatchPlaying() && !IsZero(firstRead) &&
           Distance(Flat(keeper.predictedPoint), Flat(firstRead)) > kShotHasMoved;
}

bool IsAtTheCrossing(Keeper& keeper) {
    return Distance(Flat(keeper.predictedPoint), Flat(keeper.Position())) < kAtTheCrossing;
}

// He goes on reading the shot as he runs, and dives when it is time.
void RunToTheCrossing(Keeper& keeper) {
    if (keeper.IsMatchPlaying() && keeper.ReadShot()) return;
    keeper.CATCH_BALL_RUNNING();
}

void WatchIfStopped(Keeper& keeper) {
    if (!keeper.IsPlayLive()) keeper.Reposo();
}

void AddCeremony(KeeperStates& graph) {
    graph.State("Go_Field")
        .OnEnter(&Keeper::GO_TO_FIELD_INIT)
        .EachFrame(&Keeper::GO_TO_FIELD)
        .On("Wait To Start", "Wait_To_Start");
    graph.State("Wait_To_Start").EachFrame(&Keeper::WAIT_TO_PLAY);
    graph.State("Prepare_Kick_Off").OnEnter(&Keeper::PREPARE_TO_KICK_OFF);
    graph.State("Celebration").EachFrame(&Keeper::CELEBRATION);
    graph.State("Defeat").OnEnter(&Keeper::DEFEAT);
    graph.State("Go_Tunnel").OnEnter(&Keeper::GO_TO_TUNNEL_INIT).EachFrame(&Keeper::GO_TO_TUNNEL);
    graph.States({"Start", "Go_Field", "Wait_To_Start", "Celebration", "Defeat", "Go_Tunnel"})
        .On("Move Automatic", "Go_Origin");
}

void AddPositioning(KeeperStates& graph) {
    graph.State("Resting")
        .OnEnter(&Keeper::RESTING_INIT)
        .EachFrame(&Keeper::RESTING)
        .On("Stole Ball", "Stole_Ball")
        .On("Go Origin", "Go_Origin")
        .On("Move Automatic", "Go_Origin");
    graph.State("Go_Origin")
        .Action<Go_Origin>()
        .EachFrame(WatchIfStopped)
        .On("Stole Ball", "Stole_Ball");
    graph.State("Stole_Ball")
        .OnEnter(&Keeper::STOLE_BALL_INIT)
        .EachFrame(&Keeper::STOLE_BALL)
        .On("Go Origin", "Go_Origin");
    graph.States({"Resting", "Go_Origin", "Stole_Ball"})
        .On("Catch Shoot", "Catch_Shoot")
        .On("Forced Foot", "Forced_To_Control_Foots")
        .On("Get Ball Down", "Get_Ball_Down", &Keeper::IsPlayLive)
        .On("Controlling", Claim);

    // For a penalty: merely resting, he would come out for the ball on the spot.
    graph.State("Force_Rest")
        .EachFrame(&Keeper::Reposo)
        .When(
            [livePlay = std::make_shared<float>()](Keeper& keeper) {
                *livePlay = keeper.IsPlayLive() ? *livePlay + Time::Delta() : 0;
                return *livePlay > kForcedRestInPlay;
            },
            "Resting");
}

void AddSaves(KeeperStates& graph) {
    graph.State("Catch_Shoot")
        .OnEnter(&Keeper::CATCH_SHOOT_INIT)
        .EachFrame(&Keeper::CATCH_SHOOT)
        .When(HasShotMoved, "Catch_Ball_Running");
    // The shot has changed course since he set off: he runs to where it crosses now, and reads it
    // afresh once he is there.
    graph.State("Catch_Ball_Running")
        .EachFrame(RunToTheCrossing)
        .When(IsAtTheCrossing, "Catch_Shoot");
    graph.States({"Catch_Shoot", "Catch_Ball_Running"})
        .On("Jump", "Jump")
        .On("Get Ball Down", "Get_Ball_Down", &Keeper::IsPlayLive)
        .On("Controlling", Claim);
    graph.State("Jump")
        .OnEnter(&Keeper::JUMP_GENERIC_INIT)
        .OnEnter([](Keeper& keeper) { keeper.animator->Play(kDiveState); })
        .EachFrame(&Keeper::JUMP_GENERIC)
        .On("Pass Hand", AfterCatch)
        .After(kLongestDive, "Go_Origin");
    graph.State("Get_Ball_Down")
        .OnEnter(&Keeper::CATCH_BALL_DOWN_INIT)
        .EachFrame([](Keeper& keeper) { keeper.FakePosRot(kStoopDistance, 1); })
        .EachFrame(&Keeper::CATCH_BALL_DOWN)
        .On("FINISHED", "Up_With_Ball")
        .On("Cancel", "Stole_Ball");
    graph.State("Up_With_Ball")
        .OnEnter(&Keeper::UP_WITH_BALL_INIT)
        .OnEnter([](Keeper& keeper) { EventManagerInGame::InvokeChangeOwner(&keeper, 0); })
        .EachFrame(&Keeper::UP_WITH_BALL)
        .On("Pass Hand", "Pass_Hand");
}

void AddDistribution(KeeperStates& graph) {
    graph.State("Pass_Hand")
        .OnEnter(&Keeper::PASS_HAND_INIT)
        .EachFrame(&Keeper::PASS_HAND)
        .On("DropKick", "Drop_Kick")
        .On("FINISHED", "Go_Origin");
    graph.State("Drop_Kick")
        .Action<DropKick>()
        .On("FINISHED", "Go_Origin")
        .After(kLongestDropKick, "Go_Origin");
    graph.State("Saque_Puerta")
        .OnEnter([](Keeper& keeper) { keeper.SetCollidersEnabled(false); })
        .OnEnter(&Keeper::SAQUE_PUERTA_INIT)
        .EachFrame(&Keeper::SAQUE_PUERTA)
        .On("Go Origin", "Go_Origin");
}

void AddFootwork(KeeperStates& graph) {
    // The first entry step switches his character controller off, and only the action undoes that.
    graph.State("Forced_To_Control_Foots")
        .OnEnter(&Keeper::FORCED_TO_CONTROL_FOOTS_INIT)
        .Action<Controlling>()
        .EachFrame(&Keeper::FORCED_TO_CONTROL_FOOTS)
        .On("Pass", "Preparing_Pass", &Keeper::IsPlayLive)
        .On("Shoot", "Preparing_Shoot", &Keeper::IsPlayLive)
        .On("Get Ball Down", "Get_Ball_Down", &Keeper::IsPlayLive)
        .On("Controlling", Claim)
        .On("Catch Shoot", "Catch_Shoot", IsWithoutBall)
        .On("Go Origin", "Go_Origin")
        .On("Move Automatic", "Go_Origin")
        .When(IsRelieved, "Go_Origin")
        .After(kLongestOnTheBall, ClearIfComputer);
    graph.State("Preparing_Pass")
        .Action<Preparing_Pass>()
        .On("FINISHED", "Passing")
        .When(IsPassOverdue, "Go_Origin");
    graph.State("Passing").Action<Passing>().On("FINISHED", "Go_Origin");
    graph.State("Preparing_Shoot").Action<Preparing_Shoot>().On("Continue", "Shooting");
    graph.State("Shooting")
        .Action<Shooting>()
        .On("Continue", "Go_Origin")
        .On("FINISHED", "Go_Origin");
    graph.States({"Preparing_Pass", "Passing", "Preparing_Shoot", "Shooting"})
        .On("Cancel", "Go_Origin");
}

void AddOrdersOfTheMatch(KeeperStates& graph) {
    graph.Global("Go Field", "Go_Field");
    graph.Global("Prepare To Kick Off", "Prepare_Kick_Off");
    graph.Global("Celebrate", "Celebration");
    graph.Global("Defeat", "Defeat");
    graph.Global("Saque Puerta", "Saque_Puerta");
    graph.Global("FORCE_REST", "Force_Rest");
    graph.Global("FORCE_CATCH_SHOOT", "Catch_Shoot");
    graph.AllStatesExcept({"Force_Rest"}).On("Go Tunnel", "Go_Tunnel");
    graph.AllStatesExcept({"Force_Rest", "Go_Tunnel"}).On("Rest", "Resting");
    // A restart has taken the ball from him.
    graph
        .States({"Catch_Shoot", "Catch_Ball_Running", "Get_Ball_Down", "Up_With_Ball", "Pass_Hand",
                 "Drop_Kick", "Preparing_Pass", "Passing", "Preparing_Shoot", "Shooting"})
        .On("Move Automatic", "Go_Origin", &Keeper::IsPlayStopped);
}

}  // namespace

void KeeperGraph(StateMachine& machine, GoalKeeper_Script& keeper) {
    machine.SetVariable("PlayerScript", &keeper);
    KeeperStates graph(machine, keeper);
    graph.State("Start");
    // The states into which a kick can be cut short.
    graph
        .States({"Go_Field", "Prepare_Kick_Off", "Celebration", "Defeat", "Go_Tunnel", "Resting",
                 "Go_Origin", "Force_Rest", "Catch_Shoot", "Catch_Ball_Running", "Saque_Puerta"})
        .OnEnter(UseKeeperClips);
    AddCeremony(graph);
    AddPositioning(graph);
    AddSaves(graph);
    AddDistribution(graph);
    AddFootwork(graph);
    AddOrdersOfTheMatch(graph);
}

}  // namespace game
