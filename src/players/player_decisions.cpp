// How the computer plays the man in control of its side: with the ball he dribbles toward goal and
// looks for a shot, a pass or a way past; without it he chases, marks and tries to win it back.
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "foundations/communicator.h"
#include "foundations/globals.h"
#include "foundations/my_random.h"
#include "match/in_game_state.h"
#include "players/player.h"
#include "players/player_locomotion.h"
#include "team/goal_keeper.h"
#include "team/sphere.h"
#include "team/team.h"

namespace game {
namespace {

using Match = InGameState_Script;

// Standing still means covering less than a metre in a second and a half.
constexpr float kStayingWindow = 1.5f;
constexpr float kStayingDistance = 1.0f;

constexpr float kFreshLegs = 0.5f;  // of stamina: above it he sprints
constexpr float kTargetReached = 0.75f;
constexpr float kHeadHeight = 1.0f;  // where the obstacle casts look from

// The dribble target: first straight at goal, then anywhere ahead within reach.
constexpr float kStraightAhead = 3.0f;
constexpr float kSidewaysReach = 7.0f;
constexpr float kNearestAhead = 3.0f;
constexpr float kFarthestAhead = 5.0f;
constexpr int kTargetTries = 20;
constexpr float kUsablePitch = 0.9f;
constexpr float kBlockedCloseBy = 1.0f;
constexpr float kFallBack = 2.0f;
constexpr float kObstacleWidth = 0.5f;

constexpr float kDecisionPeriod = 0.1f;
constexpr float kLeastPassBias = -0.3f;
constexpr float kMostPassBias = 0.1f;
constexpr float kDefendersPassBias = 0.1f;
constexpr float kDribbleLateral = 2.0f;

constexpr float kHighBall = 6.0f;
constexpr float kMarkingCone = 30.0f;  // degrees: an owner inside it is in front of him
constexpr float kChaseCastRadius = 0.5f;
constexpr float kChaseCastLength = 5.0f;
constexpr float kGoRound = 1.5f;  // to the side of an owner who blocks the way
constexpr float kGoRoundAhead = 0.5f;

// A side that leads stands off its man, one that trails presses him.
constexpr float kLeadForClosest = -5;
constexpr float kLeadForFarthest = 5;
constexpr float kClosestMarking = 1;
constexpr float kFarthestMarking = 15;
constexpr float kLeastGuardOffsetTime = 0.5f;
constexpr float kMostGuardOffsetTime = 1.5f;
constexpr float kGuardOffsetReach = 2.0f;
constexpr float kMarkingPointReached = 0.5f;
constexpr float kStandAndFace = 2.0f;

constexpr float kSafeStepVelocity = 0.9f;
constexpr float kSafeStep = 2.5f;
constexpr float kMakeRoomRadius = 10.0f;
constexpr float kMakeRoomFactor = 1.25f;

constexpr float kHeaderPeriod = 3.0f;
constexpr float kHeaderReach = 1.0f;
constexpr float kFacingCone = 10.0f;

// The mask is built on the first call and kept, so the layer name is looked up once, and not while
// the program's globals are still being set up.
LayerMask PlayerLayer() {
    static const LayerMask mask = MaskOf({"Player"});
    return mask;
}

// The pitch is centred on the origin, so one test on the absolute value covers both sides. With a
// field 100 wide, a point is usable up to 45 from the centre line.
bool IsOutsideUsablePitch(Vec3 point) {
    return std::abs(point.x) > Globals::WIDTH_FIELD / 2 * kUsablePitch ||
           std::abs(point.z) > Globals::HEIGHT_FIELD / 2 * kUsablePitch;
}

}  // namespace

void Player_Script::Conscience() {
    if (!MyTeam || !sphere) return;
    sphereInvPos = Object().ToLocalPoint(sphere->Position());
    // The ball's heading goes through the same transform as a point, the player's place and all:
    // those who read it expect it so.
    sphereInvDir = Object().ToLocalPoint(Normalized(sphere->rb->velocity));
}

// Sums speed over time, so it measures the path he ran and not how far he got: running in a circle
// counts as moving. At 0.6 metres a second he covers 0.9 in the window and is staying; at 0.7 he
// covers 1.05 and is not. The verdict stands until the next window closes.
void Player_Script::CheckIfStaying() {
    distanceMoved += (locomotion ? Length(locomotion->currentVelocity) : 0) * Time::Delta();
    timeElapsed += Time::Delta();
    if (timeElapsed <= kStayingWindow) return;
    isStaying = distanceMoved < kStayingDistance;
    distanceMoved = timeElapsed = 0;
}

void Player_Script::Case_CPU_Control() {
    const Vec3 position = Position();
    const Vec3 toTarget{checkPoint.x - position.x, position.y, checkPoint.z - position.z};
    const float distance = Length(toTarget);
    directionInputPlayer = distance > kTinyLength ? toTarget / distance : kZero;
    needRunFast = stamina > kFreshLegs;

    if (!IsZero(directionInputPlayer)) {
        prevDirection = directionInputPlayer;
        // Unglued, he runs onto the ball and his touches push it on toward the target.
        if (Match::gluedBall) {
            locomotion->GoTo(checkPoint, Length(directionInputPlayer));
        } else {
            // ControlBall aims each of the computer's touches at checkPoint, so moving that point
            // is enough to turn the dribble.
            locomotion->GoTo(sphere->Position(), 1);
        }
    }

    if (distance < kTargetReached) {
        ChooseDribbleTarget();
    } else {
        CastHit hit{};
        // Dropping the target onto his own place leads the next call into the branch above, which
        // picks a new one.
        if (!CheckPlaceIsFree(checkPoint, hit)) checkPoint = position;
    }

    // While a simulated press is under way no second decision may start. The press clears its own
    // flag when it ends, and until then the decision timer below stands still too.
    if (CPUisGoingToPass || CPUisGoingToAirPass || CPUisGoingToShoot) return;
    IsWorthShoot();
    ChoosePassOrDribble();
}

// Tries up to twenty candidates and takes the first that is on the usable pitch and in clear view.
// Failing that, he falls back, so he leaves with a new target either way.
void Player_Script::ChooseDribbleTarget() {
    checkPoint = kZero;
    for (int tries = 0; tries <= kTargetTries; ++tries) {
        const Vec3 candidate = GetPosToCheck(tries);
        if (tries == kTargetTries) break;
        // A point off the usable pitch costs a try but no cast, so it can't end the search early
        // as a close obstacle does.
        if (IsOutsideUsablePitch(candidate)) continue;
        CastHit hit{};
        if (CheckPlaceIsFree(candidate, hit)) {
            checkPoint = candidate;
            bCheckPointReached = true;
            return;
        }
        // Something less than a metre away ends the search at once: he backs off instead of trying
        // other angles.
        if (hit.distance < kBlockedCloseBy) break;
    }
    // Hemmed in: he turns back toward his own half.
    const Vec3 backward = MyTeam->dirAttack
                              ? MyTeam->dirAttack->Forward()
                              : Normalized(Flat(MyTeam->goalTarget->Position() - Position()));
    // The vector above points the way he attacks, and it is this minus sign that turns him round.
    // Reversing the vector as well would send him back into the block.
    checkPoint = Position() - kFallBack * backward;
    bCheckPointReached = true;
}

// Runs every frame but decides about ten times a second. A passing mood that finds no good pass
// does not turn into a dribble; he waits for the next decision.
void Player_Script::ChoosePassOrDribble() {
    timeToDetermineIfDribbleOrPass += Time::Delta();
    if (timeToDetermineIfDribbleOrPass <= kDecisionPeriod) return;
    timeToDetermineIfDribbleOrPass = 0;

    // Passers pass, ball players dribble; defenders lean to the safe ball.
    float passBias =
        playerSpecs.Pass - playerSpecs.Control + MyRandom::Range(kLeastPassBias, kMostPassBias);
    // With equal Pass and Control, an even draw between -0.3 and 0.1 favours the pass about one
    // time in four. This 0.1 moves the range to -0.2 to 0.2, so a defender passes about half the
    // time.
    if (type == TypePlayer::DEFENDER) passBias += kDefendersPassBias;
    if (passBias > 0) {
        IsWorthPass();
        return;
    }
    if (timeDribbingStep <= periodDribblingStep || !MyTeam->rivalTeam || !MyTeam->goalTarget) {
        return;
    }
    // Looks from him toward the goal and not along his body, so the rival sought is one who bars
    // the way to goal, whichever way he is facing.
    const Viewpoint towardGoal =
        Viewpoint::Facing(Position(), MyTeam->goalTarget->Position() - Position());
    Player_Script* rival = AnyPlayerInFront(towardGoal, MyTeam->rivalTeam->arrayPlayers,
                                            Globals::DISTANCE_OPPONENT_TO_DRIBBLING);
    if (!rival || !fsm) return;
    // The rival is stored before the event goes out, so that a state entered by the event already
    // finds him.
    fsm->SetVariable("PlayerInFront", rival);
    SendEvent("Dribble");
}

// Try 0 is the direct line to goal; later tries are random, up to 7 to either side and 3 to 5
// ahead. A draw of 4 sideways and 3 ahead gives a point 5 metres off. Repeated calls with the same
// number therefore differ.
Vec3 Player_Script::GetPosToCheck(int tries) const {
    const Vec3 position = Position();
    const Vec3 goal =
        MyTeam->goalTarget ? WithY(MyTeam->goalTarget->Position(), position.y) : position;
    const Vec3 towardGoal = Normalized(goal - position);
    if (tries == 0) return position + kStraightAhead * towardGoal;
    const float sideways = MyRandom::Range(-kSidewaysReach, kSidewaysReach);
    const float ahead = MyRandom::Range(kNearestAhead, kFarthestAhead);
    return Viewpoint::Facing(position, towardGoal).ToWorld({sideways, 0, ahead});
}

bool Player_Script::CheckPlaceIsFree(Vec3 posToCheck, CastHit& hit) {
    const Vec3 origin = Position() + kHeadHeight * kUp;
    const Vec3 target = posToCheck + kHeadHeight * kUp;
    // His own capsule must not block his view.
    SceneObject* body = mainCapsuleCollider ? &mainCapsuleCollider->Object() : nullptr;
    const int bodyLayer = body ? body->Layer() : kDefaultLayer;
    if (body) body->SetLayer(kDefaultLayer);
    const bool blocked = Helper::ThreeRayCast(origin, Normalized(target - origin),
                                              Distance(origin, target), kObstacleWidth, hit);
    // Must be restored before either return. Left on the default layer, his body would be missed
    // by later casts that look for the layer he belongs to.
    if (body) body->SetLayer(bodyLayer);
    // A free place hands back a blank hit, so the distance in it means something only when the
    // result is false.
    if (!blocked) hit = CastHit{};
    return !blocked;
}

void Player_Script::Stole_Ball() {
    if (!sphere) return;
    // A ball above six metres can't be played, so he stops where he is, and neither the steal nor
    // the tackle is tried.
    if (sphere->Position().y > kHighBall) {
        locomotion->GoTo(Position(), 0);
        return;
    }
    if (dynamic_cast<GoalKeeper_Script*>(this)) return;

    const Player_Script* owner = sphere->Owner();
    const Player_Script* lastOwner = sphere->LastOwner();
    // He guards only a rival owner who is in front of him. For a loose ball, a team-mate's ball, a
    // last owner who has been standing still, or a rival outside the cone, he runs at the ball.
    if (!owner || (lastOwner && lastOwner->isStaying) || IsTeamMateOf(*owner)) {
        GoForBall();
    } else if (Angle(Forward(), owner->Position() - Position()) < kMarkingCone) {
        Guard();
    } else {
        GoForBall();
    }
    CheckForRobaBalon();
    CheckForTackle();
}

void Player_Script::GoForBall() {
    const Vec3 eyes = Position() + kHeadHeight * kUp;
    // Both ends are raised by the same metre, so the cast runs parallel to the line from him to
    // the ball, clear of the turf.
    const Vec3 look = Normalized(sphere->Position() + kHeadHeight * kUp - eyes);
    Vec3 destination = Sphere::sphere_flat;
    float wanted = 1;

    // An owner in the way is gone round, not run into.
    if (const Player_Script* owner = sphere->Owner()) {
        const std::optional<CastHit> hit =
            Physics::SphereCast(eyes, kChaseCastRadius, look, kChaseCastLength, PlayerLayer());
        if (hit) {
            const Vec3 right = owner->Object().Right();
            const Vec3 rightSide = owner->Position() + kGoRound * right;
            const Vec3 leftSide = owner->Position() - kGoRound * right;
            const bool leftIsNearer =
                Distance(Position(), leftSide) < Distance(Position(), rightSide);
            destination = (leftIsNearer ? leftSide : rightSide) + kGoRoundAhead * owner->Forward();
            // The closer the obstacle, the slower he goes: a hit 2 metres away asks for 0.4 of
            // full speed, one at the full 5 metres for all of it.
            wanted = hit->distance / kChaseCastLength;
        }
    }

    // Eases toward the wanted speed across calls: from 0.4 toward 1, a frame of 0.02 seconds adds
    // 0.012. The clamp keeps a frame longer than a second from overshooting.
    desiredSpeedGoForBall += (wanted - desiredSpeedGoForBall) * Clamp01(Time::Delta());
    directionInputPlayer = Normalized(destination - Position());
    needRunFast = stamina > kFreshLegs;
    locomotion->GoTo(destination, desiredSpeedGoForBall);
}

void Player_Script::Guard() {
    const Player_Script* owner = sphere->Owner();
    if (!owner || !owner->MyTeam || !owner->MyTeam->goalTarget) return;
    // The goal the owner attacks is the one this side defends, so the mark lies on the line
    // between the owner and that goal.
    const Vec3 towardOurGoal =
        Normalized(owner->MyTeam->goalTarget->Position() - owner->Position());
    // A level score gives a stand-off of 7.5 metres and a lead of two gives 10.5. Trailing by five
    // gives 0, which the clamp lifts to 1.
    const float standOff =
        Clamp(Helper::Remap(static_cast<float>(MyTeam->diffGoals), kLeadForClosest,
                            kLeadForFarthest, 0, kFarthestMarking),
              kClosestMarking, kFarthestMarking);

    timeGetNewRandomOffset -= Time::Delta();
    // The offset is kept between draws, so his mark shifts now and then instead of trembling every
    // frame.
    if (timeGetNewRandomOffset <= 0) {
        timeGetNewRandomOffset = MyRandom::Range(kLeastGuardOffsetTime, kMostGuardOffsetTime);
        const Vec2 wobble = MyRandom::insideUnitCircle() * kGuardOffsetReach;
        offSetGuard = {wobble.x, 0, wobble.y};
    }

    // Danger draws him in. At a level score he stands 6.5 metres goal-side when danger is 0 and
    // 2.75 when it is 0.5; at 1 the result is -1, which puts the mark just past the owner.
    const float behind = standOff * (1 - MyTeam->danger) - 1;
    const Vec3 mark = owner->Position() + behind * towardOurGoal + offSetGuard;
    const float distance = FlatDistance(Position(), mark);
    // Standing right on the mark leaves no direction to divide out, so the aim becomes zero.
    directionInputPlayer = distance > kTinyLength ? Flat(mark - Position()) / distance : kZero;
    if (distance > kMarkingPointReached) {
        // Over the last metre his speed falls with the distance, so he settles on the mark rather
        // than running through it.
        locomotion->GoTo(mark, std::min(distance, 1.0f));
    } else {
        locomotion->GoTo(Position() + kStandAndFace * directionInputPlayer, 0);
    }
}

void Player_Script::LookSafePosition(const Player_Script& opponent) {
    if (locomotion) locomotion->currentVelocity = Vec3(kSafeStepVelocity);
    // Directly away from the opponent. Nothing here tests whether the place is free;
    // Case_CPU_Control does that and drops a blocked one.
    checkPoint = Position() + kSafeStep * Normalized(Position() - opponent.Position());
}

// Hands the target back unchanged unless his side has possession, its controlled player owns the
// ball and he is within ten metres of that player. Then the answer lies a quarter farther from the
// ball than he is now: from 4 metres away, it is 5.
Vec3 Player_Script::CheckIfGetApartNeccessary(Vec3 targetPosFloor) const {
    if (!inGame || !sphere || inGame->TeamToHasPosession() != MyTeam.Get()) return targetPosFloor;
    const Player_Script* carrier = MyTeam->playerController;
    if (!carrier || sphere->Owner() != carrier) return targetPosFloor;
    if (Distance(Position(), carrier->Position()) > kMakeRoomRadius) return targetPosFloor;
    const Vec3 ball = Sphere::sphere_flat;
    return ball + kMakeRoomFactor * (Position() - ball);
}

// Tells whether he can reach the predicted first bounce in time, running straight at top speed: 12
// metres at 6 a second takes 2 seconds, so the bounce must be at least that far off. The time is
// written even when the answer is no, but left untouched when no bounce is predicted.
bool Player_Script::GetTimeToArriveBounceBall(float& timeToArriveBounceBall) const {
    if (!sphere || !sphere->firstBouncePosition) return false;
    // The floor keeps a top speed of zero from dividing by zero; the time just becomes very long.
    const float speed = std::max(TopSpeed(), kTinyLength);
    timeToArriveBounceBall = Distance(sphere->firstBouncePosition->pos, Position()) / speed;
    return sphere->GetTimeToWhenBallBounce() >= timeToArriveBounceBall;
}

// Offered for headers of the computer's own, which the game does not make yet.
void Player_Script::CheckCPUCabezazo() {
    if (Communicator::tutorial.isTutorial) return;
    timeToAllowJumpCPUAgain += Time::Delta();
    if (timeToAllowJumpCPUAgain <= kHeaderPeriod || !sphere || MyTeam->InputPlayer != this) return;
    if (sphere->Position().y <= Globals::MIN_HEIGHT_TO_CONSIDER_AIR || !Sphere::isGoingDown ||
        MyRandom::Range(0, 2) != 0) {
        return;
    }
    targetPosHead = inGame && inGame->ballFloorSelector
                        ? inGame->ballFloorSelector->Object().Position()
                        : Sphere::sphere_flat;
    if (Distance(targetPosHead, Position()) >= kHeaderReach || MyTeam->isHuman) return;
    timeToAllowJumpCPUAgain = 0;
    bHittedBallWithHead = false;
    isOnFloor = false;
    typeCabezazo = "jumping";
    SendEvent("Cabecea");
}

Vec3 Player_Script::AskForSpacePosition(float barForce) const {
    // With no rivals there is no direction to take, so he is given his own place.
    if (!MyTeam->rivalTeam || MyTeam->rivalTeam->arrayPlayers.empty()) return Position();
    const Player_Script* first = MyTeam->rivalTeam->arrayPlayers.front();
    return Position() + barForce * Normalized(first->Position() - Position());
}

// Judged by facing alone: a rival who stands still but looks at him counts as coming. So does one
// with no heading or on the same spot, where no angle can be measured.
bool Player_Script::IsComingToMe(const Player_Script& rivalToDribble) const {
    const Vec3 heading = rivalToDribble.Forward();
    const Vec3 towardMe = Position() - rivalToDribble.Position();
    return IsZero(heading) || IsZero(towardMe) || Angle(heading, towardMe) < kFacingCone;
}

// The speed tested is this player's own. Without a locomotion the answer is false, whatever the
// limit.
bool Player_Script::IsComingFasterThan(float f) const {
    return locomotion && Length(locomotion->currentVelocity) > f;
}

// Orders two points by distance from him, nearer first, with 0 for a tie. Squared lengths sort the
// same way as lengths and spare the roots.
int Player_Script::Comparison(Vec3 x, Vec3 y) const {
    const float nearX = LengthSquared(x - Position());
    const float nearY = LengthSquared(y - Position());
    return nearX > nearY ? 1 : (nearX < nearY ? -1 : 0);
}

void Player_Script::UpdateTacticsPositions(Team& team) const {
    // Selected tiles are counted from the middle of the grid. With 5 tiles across, a selection of
    // -1 is column 1, and in row 2 that gives tile 1 + 5 * 2 = 11.
    const int column = Team::tilesX / 2 + Team::xTileSelected;
    const int row = Team::tilesZ / 2 + Team::zTileSelected;
    LogInfo("offsetX {}, {}", column, row);
    Tactic& tactic = team.tacticsSettings;
    const auto write = [this](Tactic::Table& table) {
        // Writes straight into the team's own settings through the reference. A player whose index
        // lies past the end of the table is skipped.
        if (indexInTeam < std::ssize(table)) table[indexInTeam] = Position();
    };
    switch (team._choiceIndex) {
        case 0: {
            const int tile = column + Team::tilesX * row;
            if (tile < 0 || tile >= std::ssize(tactic.positions)) return;
            TeamPositions& positions = tactic.positions[tile];
            write(team.posForAttack ? positions.AttackPositions : positions.DefendPositions);
            break;
        }
        case 1: write(tactic.penaltyAttack); break;
        case 2: write(tactic.penaltyDefend); break;
        default: break;
    }
}

}  // namespace game
