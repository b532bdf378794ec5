/*
 * A pass is judged when the event with its aimed position arrives, not when the ball gets there.
 * The handler compares that position with the receiver's, updates the count and has the box give
 * feedback and reset the men and the ball after a delay. The receiver runs on his own update,
 * strolling between random points until he is told to wait for the pass. The drill and the box
 * find the men through the tutorial's shared list, so the order in which that list is filled
 * matters.
 */
#include "tutorial/passing_ball.h"

#include "engine/core/random.h"
#include "engine/input/touch_pad.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/graphic.h"
#include "foundations/event_manager_in_game.h"
#include "players/player_locomotion.h"
#include "team/sphere.h"
#include "team/team.h"
#include "tutorial/drill_support.h"
#include "tutorial/tutorial_manager.h"

namespace game {
namespace {

constexpr int kAfterButtonMilliseconds = 400;
constexpr int kControlCheckMilliseconds = 1000;
constexpr int kCountShownAfterMilliseconds = 1000;
constexpr int kBeforeNextStepMilliseconds = 3000;
constexpr int kFeedbackAfterMilliseconds = 500;
constexpr int kRespawnAfterFeedbackMilliseconds = 1500;

// A pass aimed this close to the receiver is a good one.
constexpr float kFarthestGoodAim = 20;
constexpr int kPassesToLearn = 3;

constexpr float kBallBackAhead = 2;

// The receiver strolls, and looks for a new point this close to the last.
constexpr float kStrollSpeed = 0.25f;
constexpr float kNearWaypoint = 2;

constexpr const char* kPasser = "Bram Vellacot";
constexpr const char* kReceiver = "Osvin Harlet";
constexpr int kPasserNumber = 10;
constexpr int kReceiverNumber = 4;

// Index 1 is the receiver because BuildDrill lists the pupil first. A shorter list, such as the
// one the moving drill leaves, gives null.
Player_Script* Receiver() {
    const auto& players = TutorialManager::playersTutorial;
    return players.size() > 1 ? players[1].Get() : nullptr;
}

}  // namespace

// The drill

void Passing_Ball::OnCreate() { tutorialManager = Object().GetInParents<TutorialManager>(); }

void Passing_Ball::OnEnable() {
    if (tutorialManager && tutorialManager->scoreTutorialText) {
        tutorialManager->scoreTutorialText->text = "0/3";
    }
    drill::SetShown(touchButtonControlAction1.Get(), true);
    drill::SetShown(touchButtonControlAction2.Get(), false);
    drill::SetShown(touchButtonControlRightBump.Get(), false);
    drill::ShowPopup("General PopUp", "LEARN TO PASSING BALL",
                     "Pass ball to other player without leaving limits",
                     [self = Handle<Passing_Ball>(this)] {
                         if (self) self->LoadStuff();
                     });
    EventManagerInGame::OnPassPositionResult.Subscribe(this, &Passing_Ball::OnPassPositionResult);
}

void Passing_Ball::OnDisable() {
    // This pairs with the subscription in OnEnable; without it a disabled drill would go on
    // judging passes.
    EventManagerInGame::OnPassPositionResult.Unsubscribe(this);
    drill::DestroyAllPlayers();
}

void Passing_Ball::OnUpdate() {
    if (!player) return;
    drill::FollowWithCamera(*player);
    CheckControlling();
}

void Passing_Ball::CheckControlling() { StartRoutine(CheckControllingLater()); }

Routine Passing_Ball::CheckControllingLater() {
    co_await RealMilliseconds(kControlCheckMilliseconds);
    // The man may have been destroyed during the wait, so he is tested again.
    if (player) drill::KeepControlling(*player);
}

void Passing_Ball::LoadStuff() { StartTask(BuildDrill()); }

Routine Passing_Ball::BuildDrill() {
    co_await RealMilliseconds(kAfterButtonMilliseconds);
    Team& humans = drill::TutorialSide(Object());
    Team& side = drill::BareSide(Object(), "Team");

    Player_Script& passer = drill::BuildMan(kPasser, *startPoint, false, kPasserNumber, &humans);
    player = &passer;
    // The passer is built for the human side and then has MyTeam switched to the bare one. The
    // receiver is left as BuildMan made him.
    passer.MyTeam = &side;
    passer.fsm->SetEnabled(true);
    passer.gameManager = tutorialManager.Get();

    // The static_cast is valid because the last argument asks BuildMan for a Player_Passing, so
    // the two must be changed together.
    auto& receiver = static_cast<Player_Passing&>(
        drill::BuildMan(kReceiver, *startPointPassed, false, kReceiverNumber, &humans,
                        PlayerManager::Class<Player_Passing>));
    receiver.fsm->SetEnabled(true);
    receiver.gameManager = tutorialManager.Get();
    // Without an area GetARandomWayPointInArea returns before it picks a point.
    receiver.areaPasser = safeAreaPassed;

    humans.OnTeamsLoaded(&humans, nullptr);
    drill::UseNormalCamera();

    co_await NextFrame();
    if (tutorialManager) drill::ShowInterfaceOverNormalCamera(*tutorialManager);
    TutorialManager::playersTutorial = {player, &receiver};
    // The ball is placed in front of the passer, so there is nothing to build if he went during
    // the frame's wait.
    if (!player) co_return;

    Sphere& newBall = drill::MakeBall(Object(), *player);
    ball = &newBall;
    humans.sphere = &newBall;

    // An action set left by an earlier step is kept.
    if (!TutorialManager::playerActions) TutorialManager::playerActions = drill::MakePupilActions();
    player->SendEvent("Controlling");
}

// The limit itself is a miss: an aim 19.9 from the receiver counts, one of exactly 20 does not. A
// miss leaves the count as it was and resets the drill in red.
void Passing_Ball::OnPassPositionResult(Vec3 pos) {
    Player_Script* receiver = Receiver();
    auto* box = Object().GetInChildren<SafeArea_Tutorial>();
    if (!receiver || !ball) return;
    if (Distance(receiver->Position(), pos) >= kFarthestGoodAim) {
        if (box) box->DelayRespawnBall(*ball->sphereCollider, false);
        if (tutorialManager && tutorialManager->scoreTutorialText) {
            tutorialManager->scoreTutorialText->text = fmt::format("{}/3", passesDoneCorrectly);
        }
        return;
    }
    receiver->SendEvent("Waiting For Pass");
    receiver->checkPoint = pos;
    // Testing for equality starts the ending once. A fourth good pass during the wait before the
    // next step makes the count 4 and does not start it again.
    if (++passesDoneCorrectly == kPassesToLearn) WaitAndFinsish();
    if (box) box->DelayRespawnBall(*ball->sphereCollider, true);
    StartTask(ShowCountLater());
}

// The count is read after the wait, so two good passes within a second both show the newer number.
Routine Passing_Ball::ShowCountLater() {
    co_await RealMilliseconds(kCountShownAfterMilliseconds);
    if (tutorialManager) drill::ShowCount(*tutorialManager, passesDoneCorrectly);
}

void Passing_Ball::WaitAndFinsish() {
    StartTask(drill::CelebrateAndMoveOn(tutorialManager, Object().Get<AudioSource>(),
                                        kBeforeNextStepMilliseconds));
}

// The box

void SafeArea_Tutorial::DelayRespawnBall(Collider& other, bool success) {
    StartTask(Respawn(&other, success));
}

// The collider is held by Handle across both waits, 500 and then 1500 milliseconds, so a ball
// destroyed meanwhile reads as empty and nothing is moved.
Routine SafeArea_Tutorial::Respawn(Handle<Collider> other, bool success) {
    co_await RealMilliseconds(kFeedbackAfterMilliseconds);
    if (auto* manager = FindComponent<TutorialManager>()) {
        manager->ShowFeedBack(success ? drill::kHalfGreen : drill::kHalfRed, success);
    }
    co_await RealMilliseconds(kRespawnAfterFeedbackMilliseconds);
    // The Sphere is looked up on the collider's own object; a collider without one gets the
    // feedback but no reset.
    const Handle<Sphere> ball = other ? other->Object().Get<Sphere>() : nullptr;
    if (!ball) co_return;
    if (Player_Script* receiver = Receiver()) receiver->SendEvent("Go Tutorial");

    const Handle<Player_Script> passer = TutorialManager::Pupil();
    const auto* drill = Object().GetInParents<Passing_Ball>();
    if (!passer || !drill || !drill->startPoint) co_return;
    passer->SetPosition(drill->startPoint->Position());
    // The passer gets a frame to settle in his place before the ball is put down relative to him.
    // Either may vanish in that frame, so both are tested again.
    co_await NextFrame();
    // With the passer at (0,0,0) facing +z, the ball goes to (0,0,2).
    if (passer && ball) ball->SetPosition(passer->Position() + passer->Forward() * kBallBackAhead);
}

// The receiver

void Player_Passing::OnStart() {
    Player_Script::OnStart();
    GetARandomWayPointInArea();
}

void Player_Passing::OnUpdate() {
    Player_Script::OnUpdate();
    // While he waits for the pass he must not be sent on to his waypoint, or he would walk away
    // from the ball.
    if (IsState("Waiting_For_Pass") || !locomotion) return;
    locomotion->GoTo(waypoint, kStrollSpeed);
    if (Distance(Position(), waypoint) < kNearWaypoint) GetARandomWayPointInArea();
}

void Player_Passing::GetARandomWayPointInArea() {
    // The event goes out before the area is checked, so he gets it even with no patch to wander
    // in.
    SendEvent("Go Tutorial");
    if (!areaPasser) return;
    const Bounds area = areaPasser->WorldBounds();
    const Vec3 centre = area.Center();
    const Vec3 half = area.Extents();
    // Extents are half sizes: with the centre at x = 10 and half.x = 4, the point falls between 6
    // and 14.
    const float across = GameRandom().Range(-half.x, half.x);
    const float along = GameRandom().Range(-half.z, half.z);
    waypoint = {centre.x + across, centre.y + Position().y, centre.z + along};
}

}  // namespace game
