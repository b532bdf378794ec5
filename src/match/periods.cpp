/*
 * Takes the match through its goals, changes of ends, extra time and shoot-out, and back to the
 * menu. The steps share matchTime, isInExtraTime and IsVisitantTurnThrow, and several answer with
 * an event such as "FINISHED", "Cancel" or "Yes" that moves the match on. The changes of ends all
 * run through RotateStuffForChangeOrientationMatch, which has TurnEnds turn the scenery. A goal
 * and a won shoot-out share Celebrate and Grieve, and whether the score is level is asked of
 * ScorerManager each time.
 */
#include "engine/animation/animator.h"
#include "engine/physics/cloth.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scene_loader.h"
#include "foundations/communicator.h"
#include "foundations/event_manager_in_game.h"
#include "foundations/my_random.h"
#include "match/in_game_state.h"
#include "match/penalties_array.h"
#include "match/referee.h"
#include "match/scorer_manager.h"
#include "match/scorer_time_hud.h"
#include "players/player.h"
#include "players/player_locomotion.h"
#include "presentation/camera_manager.h"
#include "startup/analytics_manager.h"
#include "team/sphere.h"
#include "team/team.h"

namespace game {

namespace {

constexpr float kHalfTurn = 180.0f;
// How long "Celebrate" and the dejection may run before a replay is offered, or instead of one.
constexpr float kGoalBeforeReplaySeconds = 1.0f;
constexpr float kGoalWithoutReplaySeconds = 3.0f;
constexpr float kGoalAfterCancelSeconds = 1.0f;
// The players leave for the tunnel, and rest, each at his own moment.
constexpr float kLatestTurnAway = 1.0f;
constexpr float kScoreboardShootOutFoldScale = 0.5f;
constexpr int kMatchSceneIndex = 1;  // in the order of the build

constexpr AnimatorId kSadPose = "sad";
constexpr int kFirstSadPose = 1;
constexpr int kSadPoses = 4;

bool IsLevel() { return ScorerManager::Instance().IsItDraw(); }

// The arrival mark is cleared before the event goes out, so that one left from an earlier goal
// does not count for this celebration.
void Celebrate(const Team& winners) {
    for (Player_Script* player : winners.arrayPlayers) {
        if (!player) continue;
        player->arrivedCelebreationPoint = false;
        player->SendEvent("Celebrate");
    }
}

void Grieve(const Team& losers, Vec3 ball) {
    for (Player_Script* player : losers.arrayPlayers) {
        if (!player) continue;
        player->locomotion->Idle(ball);
        // The range leaves out its upper bound, so Range(1, 5) gives poses 1 to 4. The pose is set
        // before "Defeat" is sent, so it is already there when the event is handled.
        player->animator->SetInteger(kSadPose,
                                     MyRandom::Range(kFirstSadPose, kFirstSadPose + kSadPoses));
        player->SendEvent("Defeat");
    }
}

// A separate delay between 0 and 1 second is drawn for each player, which keeps the squad from
// moving as one.
void SendToPlayersLater(const std::array<Handle<Team>, 2>& teams, std::string_view event) {
    for (const Handle<Team>& side : teams) {
        if (!side) continue;
        for (Player_Script* player : side->arrayPlayers) {
            if (player) player->SendEventDelay(event, MyRandom::Range(0.0f, kLatestTurnAway));
        }
    }
}

// The cloths that were swinging, stopped for the turn; the others stay as they are.
std::vector<Handle<Cloth>> StopCloths() {
    std::vector<Handle<Cloth>> stopped;
    for (Cloth* cloth : FindComponents<Cloth>(/*includeInactive=*/true)) {
        // Cloths that are already off stay out of the list, otherwise the caller would switch them
        // on after the turn.
        if (!cloth->IsEnabled()) continue;
        cloth->SetEnabled(false);
        stopped.emplace_back(cloth);
    }
    return stopped;
}

}  // namespace

// Goals

void InGameState_Script::PRE_GOAL() {
    isInGoal = true;
    if (!InGameState_Script::IsFreeTraining() && local && visit) {
        // The side that concedes kicks off next, and Goal_Script sets this flag before it sends
        // "Goal". True therefore means that the visitors conceded and the local side scored.
        Team& scorers = IsVisitantTurnThrow ? *local : *visit;
        Team& conceders = IsVisitantTurnThrow ? *visit : *local;
        // An own goal is credited to the scoring side's last man on the ball.
        if (Player_Script* first = scorers.arrayPlayers.front()) {
            // Called for what it stores in LastTeamPLayerTouched. Any member of the side would do,
            // since only his tag is used, and the tag is the same as that of the side's other
            // players.
            CheckLastTeamPlayerTouched(first->Object().tag);
        }
        Celebrate(scorers);
        Grieve(conceders, sphere->Position());
    }
    // Sent in free training as well, where nobody celebrates but the state still has to end.
    SendEvent("FINISHED");
}

// With replays on, the routine plays the sound, waits 1 second and ends without an event.
// Otherwise it waits 3 seconds, sends "Cancel" and runs 1 second more. Free training takes the
// second way whatever the replay option says.
Routine InGameState_Script::GOAL() {
    if (!InGameState_Script::IsFreeTraining() && Communicator::gameOptions.replay) {
        StartRoutine(PlayGoalSound());
        co_await Seconds(kGoalBeforeReplaySeconds);
        co_return;
    }
    co_await Seconds(kGoalWithoutReplaySeconds);
    SendEvent("Cancel");
    co_await Seconds(kGoalAfterCancelSeconds);
}

// Changes of ends

void InGameState_Script::TurnEnds() {
    const Quat halfTurn = AngleAxis(kHalfTurn, kUp);
    // The nets would fling their points across the pitch as they turn.
    const std::vector<Handle<Cloth>> stopped = StopCloths();
    if (replayCamerasToSecondPart) {
        SceneObject& cameras = *replayCamerasToSecondPart;
        // The half turn is about the pitch's centre, which is the origin, so a camera at (10, 5,
        // 40) goes to (-10, 5, -40). Its rotation must turn with it, or it would look away from
        // the pitch.
        cameras.SetPosition(halfTurn * cameras.Position());
        cameras.SetRotation(halfTurn * cameras.Rotation());
    }
    if (positionsToSecondPart) positionsToSecondPart->Rotate(halfTurn);
    if (triggersToSecondPart) triggersToSecondPart->Rotate(halfTurn);
    // Only the cloths stopped above are started again, and the handle is checked in case one has
    // gone.
    for (Cloth* cloth : stopped) {
        if (cloth) cloth->SetEnabled(true);
    }
}

// The common part of each change of ends, also used when extra time is over. It refills stamina to
// 1, turns the scenery and sends the players off. Who kicks off and which period comes next are
// left to the callers.
void InGameState_Script::RotateStuffForChangeOrientationMatch() {
    for (Player_Script* player : allPlayers) {
        if (player) player->stamina = 1;
    }
    TurnEnds();
    if (teams[0] && teams[1]) {
        Team& first = *teams[0];
        Team& second = *teams[1];
        // Each side exchanges its own two posts, and nothing passes from one side to the other.
        std::swap(first.poleTargetLeft, second.poleTargetLeft);
        std::swap(first.poleTargetRight, second.poleTargetRight);
    }
    SendToPlayersLater(teams, "Go Tunnel");
    if (referee && sphere) referee->Idle(sphere->Position(), /*forceStopAnim=*/true);
    SendToPlayersLater(teams, "Rest");
}

void InGameState_Script::CHANGE_STUFF_FOR_SECOND_PART() {
    StartRoutine(PlayHalfPartSound());
    matchTime = MatchTime::SECOND_HALF;
    RotateStuffForChangeOrientationMatch();
    IsVisitantTurnThrow = true;
}

// matchTime is not set here, because END_MATCH has already put it at EXTRA_TIME_FIRST_HALF.
void InGameState_Script::CHANGE_STUFF_FOR_EXTRATIME() {
    RotateStuffForChangeOrientationMatch();
    IsVisitantTurnThrow = false;
}

void InGameState_Script::CHANGE_STUFF_FOR_EXTRATIME_SECOND_HALF() {
    matchTime = MatchTime::EXTRA_TIME_SECOND_HALF;
    RotateStuffForChangeOrientationMatch();
    IsVisitantTurnThrow = true;
}

// The end of the match

void InGameState_Script::END_MATCH_INIT() {
    // The adder is the divisor below, so zero must not get through.
    if (!scorerTime || scorerTime->adder <= 0) return;
    AnalyticsManager::Instance().TimeEventPlayingMatches(scorerTime->currentTimeMatch /
                                                         scorerTime->adder);
}

void InGameState_Script::END_MATCH() {
    StartRoutine(PlayEndMatchSound());
    // At 1-1 with extra time allowed the first extra half follows. At 2-1, or at 1-1 without extra
    // time, the match is over.
    isInExtraTime = IsLevel() && Communicator::match.extraTimeAllow;
    matchTime = isInExtraTime ? MatchTime::EXTRA_TIME_FIRST_HALF : MatchTime::END_MATCH;
}

void InGameState_Script::NEEDS_EXTRA_TIME() {
    // The same test as in END_MATCH, so the answer agrees with the matchTime set there as long as
    // the score has not changed. Alter both together.
    SendEvent(IsLevel() && Communicator::match.extraTimeAllow ? "Yes" : "No");
}

void InGameState_Script::END_EXTRA_TIME_MATCH() {
    // The ends are turned whatever the score, before it is known whether a shoot-out follows.
    RotateStuffForChangeOrientationMatch();
    StartRoutine(PlayEndMatchSound());
    if (IsLevel()) {
        matchTime = MatchTime::PENALTIES;
        isInExtraTime = true;
    } else {
        matchTime = MatchTime::END_MATCH;
    }
}

void InGameState_Script::INIT_PENALTIESARRAY() {
    if (penaltiesArray) penaltiesArray->SetEnabled(true);
    ScorerManager::Instance().Fold(kScoreboardShootOutFoldScale);
    CameraManager::Instance().ChangeCamera(STYLE::PENALTY);
}

// The winner comes from the argument and not from IsVisitantTurnThrow, which in PRE_GOAL tells who
// conceded the last goal. Without both sides nothing happens.
void InGameState_Script::CELEBRATE_PENALTIES(bool isLocal) {
    Team* winners = isLocal ? local.Get() : visit.Get();
    Team* losers = isLocal ? visit.Get() : local.Get();
    if (!winners || !losers) return;
    if (Player_Script* first = winners->arrayPlayers.front()) {
        CheckLastTeamPlayerTouched(first->Object().tag);
    }
    Celebrate(*winners);
    Grieve(*losers, sphere->Position());
}

// Leaving

void InGameState_Script::END_GAME() { SendEvent("LoadMenu"); }

void InGameState_Script::LOAD_MENU() {
    // The competition records the result before the menus start loading.
    EventManagerInGame::InvokeFinalResult(/*wasSimulated=*/false);
    if (sceneLoader) sceneLoader->LoadSceneAsync();
}

void InGameState_Script::RESTART_GAME() { EventManagerInGame::InvokeMatchReady(); }

std::string_view InGameState_Script::GET_GAMEMODE() {
    constexpr std::string_view kNames[] = {"EXHIBITION", "CUP", "LEAGUE"};
    // typeGame is used directly as the index, so the names must keep the order of its enum, and a
    // new game type needs its name here. The views point at string literals and stay valid after
    // the return.
    return kNames[static_cast<int>(typeGame)];
}

void InGameState_Script::ExitToMenu() {
    if (sceneLoader) sceneLoader->LoadSceneAsync();
}

void InGameState_Script::GotoMainMenu() {
    if (sceneLoader) sceneLoader->LoadSceneAsync();
}

void InGameState_Script::OnMainMenuStartLoad() {
    if (fade) fade->Object().SetActive(true);
}

void InGameState_Script::RepeatMatch() {
    // The active scene is the stadium, which the match scene adds: the match is what repeats.
    Scenes::Load(kMatchSceneIndex);
}

}  // namespace game
