#include "match/in_game_state.h"

#include "engine/input/input.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/scene/tween.h"
#include "engine/ui/element.h"
#include "engine/ui/graphic.h"
#include "engine/ui/view.h"
#include "foundations/communicator.h"
#include "foundations/event_manager_in_game.h"
#include "foundations/loader_manager.h"
#include "match/arrow_selector.h"
#include "match/penalties_array.h"
#include "match/scorer_time_hud.h"
#include "players/player.h"
#include "presentation/camera_manager.h"
#include "presentation/camera_rigs.h"
#include "presentation/stadium.h"
#include "startup/achievement_manager.h"
#include "startup/analytics_manager.h"
#include "team/sphere.h"
#include "team/team.h"

namespace game {

namespace {

// Not quite nothing, so that the pause view's own fades still see time pass.
constexpr float kPausedTimeScale = 0.001f;
constexpr float kStickDeadZone = 0.1f;
constexpr size_t kTouchHistoryRoom = 5;
// The black curtain over the loading stays up this long, then lifts over a second.
constexpr int kCurtainMilliseconds = 1000;
constexpr float kCurtainLiftSeconds = 1.0f;
// A shoot-out practice skips the kick-off: the graph is told shortly after it starts.
constexpr int kForcePenaltiesMilliseconds = 1000;
constexpr float kTrainingAchievementSeconds = 300;

constexpr std::string_view kPauseViewCategory = "InGame";
constexpr std::string_view kPauseView = "Pause";

}  // namespace

bool InGameState_Script::IsFreeTraining() {
    return Communicator::match.typeSubCompetition == TypeSubCompetition::FREEGAME;
}

void InGameState_Script::ResetPhase() {
    isInIntro = true;
    isInKickOff = false;
    isInCornerStates = false;
    isInSaqueBandaStates = false;
    isInSaquePuertaStates = false;
    isInFault = false;
    isInFreeKick = false;
    isInPenalty = false;
    isInPass = false;
    isInShoot = false;
    isInAmonestacion = false;
    isInGoal = false;
    isInPause = false;
    IsVisitantTurnThrow = false;
    timeSincePlayingStateResumed = 0;
    candidateTosaque = nullptr;
    candidateToSaqueTarget = nullptr;
    PointOfPossibleFault = {};
    distanceOfFault = 0;
    TimeTouchBallInTackle = 0;
    TimeTouchPlayerTackle = 0;
    // What the ball and the aiming arrow keep between matches would show in this one too.
    Sphere::resultsPredict.clear();
    Sphere::isGoingDown = false;
    ArrowSelector::IsEnabled = false;
    ArrowSelector::NewDir = {};
    PenaltiesArray::IsInPenaltyArray = false;
}

// Life of the match scene

void InGameState_Script::OnCreate() {
    Communicator::tutorial.isTutorial = false;
    Communicator::match.exitNonFinishedGame = false;
    // The runtime has seeded the game's random numbers already: a match is the same for the same
    // seed, which the soak and the tests rely on.
    ResetPhase();
    isInExtraTime = false;
}

void InGameState_Script::OnEnable() {
    EventManagerInGame::OnLoadedStadium.Subscribe(this, [this] { StartTask(LoadedStadium()); });
    EventManagerInGame::OnLoadedBall.Subscribe(this, &InGameState_Script::OnLoadedBall);
    EventManagerInGame::OnAllLoadActionsFinish.Subscribe(this,
                                                         [this] { StartTask(OnAllLoadActions()); });
    EventManagerInGame::OnLoadedTeams.Subscribe(this, &InGameState_Script::SetUpTeams);
}

void InGameState_Script::OnDisable() {
    EventManagerInGame::OnLoadedStadium.Unsubscribe(this);
    EventManagerInGame::OnLoadedBall.Unsubscribe(this);
    EventManagerInGame::OnAllLoadActionsFinish.Unsubscribe(this);
    EventManagerInGame::OnLoadedTeams.Unsubscribe(this);
}

void InGameState_Script::OnDestroy() {
    // A match left from the pause menu must not leave the menus in slow motion.
    Time::SetScale(1);
}

void InGameState_Script::OnStart() {
    BaseGameManager::OnStart();
    // Whoever hears that the match is ready may already look at both graphs.
    for (StateMachine* machine : Object().GetAll<StateMachine>()) {
        if (machine->Name() == "FSM") {
            fsm = machine;
        } else {
            fsmPenaltiesArray = machine;
        }
    }
    // The sides are built, and the scoreboard and clock set up, within this call.
    LoaderManager::Instance().LoadGame(std::string(LoaderManager::kMatchStadium));

    canShootPenalty = true;
    PenaltiesArray::score_local = 0;
    PenaltiesArray::score_visit = 0;
    Input::SetDirectionDeadZone(kStickDeadZone);

    center = FindObject("Center_Field");
    positionsToSecondPart = FindObject("Positions");
    triggersToSecondPart = FindObject("Triggers");
    _lastTouched.reserve(kTouchHistoryRoom);
    IsVisitantTurnThrow = false;
    for (DestroyOnGame* marked : FindComponents<DestroyOnGame>()) Destroy(&marked->Object());

    // The clock has moved to the first half on match-ready; it starts it again at the kick-off.
    matchTime = MatchTime::NONE;
}

void InGameState_Script::SetUpTeams(Team* localT, Team* visitT) {
    local = localT;
    visit = visitT;
    teams = {local, visit};
    EventManagerInGame::InvokeMatchReady();
}

void InGameState_Script::OnLoadedBall(Sphere* ball) { sphere = ball; }

Routine InGameState_Script::LoadedStadium() {
    Time::SetScale(1);
    if (uiCanvas) uiCanvas->worldCamera = nullptr;
    if (fade) {
        fade->color = kBlack;
        fade->Object().SetActive(true);
    }
    co_await RealMilliseconds(kCurtainMilliseconds);
    LogInfo("LoadedStadium");
    const Handle<InGameState_Script> self = this;
    const auto lifted = [self] {
        if (!self) return;
        if (self->fade) self->fade->Object().SetActive(false);
        self->hasFadeAbleToHide = true;
        const CameraManager& cameras = CameraManager::Instance();
        if (self->uiCanvas && cameras.cameraIdle) {
            self->uiCanvas->worldCamera = cameras.cameraIdle->_camera;
        }
    };
    // Without a curtain to lift, the intro may go on at once.
    if (!fade) {
        lifted();
        co_return;
    }
    TweenProperty<float>(
        *fade, [image = fade] { return image->color.a; },
        [image = fade](float alpha) { image->color.a = alpha; }, 0.0f, kCurtainLiftSeconds)
        .SetEase(Ease::Linear)
        .OnComplete(lifted);
}

Routine InGameState_Script::OnAllLoadActions() {
    allWasLoaded = true;
    for (const Handle<Team>& side : teams) {
        if (!side) continue;
        allPlayers.insert(allPlayers.end(), side->arrayPlayers.begin(), side->arrayPlayers.end());
    }
    co_await NextFrame();
    if (!fsm) co_return;
    fsm->SetEnabled(true);
    if (Communicator::match.typeSubCompetition != TypeSubCompetition::PENALTIES) co_return;
    co_await RealMilliseconds(kForcePenaltiesMilliseconds);
    SendEvent("Force Penalties");
}

// Each frame

bool InGameState_Script::IsMatchLive() const {
    return IsState("Playing") || IsState("Wait Kick Off") || isInSaqueBandaStates ||
           isInAmonestacion || isInFault || isInCornerStates || isInPenalty || isInIntro ||
           isInFreeKick || isInSaquePuertaStates;
}

bool InGameState_Script::IsPauseRequested() const {
    if (isInGameMenus || isInPause || !allWasLoaded) return false;
    if (ui::View::IsShown(kPauseViewCategory, kPauseView)) return false;
    return Input::ActiveDevice().Command().WasPressed() ||
           Input::KeyState(Key::Escape).WasReleased();
}

void InGameState_Script::OnUpdate() {
    if (Input::WasSentToBackground() && IsState("Playing")) {
        AnalyticsManager::Instance().LeavingGameDuringMatch(NameOf(matchTime),
                                                            scorerTime ? scorerTime->minutes : 0);
    }
    if (IsMatchLive()) {
        if (IsFreeTraining()) {
            AchievementsInfo& record = AchievementManager::Instance().achivs;
            record.timeTraining += Time::Delta();
            if (record.timeTraining > kTrainingAchievementSeconds &&
                !record.alreadyTimeTrainingAchieved) {
                record.alreadyTimeTrainingAchieved = true;
                AchievementManager::Instance().UnlockTrain5Minutes();
            }
        }
        if (IsPauseRequested()) {
            Time::SetScale(kPausedTimeScale);
            ui::SendNavigationEvent("Pause");
            isInGameMenus = true;
            isInPause = true;
            return;
        }
    }
    if (IsState("Playing")) Get_Team_Owner();
}

void InGameState_Script::OnLateUpdate() {
    if (!isInGameMenus || !Window::IsOpen()) return;
    Window::SetCursor(cursorTexture);
    Window::ShowCursor(true);
}

// Pause

void InGameState_Script::OnPause() {
    // The shoot-out stands still too, or a menu button would take the kick.
    if (fsm) fsm->Pause();
    if (fsmPenaltiesArray) fsmPenaltiesArray->Pause();
}

void InGameState_Script::OnResume() {
    if (fsm) fsm->Resume();
    if (fsmPenaltiesArray) fsmPenaltiesArray->Resume();
}

Routine InGameState_Script::ResumeFromPause() {
    ui::SendNavigationEvent("Empty");
    isInGameMenus = false;
    isInPause = false;
    co_await NextFrame();
    Time::SetScale(1);
}

}  // namespace game
