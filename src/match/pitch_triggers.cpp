/*
 * Watches the ball at the goal mouth, goal line and touch lines and reports to the match
 * controller, makes the crowd groan at near misses and ties the net to the ball. The three line
 * triggers look up the controller once, and learn of the ball through OnLoadedBall while they are
 * enabled. When the ball comes in they check the match state, take the ball from its owner, write
 * down what the restart needs and only then send the event. That order matters, because the states
 * that follow read what was written.
 */
#include "match/pitch_triggers.h"

#include "engine/audio/audio.h"
#include "engine/physics/cloth.h"
#include "engine/physics/collider.h"
#include "foundations/communicator.h"
#include "foundations/event_manager_in_game.h"
#include "foundations/my_random.h"
#include "match/in_game_state.h"
#include "match/penalties_array.h"
#include "presentation/goal_net.h"
#include "team/goal_keeper.h"
#include "team/sphere.h"
#include "team/team.h"

namespace game {

namespace {

constexpr std::string_view kBallTag = "Ball";
// A ball that bounces about in the net counts once.
constexpr float kGoalRearmSeconds = 2.0f;
constexpr float kNetSwaySeconds = 5.0f;
constexpr float kNearMissCoolDownSeconds = 3.0f;

bool IsBall(const Collider& collider) { return collider.Object().tag == kBallTag; }

void MakeBallLoose() { EventManagerInGame::InvokeChangeOwner(nullptr, 0); }

// The ball the match announced; before the announcement, the one that came in.
const Sphere* TheBall(const Handle<Sphere>& announced, const Collider& entering) {
    return announced ? announced.Get() : entering.Object().Get<Sphere>();
}

// If the object that came in has no Sphere either, its own position serves, so there is always an
// answer.
Vec3 WhereTheBallIs(const Handle<Sphere>& announced, const Collider& entering) {
    const Sphere* ball = TheBall(announced, entering);
    return ball ? ball->Position() : entering.Object().Position();
}

}  // namespace

// The goal mouth

void Goal_Script::OnCreate() {
    ingame = FindComponent<InGameState_Script>();
    if (net && net->colliderWhenGoal) net->colliderWhenGoal->SetActive(false);
}

// Paired with OnDisable, so that a disabled goal is not called when a ball is announced.
void Goal_Script::OnEnable() {
    EventManagerInGame::OnLoadedBall.Subscribe(this, &Goal_Script::OnBallLoaded);
}

void Goal_Script::OnDisable() { EventManagerInGame::OnLoadedBall.Unsubscribe(this); }

void Goal_Script::OnBallLoaded(Sphere* ball) { sphere = ball; }

void Goal_Script::OnTriggerEnter(Collider& other) {
    // Without a match controller, as in the tutorial, the ball always counts.
    const std::string_view state = ingame ? ingame->GetState() : "Playing";
    // The latch stays up for 2 seconds after an entry, and whatever comes in meanwhile is dropped.
    if (!IsBall(other) || _bEnteredFirstTime) return;
    // The second state lets the kicks of a shoot-out count as well as goals in open play.
    if (state != "Playing" && state != "Go To Penalties") return;
    // The latch and its timed release come before the keeper check, so a ball carried in by the
    // keeper also closes the goal for 2 seconds.
    _bEnteredFirstTime = true;
    StartRoutine(CatchBallInNet());

    // A keeper who carries the ball over his own line has not let in a goal.
    const Sphere* ball = TheBall(sphere, other);
    if (goalKeeper && ball && ball->ballIsInHandsPlayer() == goalKeeper.Get()) return;
    MakeBallLoose();

    // This has to be set before AwardGoal sends "Goal", since PRE_GOAL reads it to tell scorers
    // from conceders. If the local keeper is beaten it becomes false, and the local side kicks
    // off.
    if (ingame && goalKeeper && !ingame->IsState("Goal")) {
        // The side that concedes kicks off.
        InGameState_Script::IsVisitantTurnThrow = !goalKeeper->MyTeam->isLocal;
        if (audioSourceGoal) audioSourceGoal->Play();
    }
    if (net) {
        // The net starts to move and its catching collider comes on only now that the ball is
        // inside. CatchBallInNet undoes all three settings.
        net->SetIsSimulating(true);
        if (net->colliderWhenGoal) net->colliderWhenGoal->SetActive(true);
        net->reverseNormals = false;
    }
    AwardGoal();
}

// A goal is reported in one of three ways. In a shoot-out it only marks the kick as scored and
// moves the shoot-out on, without a "Goal" event. Without a controller it is announced with no
// team. In a match the controller gets "Goal", and the scoring side is announced unless it is free
// training.
void Goal_Script::AwardGoal() {
    if (PenaltiesArray::IsInPenaltyArray) {
        // Marked before the event goes out, so that whoever handles "Transition" already finds the
        // result.
        PenaltiesArray::penaltyScored = true;
        if (ingame && ingame->penaltiesArray) ingame->penaltiesArray->SendEvent("Transition");
        return;
    }
    if (!ingame) {
        EventManagerInGame::InvokeOnGoal(nullptr);
        return;
    }
    ingame->SendEvent("Goal");
    if (!InGameState_Script::IsFreeTraining() && goalKeeper) {
        // The keeper belongs to the side that conceded, so the goal goes to his rivals.
        EventManagerInGame::InvokeOnGoal(goalKeeper->MyTeam->rivalTeam);
    }
}

// Puts the net back to rest and opens the goal again after 2 seconds. The latch is lowered even if
// the net is missing, otherwise this goal would never count again.
Routine Goal_Script::CatchBallInNet() {
    co_await Seconds(kGoalRearmSeconds);
    if (net) {
        if (net->colliderWhenGoal) net->colliderWhenGoal->SetActive(false);
        net->SetIsSimulating(false);
        net->reverseNormals = true;
    }
    _bEnteredFirstTime = false;
}

// The goal line

void Corner_Script::OnStart() { inGame = FindComponent<InGameState_Script>(); }

void Corner_Script::OnEnable() {
    EventManagerInGame::OnLoadedBall.Subscribe(this, &Corner_Script::OnBallLoaded);
}

void Corner_Script::OnDisable() { EventManagerInGame::OnLoadedBall.Unsubscribe(this); }

void Corner_Script::OnBallLoaded(Sphere* ball) { sphere = ball; }

void Corner_Script::OnTriggerEnter(Collider& other) {
    const bool isTutorial = Communicator::tutorial.isTutorial;
    // The tutorial skips the checks on state and ball. Without a controller it gets no further
    // than making the ball loose.
    if (!isTutorial) {
        if (!inGame || inGame->IsState("Goal") || !IsBall(other)) return;
        if (!inGame->IsState("Playing")) return;
    }
    MakeBallLoose();
    if (!inGame) return;

    // From here on the restart is written into the controller, and "Corner" is sent last, so the
    // event finds the goal, keeper and spots of this end.
    inGame->areaCorner = area;
    inGame->goalKeeper = goalKeeper;
    inGame->cornerTrigger = &Object();
    const Vec3 ball = WhereTheBallIs(sphere, other);
    inGame->postionBanda = ball;

    // The restart is taken on the side of the goal where the ball went out.
    const bool isNearerUp =
        upPosition && downPosition &&
        Distance(ball, downPosition->Position()) > Distance(ball, upPosition->Position());
    // With the spots at x = 34 and x = -34, a ball at x = 20 is 14 from the upper and 54 from the
    // lower, so the upper is taken. At equal distances, or with either spot missing, the lower one
    // is. The goal kick uses the same side.
    inGame->cornerSource = isNearerUp ? upPosition : downPosition;
    inGame->saque_porteria = isNearerUp ? punto_saque_puerta_up : punto_saque_puerta_down;

    if (net) {
        net->SetIsSimulating(true);
        net->reverseNormals = true;
        StartRoutine(LetNetSway());
    }
    inGame->SendEvent("Corner");
}

// Stops the net 5 seconds after the ball went out, checking first that it still exists.
Routine Corner_Script::LetNetSway() {
    co_await Seconds(kNetSwaySeconds);
    if (net) net->SetIsSimulating(false);
}

// The touch lines

void Banda_Script::OnStart() { inGame = FindComponent<InGameState_Script>(); }

void Banda_Script::OnEnable() {
    EventManagerInGame::OnLoadedBall.Subscribe(this, &Banda_Script::OnLoadBall);
}

void Banda_Script::OnDisable() { EventManagerInGame::OnLoadedBall.Unsubscribe(this); }

void Banda_Script::OnLoadBall(Sphere* ball) { sphere = ball; }

void Banda_Script::OnTriggerEnter(Collider& other) {
    // There is no exception for the tutorial here: without a controller in "Playing" a touch line
    // does nothing.
    if (!inGame || !inGame->IsState("Playing") || !IsBall(other)) return;
    MakeBallLoose();
    inGame->postionBanda = WhereTheBallIs(sphere, other);
    inGame->SendEvent("Saque Banda");
}

// Near misses

void AlmostGoal::OnStart() { audioSource = Object().GetInParents<AudioSource>(); }

void AlmostGoal::OnTriggerEnter(Collider& other) {
    if (InGameState_Script::IsFreeTraining() || Communicator::tutorial.isTutorial || !IsBall(other))
        return;
    // An empty list is turned away here because the draw below needs at least one clip.
    if (!IsSoundAvailable || ocasionClips.empty()) return;
    // The upper bound is left out, so three clips give an index from 0 to 2.
    const AudioClip* groan =
        ocasionClips[MyRandom::Range(0, static_cast<int>(ocasionClips.size()))];
    if (audioSource && groan) audioSource->Play(*groan);
    StartRoutine(CoolDown());
}

// Keeps the groans 3 seconds apart, so a ball bouncing around the post sets off one.
Routine AlmostGoal::CoolDown() {
    IsSoundAvailable = false;
    co_await Seconds(kNearMissCoolDownSeconds);
    IsSoundAvailable = true;
}

// The net

void GoalMark::OnStart() {
    SceneObject* ball = FindObjectWithTag(kBallTag);
    if (!ball) return;
    // The cloth may be on this object or below it. Without a ball or a cloth nothing is changed.
    Cloth* cloth = Object().GetInChildren<Cloth>();
    if (!cloth) return;
    cloth->sphere = ball->Get<SphereCollider>();
    // Switched off and on again, it takes the new sphere.
    cloth->SetEnabled(false);
    cloth->SetEnabled(true);
}

}  // namespace game
