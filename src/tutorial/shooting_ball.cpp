/*
 * A kick arms a timer, and either a goal or the timer running out leads to the same reset routine.
 * That routine counts a goal, shows the verdict, puts the men and the ball back and reshapes the
 * corridor from the number of goals. Two flags, canBePlayerFail and alreadyScoredGoal, decide
 * whether the timer runs, and they are shared by the event handlers, the update and the reset. The
 * corridor has a shorter reset of its own for when its limit is broken, which touches neither the
 * count nor the corridor's shape.
 */
#include "tutorial/shooting_ball.h"

#include "engine/core/random.h"
#include "engine/input/touch_pad.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/graphic.h"
#include "foundations/event_manager_in_game.h"
#include "match/pitch_triggers.h"
#include "players/player.h"
#include "team/goal_keeper.h"
#include "team/sphere.h"
#include "team/team.h"
#include "tutorial/drill_support.h"
#include "tutorial/tutorial_manager.h"

namespace game {
namespace {

constexpr int kAfterButtonMilliseconds = 400;
constexpr int kControlCheckMilliseconds = 1000;
constexpr int kFeedbackAfterMilliseconds = 100;
constexpr int kResetAfterFeedbackMilliseconds = 1000;
constexpr int kSettleMilliseconds = 100;
constexpr int kBeforeNextStepMilliseconds = 1000;
constexpr int kCorridorFeedbackAfterMilliseconds = 500;
constexpr int kCorridorRespawnMilliseconds = 1500;

// How long after the kick a shot may take to go in.
constexpr float kShotSeconds = 3;
constexpr int kGoalsToLearn = 3;

// The corridor is this wide and this long at the start, and grows longer and turns with each goal.
constexpr float kCorridorWidthScale = 0.5f;
constexpr float kCorridorLengthScale = 0.3f;
constexpr float kCorridorLengthPerGoal = 0.05f;
constexpr float kCorridorTurnPerGoal = 5;

// At each reset the ball lies a little ahead of the shooter.
constexpr float kBallResetAhead = 3;
constexpr float kBallResetHeight = 0.1f;
constexpr float kBallBackAhead = 2;

constexpr const char* kShooter = "Emil Stavrakov";
constexpr const char* kKeeper = "Jorik Wendahl";
constexpr int kShooterNumber = 10;
constexpr int kKeeperNumber = 1;

}  // namespace

// The length uses one more than the goals scored: 0 goals give 0.3 + 0.05 * 1 = 0.35, and 2 goals
// give 0.45. Width and height stay the same.
Vec3 Shooting_Ball::CorridorScale(int goals) {
    return {kCorridorWidthScale, kCorridorWidthScale,
            kCorridorLengthScale + kCorridorLengthPerGoal * static_cast<float>(goals + 1)};
}

// The goals set the size of the turn and the random number its side. With 2 goals, 0.7 gives -10
// degrees and 0.3 gives 10; with none there is no turn.
float Shooting_Ball::CorridorTurn(int goals, float random) {
    const float degrees = static_cast<float>(goals) * kCorridorTurnPerGoal;
    return random - 0.5f > 0 ? -degrees : degrees;
}

// The drill

void Shooting_Ball::OnCreate() { tutorialManager = Object().GetInParents<TutorialManager>(); }

void Shooting_Ball::OnEnable() {
    drill::SetShown(touchButtonControlAction1.Get(), false);
    drill::SetShown(touchButtonControlRightBumper.Get(), false);
    drill::SetShown(touchButtonControlAction2.Get(), true);
    // True means that no shot is being timed, so OnUpdate leaves the timer alone until OnShoot
    // clears it.
    canBePlayerFail = true;
    // The corridor's pose is saved before any reset turns it. ResetCorridor starts from this pose,
    // otherwise the turns would add up from one attempt to the next.
    if (safeArea) {
        originalSaefAreaPos = safeArea->Object().Position();
        originalSaefAreaRot = safeArea->Object().Rotation();
    }
    numberOfGoalsScored = 0;
    EventManagerInGame::OnGoalScored.Subscribe(this, &Shooting_Ball::OnGoalScored);
    drill::ShowPopup("General PopUp", "LEARN TO SCORE GOALS",
                     "Shoot the ball into the opponent's goal to score.",
                     [self = Handle<Shooting_Ball>(this)] {
                         if (self) self->LoadStuff();
                     });
    EventManagerInGame::OnShoot.Subscribe(this, &Shooting_Ball::OnShoot);
}

void Shooting_Ball::OnDisable() {
    EventManagerInGame::OnShoot.Unsubscribe(this);
    EventManagerInGame::OnGoalScored.Unsubscribe(this);
    // All three buttons are shown again, including the two that OnEnable hid.
    for (const Handle<TouchButtonControl>& button :
         {touchButtonControlAction1, touchButtonControlAction2, touchButtonControlRightBumper}) {
        drill::SetShown(button.Get(), true);
    }
}

void Shooting_Ball::OnUpdate() {
    if (!player) return;
    drill::FollowWithCamera(*player);
    CheckControlling();
    // The timer runs between a kick and its outcome: a goal stops it through the first flag, a
    // timeout through the second.
    if (alreadyScoredGoal || canBePlayerFail) return;
    timeToWaitForPossibleFail -= Time::Delta();
    if (timeToWaitForPossibleFail < 0) {
        // The flag is set before the reset starts, so the next frame does not report the same miss
        // again.
        canBePlayerFail = true;
        timeToWaitForPossibleFail = kShotSeconds;
        RespawnMiniGame(false, 0);
    }
}

void Shooting_Ball::CheckControlling() { StartRoutine(CheckControllingLater()); }

Routine Shooting_Ball::CheckControllingLater() {
    co_await RealMilliseconds(kControlCheckMilliseconds);
    if (player) drill::KeepControlling(*player);
}

void Shooting_Ball::LoadStuff() { StartTask(BuildDrill()); }

Routine Shooting_Ball::BuildDrill() {
    co_await RealMilliseconds(kAfterButtonMilliseconds);
    if (tutorialManager && tutorialManager->scoreTutorialText) {
        tutorialManager->scoreTutorialText->text = "0/3";
    }
    // Unlike the passer of the passing drill, the shooter keeps the human side he is built with.
    Team& humans = drill::TutorialSide(Object());

    Player_Script& shooter = drill::BuildMan(kShooter, *startPoint, true, kShooterNumber, &humans);
    player = &shooter;
    shooter.fsm->SetEnabled(true);
    shooter.gameManager = tutorialManager.Get();

    // The record is a keeper's; with any other the drill goes no further.
    Player_Script& built = drill::BuildKeeper(kKeeper, *startPointGK, kKeeperNumber, &humans);
    auto& keeper = dynamic_cast<GoalKeeper_Script&>(built);
    goalKeeper = &keeper;
    keeper.fsm->SetEnabled(true);
    keeper.gameManager = tutorialManager.Get();

    // He is there for the code that expects a keeper, and stays out of sight: the goal is empty.
    humans.myGoalKeeper = &keeper;
    keeper.Object().SetActive(false);
    keeper.goal = goalScript;
    if (areaScript) areaScript->goalkeeper = &keeper;
    if (goalScript) goalScript->goalKeeper = &keeper;
    keeper.forceHeadLabel = true;
    TutorialManager::gkOriginalPos = keeper.Position();

    humans.OnTeamsLoaded(&humans, nullptr);
    // The side looks only among its active men, and the keeper is hidden.
    humans.myGoalKeeper = &keeper;
    drill::UseNormalCamera();

    co_await NextFrame();
    if (tutorialManager) drill::ShowInterfaceOverNormalCamera(*tutorialManager);
    // The pupil comes first in the list, as in the other drills. Both handles may have emptied
    // during the frame's wait, hence the tests on each below.
    TutorialManager::playersTutorial = {player, goalKeeper};
    if (!player) co_return;

    Sphere& newBall = drill::MakeBall(Object(), *player);
    ball = &newBall;
    humans.sphere = &newBall;
    player->SendEvent("Controlling");
    if (goalKeeper) goalKeeper->sphere = &newBall;

    TutorialManager::playerActions = drill::MakePupilActions();
}

// A new kick restarts the full three seconds and clears the flag of the last goal, which would
// otherwise keep the timer stopped.
void Shooting_Ball::OnShoot(Player_Script* /*shooter*/, Vec3 /*velocity*/) {
    canBePlayerFail = false;
    timeToWaitForPossibleFail = kShotSeconds;
    alreadyScoredGoal = false;
}

void Shooting_Ball::OnGoalScored(Team* /*team*/) {
    // This is set before the reset so that the timer cannot call the same shot a miss while the
    // goal is being celebrated.
    alreadyScoredGoal = true;
    RespawnMiniGame(true, 0);
}

void Shooting_Ball::RespawnMiniGame(bool success, int delay) { StartTask(Respawn(success, delay)); }

// With no delay the verdict shows after 100 milliseconds and the men and the ball go back 1000
// later. The handles are tested after the waits, since the objects behind them may have gone.
Routine Shooting_Ball::Respawn(bool success, int delay) {
    // The ball is taken out of any player's hands first, so that nobody holds it when it is put
    // back.
    if (ball) ball->SetBallIsInHandsPlayer(nullptr);
    // Every wait lasts a frame at least, and a goal must count at once.
    if (delay > 0) co_await RealMilliseconds(delay);
    if (success) {
        // After OnGoalScored this does not start the timer, because alreadyScoredGoal still holds
        // it until the next kick.
        canBePlayerFail = false;
        // The count goes up before it is shown and before the corridor is reshaped, so both use
        // the new number. Equality starts the ending at the third goal and not again at a later
        // one.
        if (++numberOfGoalsScored == kGoalsToLearn) WaitAndFinsish();
    }
    // A miss shows the count too, unchanged.
    if (tutorialManager) drill::ShowCount(*tutorialManager, numberOfGoalsScored);
    co_await RealMilliseconds(kFeedbackAfterMilliseconds);
    if (tutorialManager) {
        tutorialManager->ShowFeedBack(success ? drill::kFullGreen : drill::kFullRed, success);
    }
    co_await RealMilliseconds(kResetAfterFeedbackMilliseconds);

    ResetCorridor();
    // The shooter goes back before the ball, whose place is worked out from his position and
    // facing.
    if (player && startPoint) {
        player->SetPosition(startPoint->Position());
        player->Object().SetRotation(startPoint->Rotation());
    }
    if (goalKeeper && startPointGK) {
        goalKeeper->SetPosition(startPointGK->Position());
        goalKeeper->Object().SetRotation(startPointGK->Rotation());
        goalKeeper->SendEvent("FORCE_REST");
    }
    if (ball && player) {
        // The ball is stopped before it is moved, or it would carry the speed of the shot to its
        // new place. For a shooter at (0,0,0) facing +z it ends at (0,0.1,3).
        ball->rb->Stop();
        ball->Object().SetParent(&Object());
        ball->SetPosition(player->Position() + player->Forward() * kBallResetAhead +
                          kUp * kBallResetHeight);
    }
    co_await RealMilliseconds(kSettleMilliseconds);
    if (delay > 0) co_await RealMilliseconds(delay);
}

// A miss comes through here as well: the length and the size of the turn stay as they were, but
// the side is drawn afresh. After one goal the length scale is 0.4 and the turn 5 degrees either
// way.
void Shooting_Ball::ResetCorridor() {
    if (!safeArea) return;
    SceneObject& corridor = safeArea->Object();
    corridor.SetPosition(originalSaefAreaPos);
    corridor.SetRotation(originalSaefAreaRot);
    corridor.SetLocalScale(CorridorScale(numberOfGoalsScored));
    const float turn = CorridorTurn(numberOfGoalsScored, GameRandom().Value());
    // With the turn on the left of the product, the corridor turns about the world's up axis,
    // whatever its own tilt.
    corridor.SetRotation(AngleAxis(turn, kUp) * corridor.Rotation());
}

void Shooting_Ball::WaitAndFinsish() {
    StartTask(drill::CelebrateAndMoveOn(tutorialManager, Object().Get<AudioSource>(),
                                        kBeforeNextStepMilliseconds));
}

// The corridor

void SafeAreaShooting_Tutorial::DelayRespawnBall(Collider& /*other*/, bool success) {
    // The collider is not passed on; the routine works with the sphere held by the limit itself.
    StartTask(Respawn(success));
}

Routine SafeAreaShooting_Tutorial::Respawn(bool success) {
    co_await RealMilliseconds(kCorridorFeedbackAfterMilliseconds);
    if (auto* manager = FindComponent<TutorialManager>()) {
        manager->ShowFeedBack(success ? drill::kHalfGreen : drill::kHalfRed, success);
    }
    co_await RealMilliseconds(kCorridorRespawnMilliseconds);
    // The shooter is looked up after the waits, so no bare pointer to him is kept across them.
    Player_Script* shooter = TutorialManager::Pupil();
    const auto* drill = Object().GetInParents<Shooting_Ball>();
    if (!sphere || !shooter || !drill || !drill->startPoint) co_return;
    shooter->SetPosition(drill->startPoint->Position());
    // His rotation is not reset here, so the ball lies two units ahead in whatever direction he is
    // facing.
    sphere->SetPosition(shooter->Position() + shooter->Forward() * kBallBackAhead);
    // Without this the ball would roll on from its new place with the speed it had when it was
    // moved.
    sphere->rb->velocity = kZero;
}

}  // namespace game
