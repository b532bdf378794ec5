#include "players/player_graph.h"

#include "engine/animation/animator.h"
#include "engine/statemachine/graph.h"
#include "foundations/communicator.h"
#include "foundations/globals.h"
#include "match/in_game_state.h"
#include "players/player.h"
#include "players/player_locomotion.h"
#include "team/kick_actions.h"
#include "team/kick_off_actions.h"
#include "team/running_actions.h"
#include "team/sphere.h"
#include "team/team.h"

namespace game {
namespace {

using Player = Player_Script;
using PlayerStates = Graph<Player>;

// A clip that never reports its end must not hold him for ever.
constexpr float kLongestClip = 2.0f;
// The fall is shown, the tackle may still reach the ball, and the flags of a resumed play have been
// wiped, before the foul is judged.
constexpr float kFoulIsJudgedAfter = 1.1f;
constexpr float kLongestRise = 1.5f;

// Where he goes when a kick, tackle or fall is over.
std::string_view Next(Player& player) {
    if (Communicator::tutorial.isTutorial) return "Controlling";
    const bool isInCharge =
        player.OwnsBall() || (player.MyTeam && player.MyTeam->InputPlayer == &player);
    return player.IsPlayLive() && isInCharge ? "Controlling" : "Move_Automatic";
}

bool IsOutsideTutorial() { return !Communicator::tutorial.isTutorial; }

bool HasRisen(Player& player) { return !player.animator->HasTag("fall_and_up"); }

// A pass in open play is called off once it has been prepared for too long. The side's own count
// of that time starts again whenever a team-mate prepares a pass, so the state keeps its own.
bool IsPassOverdue(Player& player) {
    const bool isFoulRestart = InGameState_Script::isInFault || InGameState_Script::isInFreeKick ||
                               InGameState_Script::isInPenalty;
    return !isFoulRestart && player.fsm->TimeInState() > Globals::MAX_TIME_PREPARING_PASS;
}

// The flag is cleared only for the pair that play resumes with; anyone else flagged by a tackle
// that came to nothing is free again once he plays on.
void ForgetPossibleFoul(Player& player) { player.isInvolvedInPossibleFault = false; }

void JudgeFoulIfStillVictim(Player& player) {
    if (player.inGame && player.inGame->Aggreded == &player) {
        player.ISFAULT();
    } else {
        player.SendEvent("No");
    }
}

void StandForRestart(Player& player) {
    if (player.locomotion) player.locomotion->currentVelocity = kZero;
    player.StopLegs();
}

void StopPassPose(Player& player) {
    player.animator->SetFloat("PassX", 0);
    player.animator->SetFloat("PassZ", 0);
}

void AddCeremony(PlayerStates& graph) {
    graph.State("Start").On("Controlling", "Controlling");
    graph.State("Go_Field")
        .OnEnter(&Player::GO_TO_FIELD_INIT)
        .EachFrame(&Player::GO_TO_FIELD)
        .On("Wait To Start", "Wait_To_Start");
    graph.State("Wait_To_Start").EachFrame(&Player::WAIT_TO_PLAY);
    graph.State("Prepare_Kick_Off")
        .OnEnter(&Player::PREPARE_TO_KICK_OFF)
        .On("Controlling", "Controlling");
    graph.State("Kick_Offer").Action<Kick_Offer>().On("Pass", "Preparing_Pass");
    graph.State("Celebration").EachFrame(&Player::CELEBRATION);
    graph.State("Defeat").OnEnter(&Player::DEFEAT);
    graph.State("Go_Tunnel").OnEnter(&Player::GO_TO_TUNNEL_INIT).EachFrame(&Player::GO_TO_TUNNEL);
    graph.State("Go_Tutorial");
}

void AddOpenPlay(PlayerStates& graph) {
    graph.State("Resting")
        .OnEnter(&Player::RESTING_INIT)
        .EachFrame(&Player::RESTING)
        .On("Controlling", "Controlling");
    graph.State("Move_Automatic")
        .OnEnter(ForgetPossibleFoul)
        .Action<Move_Automatic>()
        .On("Rest", "Resting")
        .On("Controlling", "Controlling");
    graph.State("Controlling")
        .OnEnter(ForgetPossibleFoul)
        .Action<Controlling>()
        .On("Tackle", "Tackle", &Player::IsPlayLive)
        .On("Roba Balon", "Roba_Balon", &Player::IsPlayLive)
        .On("Cabecea", "Cabezazo", &Player::IsPlayLive)
        .On("Dribble", "Dribbling", &Player::IsPlayLive);
    graph.State("Dribbling").Action<Dribbling>().On("Controlling", "Controlling");
    // A simulated press may still be under way when he starts to dribble.
    graph.States({"Controlling", "Dribbling"})
        .On("Pass", "Preparing_Pass", &Player::IsPlayLive)
        .On("Shoot", "Preparing_Shoot", &Player::IsPlayLive)
        .On("Rest", "Resting");
    graph.State("Waiting_For_Pass").Action<Waiting_for_Pass>().On("Controlling", "Controlling");
}

// Off the ball in open play. The two nearest team-mates of a carrier in control come to offer
// him a pass; when the rivals have it, the second man closes in behind the one who goes for it,
// and stays halfway between his place and the ball for a while before he walks back.
constexpr float kAlertFor = 3.0f;
// The ball keeps moving, so that he may never quite get halfway to it.
constexpr float kLongestCloseIn = 4.0f;

// His side has won the ball back, or play has stopped.
bool IsChaseOver(Player& player) {
    const Team* side = player.MyTeam.Get();
    return !player.IsMatchPlaying() || !side ||
           player.inGame->TeamToHasPosession() != side->rivalTeam.Get();
}

void KeepHalfway(Player& player) {
    if (player.IsMatchPlaying() && !player.IsHalfwayToBall()) {
        player.RESTING_ALERT();
    } else {
        player.RESTING();
    }
}

void AddOffBall(PlayerStates& graph) {
    graph.States({"Resting", "Move_Automatic"})
        .When(Support::IsCalledFor, "Support")
        .When(&Player::BacksUpTheChase, "Scorting");
    graph.State("Resting").When(Move_Automatic::HasManToCover, "Move_Automatic");
    graph.State("Support").Action<Support>();
    graph.State("Scorting")
        .OnEnter(&Player::MOVE_AUTOMATIC_INIT)
        .OnEnter(&Player::SCORTING_INIT)
        .EachFrame(&Player::SCORTING)
        .On("Rest", "Resting_Alert")
        .After(kLongestCloseIn, "Resting_Alert");
    graph.State("Resting_Alert")
        .OnEnter(&Player::RESTING_INIT)
        .EachFrame(KeepHalfway)
        .After(kAlertFor, "Move_Automatic");
    graph.States({"Scorting", "Resting_Alert"}).When(IsChaseOver, "Move_Automatic");
    graph.States({"Support", "Scorting", "Resting_Alert"})
        .On("Controlling", "Controlling")
        .On("Rest", "Resting")
        .On("Caer", "Fall");
}

void AddKicks(PlayerStates& graph) {
    graph.State("Preparing_Pass")
        .Action<Preparing_Pass>()
        .On("FINISHED", "Passing")
        .When(IsPassOverdue, Next);
    graph.State("Passing").Action<Passing>().OnExit(StopPassPose).On("FINISHED", Next);
    graph.State("Preparing_Shoot").Action<Preparing_Shoot>().On("Continue", "Shooting");
    graph.State("Shooting").Action<Shooting>().On("Continue", Next).On("FINISHED", Next);
    graph.States({"Preparing_Pass", "Passing", "Preparing_Shoot", "Shooting"}).On("Cancel", Next);

    graph.State("Tackle")
        .OnEnter(&Player::INIT_TACKLE)
        .EachFrame(&Player::TACKLE)
        .On("RESET", "Move_Automatic");
    graph.State("Roba_Balon").OnEnter(&Player::ROBA_BALON_INIT).EachFrame(&Player::ROBA_BALON);
    graph.State("Cabezazo").Action<Cabezazo>();
    graph.States({"Tackle", "Roba_Balon", "Cabezazo"})
        .On("FINISHED", Next)
        .After(kLongestClip, Next);
}

void AddFoul(PlayerStates& graph) {
    graph.State("Fall")
        .OnEnter(&Player::FALL_INIT)
        .OnEnter(&Player::FALL)
        .On("FINISHED", "Is Foul");
    graph.State("Is Foul")
        .Wait(kFoulIsJudgedAfter)
        .OnEnter(JudgeFoulIfStillVictim)
        .On("Yes", "Foul_Area")
        .On("No", "Raise");
    graph.State("Foul_Area")
        .OnEnter(&Player::ISINSIDEAREA)
        .On("Yes", "Mark_Penalty")
        .On("No", "Foul_Near");
    graph.State("Foul_Near")
        .OnEnter(&Player::ISCLOSETOAREA)
        .On("Yes", "Mark_Free_Kick")
        .On("No", "Mark_Foul");
    graph.States({"Mark_Penalty", "Mark_Free_Kick", "Mark_Foul"})
        .OnEnter(&Player::RAISE)
        .Done("Set_Piece");
    // The card decision tells the three apart by these words.
    graph.State("Mark_Penalty").OnEnter([](Player& player) { player.MARK_TYPE_FAUL("Penalty"); });
    graph.State("Mark_Free_Kick").OnEnter([](Player& player) {
        player.MARK_TYPE_FAUL("FreeKick");
    });
    graph.State("Mark_Foul").OnEnter([](Player& player) { player.MARK_TYPE_FAUL("Foul"); });
    graph.State("Raise")
        .OnExit(&Player::RAISE)
        .When(HasRisen, Next)
        .After(kLongestRise, Next)
        .On("RESET", "Move_Automatic");
}

void AddRestarts(PlayerStates& graph) {
    // The taker waits here for his own "Pass" or "Shoot": anywhere else he would run off. A
    // person's stick meanwhile sets the ball's curl, which no kick bends with.
    graph.State("Set_Piece")
        .OnEnter(StandForRestart)
        .OnEnter(&Player::CHECK_FOR_EFFECT_INIT)
        .EachFrame(&Player::CHECK_FOR_EFFECT)
        .On("Pass", "Preparing_Pass")
        .On("Shoot", "Preparing_Shoot")
        .On("Controlling", "Controlling", &Player::IsPlayLive);
    graph.State("Saque_Banda").EachFrame(&Player::SAQUE_BANDA);
    graph.State("Saque_Corner")
        .OnEnter([](Player& player) { player.SetCollidersEnabled(false); })
        .EachFrame(&Player::SAQUE_CORNER)
        .On("FINISHED", "Move_Automatic");
    // The wall stands inside the taker's no-walk zone, so it must never be walked.
    graph.State("Barrier")
        .OnEnter(&Player::BARRIER_INIT)
        .EachFrame(&Player::BARRIER)
        .On("Continue", "Move_Automatic");
    graph.State("Leaving").OnEnter(&Player::LEAVING_INIT).EachFrame(&Player::LEAVING);
}

// Orders that reach him wherever he is. A player who has been sent off hears none of them.
void AddOrders(PlayerStates& graph) {
    const PlayerStates::Names kBusy{"Preparing_Pass", "Passing",    "Preparing_Shoot", "Shooting",
                                    "Tackle",         "Roba_Balon", "Cabezazo"};
    const std::pair<std::string_view, std::string_view> kOrders[] = {
        {"Go Field", "Go_Field"},         {"Prepare To Kick Off", "Prepare_Kick_Off"},
        {"Kick Offer", "Kick_Offer"},     {"Saque Banda", "Saque_Banda"},
        {"Saque Corner", "Saque_Corner"}, {"Barrier", "Barrier"},
        {"Celebrate", "Celebration"},     {"Defeat", "Defeat"},
        {"Go Tutorial", "Go_Tutorial"},   {"Waiting For Pass", "Waiting_For_Pass"},
        {"PenaltyArray", "Set_Piece"},    {"Expulsed", "Leaving"},
    };
    for (const auto& [event, state] : kOrders) graph.AllStatesExcept({"Leaving"}).On(event, state);

    // It comes up to a second late, when the next kick-off may already be set.
    graph.AllStatesExcept({"Prepare_Kick_Off", "Kick_Offer", "Set_Piece", "Leaving"})
        .On("Go Tunnel", "Go_Tunnel");
    // In play or in the middle of something, he can be brought down.
    graph.States({"Resting", "Move_Automatic", "Controlling", "Dribbling", "Waiting_For_Pass"})
        .On("Caer", "Fall");
    graph.States(kBusy).On("Caer", "Fall");

    // A kick in play goes on; one that a restart has overtaken is called off.
    graph.States(kBusy).On("Move Automatic", "Move_Automatic", [](Player& player) {
        return IsOutsideTutorial() && player.IsPlayStopped();
    });
    graph
        .AllStatesExcept({"Preparing_Pass", "Passing", "Preparing_Shoot", "Shooting", "Tackle",
                          "Roba_Balon", "Cabezazo", "Kick_Offer", "Fall", "Is Foul", "Foul_Area",
                          "Foul_Near", "Mark_Penalty", "Mark_Free_Kick", "Mark_Foul", "Raise",
                          "Leaving"})
        .On("Move Automatic", "Move_Automatic", IsOutsideTutorial);
}

// A sent-off player may still be walking when his card is over: he goes off at once then.
void AddExit(PlayerStates& graph) {
    graph.State("Leaving").EachFrame([](Player& player) {
        if (!InGameState_Script::isInAmonestacion && player.Object().IsActive()) {
            player.Object().SetActive(false);
        }
    });
}

}  // namespace

void OutfieldGraph(StateMachine& machine, Player_Script& player) {
    machine.SetVariable("PlayerScript", &player);
    PlayerStates graph(machine, player);
    AddCeremony(graph);
    AddOpenPlay(graph);
    AddOffBall(graph);
    AddKicks(graph);
    AddFoul(graph);
    AddRestarts(graph);
    AddOrders(graph);
    AddExit(graph);
}

}  // namespace game
