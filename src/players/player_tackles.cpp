// Winning the ball back, and what a tackle that meets a man instead leads to: the fall, and the
// fouled player's own judgement of whether it was a foul, and of which kind.
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "foundations/event_manager_in_game.h"
#include "foundations/my_random.h"
#include "match/in_game_state.h"
#include "match/penalties_array.h"
#include "match/pitch_triggers.h"
#include "players/player.h"
#include "players/player_ik.h"
#include "players/player_locomotion.h"
#include "presentation/non_walkable_manager.h"
#include "team/goal_keeper.h"
#include "team/sphere.h"
#include "team/team.h"

namespace game {
namespace {

using Match = InGameState_Script;

constexpr float kAttemptPeriod = 1.0f;  // between two steals, or two tackles
constexpr float kBallInLine = 0.5f;     // across his body
constexpr float kStealAhead = 1.0f;
constexpr float kStealReach = 1.5f;
constexpr float kTackleAhead = 3.0f;
constexpr float kTackleCastRadius = 0.3f;
constexpr float kTackleCastLength = 5.0f;
// A slide at the man comes one time in twelve; at a ball in the way, one in two.
constexpr int kChancesAtTheMan = 12;
// Whole-number draws leave out the upper bound, so this gives 0 or 1 and the other gives 0 to 11;
// a draw of 1 wins in both.
constexpr int kChancesAtTheBall = 2;
constexpr float kLeastStealKick = 3;
constexpr float kMostStealKick = 4;
constexpr float kBallFreeAfterSteal = -0.5f;
constexpr float kLeastTackleKick = 6;
constexpr float kMostTackleKick = 12;

// From behind, from the side, face to face.
constexpr float kBackAngle = 25;
// Measured between the two men's facing directions, where 0 means both face the same way. So 25 is
// still from behind, 26 and 135 are from the side, and 150 is face to face.
constexpr float kSideAngle = 135;
constexpr float kChanceOfIgnoredContact = 0.25f;
constexpr float kChanceOfFoul = 0.25f;

constexpr float kUnselectableFallen = 3.0f;
constexpr float kNearArea = 9.0f;
constexpr float kKeeperTurnsAfter = 2.0f;
constexpr int kFallClips = 3;

constexpr float kSlowDownBudget = 1.0f;
constexpr float kEscapedBall = 1.0f;
constexpr float kSlowDownFactor = 0.1f;

// The values 0, 1 and 2 go to PlayAudioFault as plain numbers, so the order here matters.
enum FoulSound { kFoulInPlay, kFoulNearArea, kFoulInArea };

}  // namespace

// Attempts of the computer's man without the ball

void Player_Script::CheckForRobaBalon() {
    // The clock runs on even while nobody has the ball, so a steal may be ready the moment an
    // owner appears. The ball itself must exist before this is called.
    timeToCheckRoboBalonAgain += Time::Delta();
    const Player_Script* owner = sphere->Owner();
    if (!owner) return;
    // The ball's place is taken relative to his body. With the reach below, this leaves a narrow
    // window: 0.2 across and 1.2 ahead will do, but 0.8 ahead is too close.
    const bool isStraightAhead =
        std::abs(sphereInvPos.x) < kBallInLine && sphereInvPos.z > kStealAhead;
    if (!isStraightAhead || DistanceToBall() > kStealReach || IsTeamMateOf(*owner) ||
        timeToCheckRoboBalonAgain <= kAttemptPeriod) {
        return;
    }
    // Reset only once the steal goes ahead, so a failed check costs no waiting.
    timeToCheckRoboBalonAgain = 0;
    // The ball is freed first, so it has no owner by the time the steal begins.
    EventManagerInGame::InvokeChangeOwner(nullptr, 0);
    SendEvent("Roba Balon");
}

void Player_Script::CheckForTackle() {
    timeToCheckTackleAgain += Time::Delta();
    const Player_Script* owner = sphere->Owner();
    if (!owner) return;
    const bool isInReach = sphereInvPos.z > 0 && sphereInvPos.z < kTackleAhead &&
                           std::abs(sphereInvPos.x) < kBallInLine;
    if (!isInReach || IsTeamMateOf(*owner) || timeToCheckTackleAgain <= kAttemptPeriod) return;

    // Reset before the draw and the cast, unlike the steal: a lost draw or an empty cast also uses
    // up the attempt, and the next comes more than a second later.
    timeToCheckTackleAgain = 0;
    int chance = MyRandom::Range(0, kChancesAtTheMan);
    const Vec3 feet = Position();
    // Sweeps a small sphere from his feet towards the ball, and what it meets decides the odds. If
    // it meets nothing there is no tackle, whatever was drawn.
    const std::optional<CastHit> hit =
        Physics::SphereCast(feet, kTackleCastRadius, sphere->Position() - feet, kTackleCastLength);
    if (!hit) return;
    // A second draw replaces the first instead of adding to it. Both come from the match's
    // generator, so moving or dropping either would shift the draws that follow.
    if (hit->collider->Object().tag == "Ball") chance = MyRandom::Range(0, kChancesAtTheBall);
    if (chance != 1) return;

    Face(WithY(sphere->Position(), Position().y));
    PlaySound(skid);
    tackleEnded = false;
    SendEvent("Tackle");
}

void Player_Script::OnRoboBalonTry() {
    if (!sphere || DistanceToBall() > kStealReach) return;
    // The locomotion's speed is never set, so the ball is stopped dead rather than knocked on.
    const float speed = locomotion ? locomotion->speed : 0;
    // Each draw has its own statement because C++ leaves the order within one product open, and
    // another order would hand the same numbers to different parts of the kick. The upward part
    // starts at zero, so it never points down.
    const float x = MyRandom::Range(-1.0f, 1.0f);
    const float y = MyRandom::Range(0.0f, 1.0f);
    const float z = MyRandom::Range(-1.0f, 1.0f);
    const float kick = MyRandom::Range(kLeastStealKick, kMostStealKick);
    sphere->rb->velocity = (Normalized(Vec3{x, y, z}) + Forward()) * speed * kick;
    sphere->timeDisabledOwner = kBallFreeAfterSteal;
}

void Player_Script::CheckForTropiezo(Player_Script* /*offender*/) {
    if (animator->IsInState("Tropiezo")) {
        // Already stumbling, he drops the waiting trigger; left set, it could start a second
        // stumble straight after this one. The ball's owner is left alone in this case.
        animator->ResetTrigger("tropiezo");
        return;
    }
    EventManagerInGame::InvokeChangeOwner(nullptr, 0);
    animator->SetTrigger("tropiezo");
}

// Contacts

void Player_Script::OnCollisionEnter(const Collision& collision) {
    if (collision.other.Object().tag != "Ball" || !inGame) return;
    // Any touch of the ball counts for the last man to touch it; what follows is for touches
    // during a tackle.
    inGame->SetLastTouched(this);
    if (!IsState("Tackle") || !sphere) return;
    // ISFAULT reads a time above zero as the ball having been played, and then finds no foul.
    Match::TimeTouchBallInTackle = Time::Now();
    sphere->rb->AddImpulse(Forward() * MyRandom::Range(kLeastTackleKick, kMostTackleKick));
}

void Player_Script::OnEnterCollision(Player_Script* player) {
    if (ik) ik->OnEnterCollision(player);
}

// Marks both men, judges the angle, may let the contact go, then records the incident and fells
// the victim. The marks and the angle are set before the early returns, so they stay even when
// nothing comes of it.
void Player_Script::CheckForFault(Player_Script* victim, Player_Script* commiter,
                                  bool comesFromCheat) {
    victim->isInvolvedInPossibleFault = commiter->isInvolvedInPossibleFault = true;

    const float angle = Angle(victim->Forward(), commiter->Forward());
    commiter->angleTackle = angle <= kBackAngle   ? FaultAngle::BACK
                            : angle <= kSideAngle ? FaultAngle::SIDE
                                                  : FaultAngle::FRONT;
    if (comesFromCheat) {
        // A contact that comes from a cheat is always taken as face to face and skips the
        // one-in-four chance of being ignored; the checks below still apply to it.
        commiter->angleTackle = FaultAngle::FRONT;
    } else if (MyRandom::Range(0.0f, 1.0f) < kChanceOfIgnoredContact) {
        return;
    }

    if (victim->IsTeamMateOf(*commiter) || !IsMatchPlaying()) return;
    // A man already falling, being judged or getting up is not felled again, which would replace
    // the incident still being dealt with.
    if (victim->IsState("Fall") || victim->IsState("Is Foul") || victim->IsState("Raise")) return;

    // Written before the event, because the judgement that follows the fall reads the point from
    // here.
    inGame->Aggreded = victim;
    inGame->WhoCommitPossibleFault = commiter;
    Match::PointOfPossibleFault = {victim->Position().x, Position().y, victim->Position().z};
    victim->SendEvent("Caer");
}

void Player_Script::OrderOpponentsAgainstMe(const Players& arrayPlayers) {
    opponentDistSqrt.clear();
    for (Player_Script* player : arrayPlayers) {
        // Squared distances give the same order as true ones and save the root.
        if (player)
            opponentDistSqrt.emplace_back(player, LengthSquared(player->Position() - Position()));
    }
    // A side is a handful of men: an insertion keeps the order of equals, as a stable sort would,
    // and needs no room of its own.
    for (auto next = opponentDistSqrt.begin(); next != opponentDistSqrt.end(); ++next) {
        // Walks each newcomer back past those strictly farther away: 9, 4, 1 becomes 4, 9, 1 and
        // then 1, 4, 9. An equal value stops the walk, so equals keep their order.
        for (auto at = next;
             at != opponentDistSqrt.begin() && SorterSqrtDistance(*at, *std::prev(at)) < 0; --at) {
            std::iter_swap(at, std::prev(at));
        }
    }
}

int Player_Script::SorterSqrtDistance(const PlayerAndValue& x, const PlayerAndValue& y) {
    return x.second > y.second ? 1 : (x.second < y.second ? -1 : 0);
}

// Offered for a ball that gets away from its owner; nothing asks for it yet.
Routine Player_Script::SlownDownBall() {
    float budget = kSlowDownBudget;
    while (budget > 0) {
        // Spent before the state is looked at, so a man who is not controlling the ball runs the
        // budget out and the loop ends.
        budget -= Time::kPhysicsStep;
        if (!IsState("Controlling")) continue;
        co_await NextFrame();
        if (sphere && OwnsBall() && DistanceToBall() > kEscapedBall) {
            sphere->rb->velocity *= kSlowDownFactor;
            co_return;
        }
    }
}

// The fall, and the fouled man's judgement

void Player_Script::FALL_INIT() {
    StopLegs();
    // The upper bound is left out of the draw, so adding one makes the last clip reachable: 1, 2
    // or 3.
    animator->SetInteger("caer", MyRandom::Range(1, kFallClips + 1));
    if (locomotion) locomotion->lastCurrentVelocity = locomotion->currentVelocity;
}

Routine Player_Script::FALL() {
    co_await NextFrame();
    // Started as a routine of its own, so the fall does not wait for the cry.
    StartRoutine(HurtAudio());
    // He lies without colliders and cannot be selected for a while; RAISE undoes both, so a path
    // that skipped it would leave him without colliders.
    SetCollidersEnabled(false);
    timeToBeSelectable = kUnselectableFallen;
    SendEvent("FINISHED");
}

Routine Player_Script::HurtAudio() {
    co_await NextFrame();
    if (!hurtClips.empty()) PlaySound(DressingRandom().Pick(hurtClips));
}

void Player_Script::RAISE() {
    StopLegs();
    SetCollidersEnabled(true);
    timeToBeSelectable = 0;
}

void Player_Script::ISFAULT() {
    if (!IsMatchPlaying() || Match::TimeTouchBallInTackle > 0) {
        SendEvent("No");
        return;
    }
    // One in four is a foul. As CheckForFault already lets a quarter of ordinary contacts go,
    // about 0.75 x 0.25, or 19 in 100, of those that pass the other checks are given.
    Match::isInFault = MyRandom::Range(0.0f, 1.0f) <= kChanceOfFoul;
    SendEvent(Match::isInFault ? "Yes" : "No");
}

void Player_Script::ISINSIDEAREA() {
    const BoxCollider* area =
        MyTeam && MyTeam->areaOponent ? MyTeam->areaOponent->Object().Get<BoxCollider>() : nullptr;
    // The area is the one his side attacks, so a foul on him near his own goal is not a penalty.
    // Without an area the answer is no.
    if (!area || !area->WorldBounds().Contains(Match::PointOfPossibleFault)) {
        SendEvent("No");
        return;
    }
    inGame->StartRoutine(inGame->PlayAudioFault(kFoulInArea));
    Match::isInPenalty = true;
    const SceneObject& areaObject = MyTeam->areaOponent->Object();
    if (!areaObject.Children().empty()) {
        // The area's first child marks where the kick is taken, and the foul's point is moved
        // there. Putting another child before it would move the penalty.
        const Vec3 spot = areaObject.Children().front()->Position();
        Match::PointOfPossibleFault = {spot.x, Position().y, spot.z};
    }
    StartRoutine(WaitAndChangeCamera(kKeeperTurnsAfter));
    SendEvent("Yes");
}

Routine Player_Script::WaitAndChangeCamera(float f) {
    co_await Seconds(f);
    // Looked up again after the wait, since any of them may have gone in the meantime.
    if (!MyTeam || !MyTeam->areaOponent || !sphere) co_return;
    if (GoalKeeper_Script* keeper = MyTeam->areaOponent->goalkeeper) {
        keeper->Face(WithY(sphere->Position(), keeper->Position().y));
    }
}

void Player_Script::ISCLOSETOAREA() {
    const BoxCollider* area =
        MyTeam && MyTeam->areaOponent ? MyTeam->areaOponent->Object().Get<BoxCollider>() : nullptr;
    const Vec3 foul = Match::PointOfPossibleFault;
    // Measured to the nearest point of the area's box: a foul 5 units outside it becomes a free
    // kick near the area, one 12 units away does not. With no area the distance is 0, so the test
    // below asks for the area first.
    Match::distanceOfFault = area ? Distance(foul, area->WorldBounds().ClosestPoint(foul)) : 0;
    const bool isNear = area && Match::distanceOfFault < kNearArea;
    if (isNear) Match::isInFreeKick = true;
    if (inGame) inGame->StartRoutine(inGame->PlayAudioFault(isNear ? kFoulNearArea : kFoulInPlay));
    SendEvent(isNear ? "Yes" : "No");
}

void Player_Script::MARK_TYPE_FAUL(std::string_view typOfFault) {
    AwaitKickFromFault();
    if (locomotion && sphere) locomotion->Idle(sphere->Position());
    if (!inGame) return;
    // Stored before the event goes out, so whatever answers it finds the type of this foul.
    inGame->typeOfFoul = std::string(typOfFault);
    if (!PenaltiesArray::IsInPenaltyArray) inGame->SendEvent("Is It Card");
}

void Player_Script::AwaitKickFromFault() {
    // Dropped before being added, so a second call still leaves one handler on each event and play
    // is not resumed twice.
    EventManagerInGame::OnPassFinish.Unsubscribe(this, &Player_Script::EventPassOrShootFromFault);
    EventManagerInGame::OnShootFinish.Unsubscribe(this, &Player_Script::EventPassOrShootFromFault);
    EventManagerInGame::OnPassFinish.Subscribe(this, &Player_Script::EventPassOrShootFromFault);
    EventManagerInGame::OnShootFinish.Subscribe(this, &Player_Script::EventPassOrShootFromFault);
}

// Only the restart's own kick resumes play: a pass that was already on its way when the whistle
// went must not use the handler up.
void Player_Script::EventPassOrShootFromFault() {
    const Player_Script* taker = Match::candidateTosaque ? Match::candidateTosaque.Get() : this;
    // Leaving here keeps both subscriptions, so the wait goes on until the taker himself passes or
    // shoots. If no taker has been chosen, this player stands in.
    if (!taker->IsState("Passing") && !taker->IsState("Shooting")) return;
    NonWalkableManager::Instance().DeactiveWalkableZones();
    if (inGame) inGame->SendEvent("Continue");
    // Both go, whichever of them fired, or the other would resume play again at a later kick.
    EventManagerInGame::OnPassFinish.Unsubscribe(this, &Player_Script::EventPassOrShootFromFault);
    EventManagerInGame::OnShootFinish.Unsubscribe(this, &Player_Script::EventPassOrShootFromFault);
}

}  // namespace game
