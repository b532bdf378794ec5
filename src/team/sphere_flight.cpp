// Where the ball is going: its own simple forecast, the markers that show it, and the shot alarm.
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/effects.h"
#include "engine/scene/tween.h"
#include "foundations/communicator.h"
#include "foundations/globals.h"
#include "match/in_game_state.h"
#include "match/penalties_array.h"
#include "match/pitch_triggers.h"
#include "players/player_locomotion.h"
#include "team/goal_keeper.h"
#include "team/sphere.h"

namespace game {
namespace {

constexpr float kPredictionStep =
    Globals::PERIOD_TO_CALCULATE_PREDICT_BALL / Physics::kVelocityIterations;
constexpr float kHorizon = 2.0f;
constexpr float kBounceHeight = 0.22f;
// Turns the fall into a rise and takes a quarter off the speed: (10, -4, 0) leaves the ground as
// (7.5, 3, 0).
constexpr Vec3 kBounceDamping{0.75f, -0.75f, 0.75f};
constexpr float kSlowBall = 0.5f;
constexpr float kSharpTurn = 135.0f;
constexpr float kDribbleLead = 0.5f;  // seconds of the owner's run

constexpr float kMarkerSlack = 1.0f;
constexpr float kMarkerHeight = 0.1f;
constexpr float kMarkerPulseScale = 3.0f;
constexpr float kMarkerPulseSeconds = 3.0f;
constexpr float kHighBall = 1.0f;
constexpr float kTrailFadeRate = 10.0f;

constexpr float kShotTimeScale = 0.2f;
constexpr float kShotRecoverySeconds = 1.0f;

// The trigger is either a near-miss zone that points to its goal, or the goal itself. A missing
// link on the way gives null.
GoalKeeper_Script* KeeperOf(const SceneObject& trigger) {
    const AlmostGoal* nearMiss = trigger.Get<AlmostGoal>();
    const Goal_Script* goal = nearMiss ? nearMiss->goal.Get() : trigger.Get<Goal_Script>();
    return goal ? goal->goalKeeper.Get() : nullptr;
}

}  // namespace

Vec3 Sphere::BallisticVel(Vec3 target, float angle, Vec3 sphere, float drag,
                          float limitedMaxSpeed) {
    const Vec3 offset = target - sphere;
    const float distance = Length(Flat(offset));
    const float elevation = angle * kDegToRad;
    // Range on level ground is speed squared times sin(2 * elevation) over gravity, solved below
    // for speed. A height difference is turned into extra or lesser distance first. With gravity
    // at 9.81, a level target 20 away at 45 degrees needs about 14. A target lower than the start
    // by more than distance * tan(elevation) makes reach negative, and its root is not a number.
    const float reach = distance + offset.y / std::tan(elevation);
    const float speed = std::sqrt(reach * Length(Physics::kGravity) / std::sin(2 * elevation));
    // The order of arguments to std::min matters: with the computed speed first, a value that is
    // not a number comes through, and Launch can detect it. A capped lob keeps its angle and falls
    // short.
    return Normalized(WithY(offset, distance * std::tan(elevation))) *
           std::min(speed + speed * drag, limitedMaxSpeed);
}

// Appends, so KeepPathUp clears the old path first. The loop runs at least once, which guarantees
// a lastPredictedNode. The starting point is not stored; the first node lies one step ahead.
void Sphere::Predict(const RigidBody& rigidbody, Vec3 position, Vec3 velocity,
                     float timeTocalculate) {
    firstBouncePosition.reset();
    PREDICT_NODE node{position, 0, velocity};
    do {
        node = StepAhead(node, rigidbody.drag);
        resultsPredict.push_back(node);
    } while (node.time < timeTocalculate);
    lastPredictedNode = node;
}

// Notes a bounce on the way.
Sphere::PREDICT_NODE Sphere::StepAhead(const PREDICT_NODE& from, float drag) {
    // Gravity and drag change the velocity first, and the new velocity then moves the ball.
    const Vec3 velocity =
        (from.velocity + Physics::kGravity * kPredictionStep) * (1 - kPredictionStep * drag);
    PREDICT_NODE node{from.pos + velocity * kPredictionStep, from.time + kPredictionStep, velocity};
    if (node.pos.y < kBounceHeight) {
        // Noted before the correction, so it keeps the incoming velocity and a height just under
        // kBounceHeight. A later bounce overwrites it.
        firstBouncePosition = node;
        node.pos.y = kBounceHeight;
        node.velocity *= kBounceDamping;
    }
    return node;
}

float Sphere::GetTimeToWhenBallBounce() const {
    // Node times count from the full prediction, so the time the path has slid is taken off. A
    // bounce noted at 1.2 after a slide of 0.5 is 0.7 away.
    return firstBouncePosition ? firstBouncePosition->time - offsetTimePredict : -1;
}

void Sphere::NoticeSharpTurn() {
    // Compares level directions with those of the step before. A rebound straight back calls for a
    // new forecast, while a right-angled turn does not.
    if (Angle(Flat(Normalized(rb->velocity)), Flat(lastDirection)) > kSharpTurn) {
        fullPredictionisCalculated = false;
    }
}

// Picks the cheapest path that fits: the owner's run, a single point for a slow ball, the old path
// slid on, or a full prediction. With an owner running at 6, the path ends 3 ahead of the ball.
void Sphere::KeepPathUp() {
    if (const Player_Script* owner = Owner()) {
        const Vec3 run = owner->locomotion->currentVelocity;
        SetShortPath({{Position(), 0, run}, {Position() + run * kDribbleLead, 1, run}});
    } else if (Length(rb->velocity) <= kSlowBall) {
        SetShortPath({{Position(), 0, rb->velocity}});
    } else if (fullPredictionisCalculated && !resultsPredict.empty()) {
        SlidePath();
    } else {
        resultsPredict.clear();
        Predict(*rb, Position(), rb->velocity, kHorizon);
        fullPredictionisCalculated = true;
        offsetTimePredict = 0;
    }
}

void Sphere::SetShortPath(std::initializer_list<PREDICT_NODE> nodes) {
    resultsPredict = nodes;
    firstBouncePosition = lastPredictedNode = resultsPredict.back();
    // The flag is set for a short path too. Code that sends the ball off has to clear it, as
    // Launch does, or KeepPathUp slides these one or two nodes on.
    fullPredictionisCalculated = true;
}

// Once a period the oldest node goes and a new one is added, so the path keeps its length. It
// grows from its own last node and not from the real ball, so a deflection must clear the flag.
void Sphere::SlidePath() {
    timeTocalculatePredictStep += Time::Delta();
    if (timeTocalculatePredictStep <= Globals::PERIOD_TO_CALCULATE_PREDICT_BALL) return;
    timeTocalculatePredictStep = 0;
    offsetTimePredict += Globals::PERIOD_TO_CALCULATE_PREDICT_BALL;
    lastPredictedNode = StepAhead(*lastPredictedNode, rb->drag);
    resultsPredict.erase(resultsPredict.begin());
    resultsPredict.push_back(*lastPredictedNode);
}

void Sphere::MoveBounceMarker() {
    SceneObject* marker = inGame->predictBallSelector;
    if (!marker || !firstBouncePosition) return;
    // Small shifts are ignored, as each move restarts the pulse.
    if (Distance(marker->Position(), firstBouncePosition->pos) <= kMarkerSlack) return;
    marker->SetPosition(WithY(firstBouncePosition->pos, kMarkerHeight));
    marker->SetLocalScale(kOne * kMarkerPulseScale);
    // Two tweens would otherwise both drive the marker's scale.
    if (markerPulse) markerPulse->Kill();
    markerPulse = &TweenScale(*marker, kOne, kMarkerPulseSeconds).SetEase(Ease::OutBack);
}

bool Sphere::RaiseShotAlarm() {
    static const LayerMask kGoalMouths = MaskOf({"TriggerGoal", "AlmostGoal"});
    const Vec3 start = resultsPredict.front().pos;
    // The test follows the straight line from the first node to the last, not the curve between
    // them.
    const Vec3 flight = resultsPredict.back().pos - start;
    const auto hit =
        Physics::Raycast(start, flight, Length(flight), kGoalMouths, Triggers::Include);
    if (!hit) return true;

    if (Communicator::gameOptions.bulletTimeOnShoot) {
        StartRoutine(Helper::BulletTime(kShotTimeScale, kShotRecoverySeconds));
    }
    GoalKeeper_Script* keeper = KeeperOf(hit->collider->Object());
    if (!keeper) return false;
    // At a penalty he dives when he is told to, without reading the shot.
    const bool isPenalty = PenaltiesArray::IsInPenaltyArray || InGameState_Script::isInPenalty;
    // The alarm is checked on each physics step in play, so a keeper already in Catch_Shoot is not
    // told again.
    if (!isPenalty && !keeper->IsState("Catch_Shoot")) keeper->SendEvent("Catch Shoot");
    return true;
}

void Sphere::MarkHighBall() {
    if (inGame->ballFloorSelector) inGame->ballFloorSelector->SetEnabled(Position().y > kHighBall);
}

void Sphere::FadeTrail() {
    if (!trail) return;
    Color color = trail->material->MainColor();
    // Closes a share of the gap to the speed's fraction of the maximum. With a step of 0.02 that
    // is a fifth: at half speed an alpha of 0 becomes 0.1.
    color.a = Lerp(color.a, lastSpeed / Globals::MAX_SPEED_BALL, kTrailFadeRate * Time::Delta());
    trail->material->SetMainColor(color);
}

}  // namespace game
