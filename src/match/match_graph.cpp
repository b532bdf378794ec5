#include "match/match_graph.h"

#include "engine/statemachine/graph.h"
#include "engine/ui/view.h"
#include "foundations/event_manager_in_game.h"
#include "match/in_game_state.h"
#include "players/player.h"
#include "presentation/celebration.h"
#include "presentation/non_walkable_manager.h"
#include "presentation/replay_manager.h"
#include "team/kick_off_actions.h"
#include "team/sphere.h"
#include "team/team.h"

namespace game {

namespace {

using Match = InGameState_Script;
using MatchStates = Graph<Match>;

// Breathing spaces, in seconds of play, that let delayed events land before the next listener.
constexpr float kAfterInit = 0.1f;
constexpr float kLongestIntro = 40;
constexpr float kKickOffSettles = 1;
constexpr float kLongestFirstPass = 3;
constexpr float kBeforeReplayWipe = 2;
constexpr float kLongestRefereeWalk = 15;
constexpr float kBeforeBreakScreen = 3;
constexpr float kBeforeExtraTime = 1;

// A ball this far from its spot, on the ground plane, has been played.
constexpr float kBallPlayedDistance = 1;

// The shoot-out's line-up along the halfway line, home side on the +z side of it.
constexpr float kLineUpSpacing = 1.5f;
constexpr float kLineUpOffLine = 1.5f;

// Steps of the graph's own

void SendToActivePlayers(const Match& match, std::string_view event,
                         const Player_Script* spared = nullptr) {
    for (Player_Script* player : match.allPlayers) {
        if (player && player != spared && player->Object().IsActive()) player->SendEvent(event);
    }
}

void StopEverybody(Match& match) { SendToActivePlayers(match, "Rest"); }

void StopAllButFouled(Match& match) { SendToActivePlayers(match, "Rest", match.Aggreded); }

bool IsBallAwayFrom(const Match& match, Vec3 spot) {
    return match.sphere && FlatDistance(match.sphere->Position(), spot) > kBallPlayedDistance;
}

bool IsBallAwayFromFoul(Match& match) {
    return IsBallAwayFrom(match, InGameState_Script::PointOfPossibleFault);
}

bool IsBallAwayFromCentre(Match& match) {
    return match.center && IsBallAwayFrom(match, match.center->Position());
}

bool HasReplayEnded() { return !ReplayManager::itIsReplaying; }

// The fouled player's handler resumes play after the restart's kick.
void ArmFoulRestart(Match& match) {
    if (match.Aggreded) match.Aggreded->AwaitKickFromFault();
}

// Held every frame, since the flags' clearing after a restart may come within the first second.
void HoldFoul() { InGameState_Script::isInFault = true; }
void HoldFreeKick() {
    HoldFoul();
    InGameState_Script::isInFreeKick = true;
}
void HoldPenalty() {
    HoldFoul();
    InGameState_Script::isInPenalty = true;
}

// An offender sent off leaves the pitch for good, even if he has not walked off it in time: he
// lets go of the ball, and his side takes control of somebody else.
void SendOffOffender(Match& match) {
    Player_Script* offender = match.WhoCommitPossibleFault;
    if (!offender) return;
    if (match.leavePoint) offender->SetPosition(match.leavePoint->Position());
    offender->Object().SetActive(false);
    if (match.sphere && match.sphere->Owner() == offender) {
        EventManagerInGame::InvokeChangeOwner(nullptr, 0);
    }
    Team* side = offender->MyTeam;
    if (side && side->InputPlayer == offender)
        side->LookForInputPlayer(/*includeInputPlayerCurrently=*/true);
}

// Both sides stand along the halfway line to watch the shoot-out.
void LineUpForShootOut(Match& match) {
    InGameState_Script::isInIntro = false;
    NonWalkableManager::Instance().DeactiveWalkableZones();
    for (const Handle<Team>& side : match.teams) {
        if (!side) continue;
        const float lane = side->isLocal ? kLineUpOffLine : -kLineUpOffLine;
        int slot = 0;
        for (Player_Script* player : side->arrayPlayers) {
            if (!player || player->IsKeeper() || !player->Object().IsActive()) continue;
            const float across = (slot++ - kPlayersPerSide / 2.0f) * kLineUpSpacing;
            player->Reset();
            player->targetPosition = Vec3(across, 0, lane);
            player->SetPosition(player->targetPosition);
            player->SendEvent("Rest");
        }
    }
}

void PlayGoalOverlay() {
    if (CelebrationManager* celebrations = FindComponent<CelebrationManager>()) {
        celebrations->SetActiveCelebration(0);
    }
}

// The in-match screens come up by the navigation graph of the match's interface.
template <const char* kShowEvent>
void ShowScreen(Match& match) {
    match.isInGameMenus = true;
    ui::SendNavigationEvent(kShowEvent);
}

void LeaveScreen() { ui::SendNavigationEvent("Empty"); }

constexpr char kShowHalfTime[] = "ShowHalfTime";
constexpr char kShowEndGame[] = "ShowEndGame";
constexpr char kShowHalfExtraTime[] = "ShowHalfExtraTime";
constexpr char kShowEndExtraTime[] = "ShowEndExtraTime";
constexpr char kShowReplay[] = "ShowReplay";

// The parts of the graph

void AddIntroAndKickOff(MatchStates& graph, Match& match) {
    graph.State("Init")
        .OnEnter(&Match::INIT)
        .Wait(kAfterInit)
        .OnEnter(&Match::RELEASE_PLAYERS_FIELD)
        .Done("Fade");
    graph.State("Fade").EachFrame(&Match::IS_FADE_ABLE_TO_HIDE).On("FINISHED", "Intro");
    graph.State("Intro")
        .When(&Match::CHECKFORANYKEY, "Wipe")
        .On("KeyPressed", "Wipe")
        .After(kLongestIntro, "Wipe");
    graph.State("Wipe").OnEnter(&Match::TRANSITION_CLOSE).On("Transition", "Prepare");
    graph.State("Prepare")
        .Action<Prepare_To_KickOff>(&match)
        .Wait(kKickOffSettles)
        .Done("Wait Kick Off");
    graph.State("Wait Kick Off")
        .OnEnter(&Match::KICK_OFF)
        .On("KickOffPass", "First Pass")
        .On("FINISHED", "First Pass");
    // The taker's pass must be under way before the others are sent off to play.
    graph.State("First Pass")
        .When(IsBallAwayFromCentre, "Kicked Off")
        .After(kLongestFirstPass, "Kicked Off");
    graph.State("Kicked Off").OnEnter(&Match::KICK_OFF_DONE).On("FINISHED", "Playing");
}

void AddOpenPlay(MatchStates& graph) {
    graph.State("Playing")
        .OnEnter(&Match::PLAYING_INIT)
        .OnEnter([] { ReplayManager::Instance().BEGIN_RECORD(); })
        .EachFrame(&Match::PLAYING)
        .On("Goal", "Pre Goal")
        .On("Saque Banda", "Throw Setup")
        .On("Corner", "End Line")
        .On("Is It Card", "Card")
        .On("Half Part", "Half")
        .On("End Match", "Full")
        .On("Extra Half Part", "Extra Half")
        .On("End Extra Time", "Extra End");
}

void AddGoal(MatchStates& graph) {
    graph.State("Pre Goal").OnEnter(&Match::PRE_GOAL).On("FINISHED", "Goal");
    graph.State("Goal")
        .OnEnter(PlayGoalOverlay)
        .OnEnter([] { ReplayManager::Instance().PAUSE_RECORD(); })
        .OnEnter(&Match::GOAL)
        .On("CONTINUE", "Replay Wipe")
        .On("Cancel", "Wipe");
    graph.State("Replay Wipe")
        .Wait(kBeforeReplayWipe)
        .OnEnter(&Match::TRANSITION_CLOSE)
        .On("Transition", "Replay");
    // The replay may decline to start, so its flag is watched as well as its events.
    graph.State("Replay")
        .OnEnter([] { ReplayManager::Instance().REPLAY_GOAL(); })
        .OnEnter(ShowScreen<kShowReplay>)
        .EachFrame([] { ReplayManager::Instance().REPLAYING(); })
        .OnExit(LeaveScreen)
        .On("FINISHED", "End Replay")
        .On("Cancel", "End Replay")
        .When(HasReplayEnded, "End Replay");
    // The players come back to life before the kick-off sends them their events.
    graph.State("End Replay")
        .OnEnter(&Match::TRANSITION_CLOSE)
        .OnExit([] { ReplayManager::Instance().EXIT_TO_GAME(); })
        .On("Transition", "Prepare");
}

void AddThrowIn(MatchStates& graph) {
    graph.State("Throw Setup").OnEnter(&Match::SAQUE_BANDA).Done("Throw Aim");
    graph.State("Throw Aim").EachFrame(&Match::SAQUE_BANDA_APUNTANDO).On("FINISHED", "Throw");
    graph.State("Throw").EachFrame(&Match::SAQUE_BANDA_SACANDO).On("FINISHED", "Thrown");
    graph.State("Thrown").OnEnter(&Match::SAQUE_BANDA_SACADO).On("Play", "Playing");
}

void AddCornerAndGoalKick(MatchStates& graph) {
    graph.State("End Line")
        .OnEnter(&Match::DETERMINE_IF_CORNER)
        .On("Corner", "Corner Setup")
        .On("Saque Puerta", "GK Setup");
    graph.State("Corner Setup").OnEnter(&Match::CORNER).On("FINISHED", "Corner Aim");
    graph.State("Corner Aim").EachFrame(&Match::CORNER_APUNTANDO).On("FINISHED", "Corner Run");
    graph.State("Corner Run").EachFrame(&Match::CORNER_SACANDO).On("FINISHED", "Corner Kick");
    graph.State("Corner Kick").EachFrame(&Match::CORNER_SACANDO_2).On("FINISHED", "Corner Taken");
    graph.State("Corner Taken").OnEnter(&Match::CORNER_SACADO).On("Play", "Playing");

    graph.State("GK Setup").OnEnter(&Match::SAQUE_PUERTA).On("FINISHED", "GK Aim");
    graph.State("GK Aim").EachFrame(&Match::SAQUE_PUERTA_CARRERILLA).On("FINISHED", "GK Kick");
    graph.State("GK Kick").EachFrame(&Match::SAQUE_PUERTA_SACANDO).On("Play", "Playing");
}

void AddFoulsAndCards(MatchStates& graph) {
    const auto backToRestart = [&graph](std::initializer_list<std::string_view> states) {
        graph.States(states)
            .On("Back Foul", "Foul")
            .On("Back FreeKick", "FreeKick")
            .On("Back Penalty", "Penalty");
    };
    graph.State("Card")
        .OnEnter(StopAllButFouled)
        .OnEnter(&Match::IS_IT_CARD)
        .On("Yes", "Referee Walk");
    graph.State("Referee Walk")
        .EachFrame(&Match::GO_TO_INFRACTOR)
        .On("CONTINUE", "Which Card")
        .After(kLongestRefereeWalk, "Which Card");
    graph.State("Which Card").OnEnter(&Match::IS_IT_EXPULSION).On("Yes", "Red").On("No", "Yellow");
    graph.State("Yellow").EachFrame(&Match::YELLOW_CARD);
    graph.State("Red")
        .OnEnter(&Match::EXPULSION_INIT)
        .EachFrame(&Match::EXPULSION)
        .OnExit(SendOffOffender);
    backToRestart({"Card", "Yellow", "Red"});

    // A human taker's "Continue" comes only when his clip ends, and the lines ignore the ball
    // meanwhile: a ball on its way is play resumed.
    graph.State("Foul")
        .OnEnter(&Match::FOUL_INIT)
        .OnEnter(ArmFoulRestart)
        .EachFrame(HoldFoul)
        .EachFrame(&Match::FOUL);
    graph.State("FreeKick")
        .OnEnter(&Match::FREEKICK_INIT)
        .OnEnter(ArmFoulRestart)
        .EachFrame(HoldFreeKick)
        .EachFrame(&Match::FREEKICK);
    graph.State("Penalty")
        .OnEnter(&Match::PENALTY_INIT)
        .OnEnter(ArmFoulRestart)
        .EachFrame(HoldPenalty)
        .EachFrame(&Match::PENALTY);
    graph.States({"Foul", "FreeKick", "Penalty"})
        .On("Continue", "Playing")
        .When(IsBallAwayFromFoul, "Playing");
}

void AddBreaksAndEnd(MatchStates& graph) {
    graph.State("Half")
        .OnEnter(&Match::CHANGE_STUFF_FOR_SECOND_PART)
        .Wait(kBeforeBreakScreen)
        .Done("Half Screen");
    graph.State("Half Screen")
        .OnEnter(ShowScreen<kShowHalfTime>)
        .OnExit(LeaveScreen)
        .On("Continue", "Wipe");

    graph.State("Full")
        .OnEnter(&Match::END_MATCH_INIT)
        .OnEnter(&Match::END_MATCH)
        .OnEnter(StopEverybody)
        .Wait(kBeforeBreakScreen)
        .Done("Full Screen");
    graph.State("Full Screen")
        .OnEnter(ShowScreen<kShowEndGame>)
        .OnExit(LeaveScreen)
        .On("Continue", "Ask Extra")
        .On("ExtraTimeNotAllowed", "Leave");
    graph.State("Ask Extra")
        .OnEnter(&Match::NEEDS_EXTRA_TIME)
        .On("Yes", "Extra Start")
        .On("No", "Leave");
    graph.State("Extra Start")
        .OnEnter(&Match::CHANGE_STUFF_FOR_EXTRATIME)
        .Wait(kBeforeExtraTime)
        .Done("Wipe");

    graph.State("Extra Half")
        .OnEnter(&Match::CHANGE_STUFF_FOR_EXTRATIME_SECOND_HALF)
        .Wait(kBeforeBreakScreen)
        .Done("Extra Half Screen");
    graph.State("Extra Half Screen")
        .OnEnter(ShowScreen<kShowHalfExtraTime>)
        .OnExit(LeaveScreen)
        .On("Continue", "Wipe");

    graph.State("Extra End")
        .OnEnter(&Match::END_EXTRA_TIME_MATCH)
        .Wait(kBeforeBreakScreen)
        .Done("Extra End Screen");
    graph.State("Extra End Screen")
        .OnEnter(ShowScreen<kShowEndExtraTime>)
        .OnExit(LeaveScreen)
        .On("Continue", "Ask Pens");
    // A level match after extra time asks the same question again.
    graph.State("Ask Pens")
        .OnEnter(&Match::NEEDS_EXTRA_TIME)
        .On("Yes", "Pens Wipe")
        .On("No", "Leave");

    graph.State("Pens Fade").EachFrame(&Match::IS_FADE_ABLE_TO_HIDE).On("FINISHED", "Pens Wipe");
    graph.State("Pens Wipe").OnEnter(&Match::TRANSITION_CLOSE).On("Transition", "Go To Penalties");
    // The shoot-out has a graph of its own; this one only waits for the end. The kick-off step
    // clears the pitch of the intro's flags and allows the pause, with no whistle in this period.
    graph.State("Go To Penalties")
        .OnEnter(LineUpForShootOut)
        .OnEnter(&Match::KICK_OFF)
        .OnEnter(&Match::INIT_PENALTIESARRAY)
        .On("LoadMenu", "Menu");

    graph.State("Leave").OnEnter(&Match::END_GAME).On("LoadMenu", "Menu");
    // Nothing leaves it: a second report would record the result twice.
    graph.State("Menu").OnEnter(&Match::LOAD_MENU);
}

}  // namespace

void MatchGraph(StateMachine& machine, InGameState_Script& inGame) {
    MatchStates graph(machine, inGame);
    AddIntroAndKickOff(graph, inGame);
    AddOpenPlay(graph);
    AddGoal(graph);
    AddThrowIn(graph);
    AddCornerAndGoalKick(graph);
    AddFoulsAndCards(graph);
    AddBreaksAndEnd(graph);
    // A shoot-out practice goes straight to the kicks, from wherever the graph stands.
    graph.Global("Force Penalties", "Pens Fade");
}

}  // namespace game
