// When the computer's ball carrier shoots, and to whom he passes. Either way he presses the button
// as a person would, and his graph does the rest.
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "foundations/globals.h"
#include "foundations/my_random.h"
#include "match/in_game_state.h"
#include "players/player.h"
#include "team/goal_keeper.h"
#include "team/sphere.h"
#include "team/team.h"

namespace game {
namespace {

// Limits of the random range from which SetRandomDistanceToShoot draws how close he must be to the
// left post.
constexpr float kNearestShot = 9;
constexpr float kFarthestShot = 30;
constexpr float kGoalFarEnoughAhead = 4;
// The keeper counts as on his line within this distance of it.
constexpr float kKeeperOnLine = 4;
constexpr float kChanceOfNearPost = 0.25f;
// Share of the way from the chosen post to the keeper: with the keeper 3 from the post, the aim is
// 0.99 inside it.
constexpr float kTowardKeeper = 0.33f;
constexpr float kWeakestShotBar = 0.3f;
constexpr float kStrongestShotBar = 0.75f;

constexpr float kBehindHim = -1;  // how far back the sorting of players reaches
constexpr float kPressingLateral = 2.5f;
constexpr float kCrowdedRadius = 2;
constexpr float kPassLineLength = 60;
constexpr float kPassLineWidth = 0.75f;
constexpr float kLongestBarPass = 40;  // a pass this long takes the whole bar
constexpr float kPassEyeHeight = 1;

constexpr float kInFrontAhead = 1;
constexpr float kInFrontLateral = 2;

LayerMask PlayerLayer() {
    // The static builds the mask on the first call, and later calls reuse it.
    static const LayerMask mask = MaskOf({"Player"});
    return mask;
}

}  // namespace

// Works in two ways: while one of the conditions fails he is just steered at the goal, and once
// they all hold he aims and a simulated press of "Shoot" starts.
void Player_Script::IsWorthShoot() {
    const Team& side = *MyTeam;
    if (!side.goalTarget) return;
    const Vec3 position = Position();
    const SceneObject& goal = *side.goalTarget;
    const SceneObject* leftPost = side.poleTargetLeft;

    // Distance is measured to the left post, not to the goal's centre: with a drawn distance of
    // 20, a post 18 away passes and one 22 away does not. The negative dot product means he faces
    // against the goal's own forward direction.
    const bool isWorth = leftPost && Object().ToLocalPoint(leftPost->Position()).z > 0 &&
                         Distance(leftPost->Position(), position) < randomDistanceToShoot &&
                         Dot(Forward(), goal.Forward()) < 0 &&
                         Object().ToLocalPoint(goal.Position()).z > kGoalFarEnoughAhead &&
                         IsSelectable();
    if (!isWorth) {
        directionInputPlayer = Normalized(goal.Position() - position);
        return;
    }

    directionInputPlayer = Normalized(ChooseShotAim() - position);
    // A new distance is drawn with each shot, so the same man may shoot from 12 one time and wait
    // no longer than 25 the next.
    SetRandomDistanceToShoot();
    CPUisGoingToShoot = true;
    StartRoutine(SimulateShootInput(MyRandom::Range(kWeakestShotBar, kStrongestShotBar), "Shoot",
                                    directionInputPlayer));
}

// A keeper on his line leaves a gap on either side: usually the wider one is taken.
Vec3 Player_Script::ChooseShotAim() const {
    const Team& side = *MyTeam;
    const SceneObject* left = side.poleTargetLeft;
    const SceneObject* right = side.poleTargetRight;
    const GoalKeeper_Script* keeper = side.rivalTeam ? side.rivalTeam->myGoalKeeper.Get() : nullptr;
    // Without both posts and a keeper there is no gap to compare, so he aims at the goal target
    // itself.
    if (!left || !right || !keeper) return side.goalTarget->Position();

    const Vec3 keeperAt = keeper->Position();
    const Vec3 fromLeft = left->ToLocalPoint(keeperAt);
    // Each post judges the keeper in its own local axes: he must lie on the negative x side of the
    // left post and the positive x side of the right one.
    const bool isBetweenPosts =
        fromLeft.z <= kKeeperOnLine && fromLeft.x < 0 && right->ToLocalPoint(keeperAt).x > 0;
    if (!isBetweenPosts) return side.goalTarget->Position();

    const float toLeft = Distance(left->Position(), keeperAt);
    const float toRight = Distance(right->Position(), keeperAt);
    const SceneObject* post = nullptr;
    // The roll takes the far post about three times in four. With the keeper exactly midway, this
    // branch gives the left post and the other the right.
    if (MyRandom::Range(0.0f, 1.0f) >= kChanceOfNearPost) {
        post = toLeft >= toRight ? left : right;  // the far post
    } else {
        post = toLeft < toRight ? left : right;  // the near post
    }
    return post->Position() + kTowardKeeper * (keeperAt - post->Position());
}

void Player_Script::SetRandomDistanceToShoot() {
    randomDistanceToShoot = MyRandom::Range(kNearestShot, kFarthestShot);
}

void Player_Script::IsWorthPass() { TryPass(Viewpoint::Facing(Position(), Forward())); }

// Filters in three steps: a rival must press him, mates ahead must have an open line, and the
// shortest line wins. The choice is stored in bestCandidatePlayer before the simulated press
// starts.
void Player_Script::TryPass(const Viewpoint& view) {
    if (!MyTeam->rivalTeam) return;
    std::vector<Player_Script*> rivals;
    std::vector<Player_Script*> mates;
    SortPlayersByDistance(view, MyTeam->rivalTeam->arrayPlayers, kBehindHim, rivals);
    SortPlayersByDistance(view, MyTeam->arrayPlayers, kBehindHim, mates);
    // The nearest rival is read from the front of the list, so it must not be empty.
    if (rivals.empty()) return;

    // He only passes under pressure from a rival close in front of him.
    const Player_Script& nearestRival = *rivals.front();
    const Vec3 pressure = view.ToLocal(nearestRival.Position());
    const bool isPressed = std::abs(pressure.x) < kPressingLateral &&
                           Length(pressure) < Globals::DISTANCE_OPPONENT_TO_CONSIDER_PASS;
    // During a foul restart he may pass without being pressed.
    if (!isPressed && !InGameState_Script::isInFault) return;

    std::vector<PlayerAndValue> receivers;
    for (Player_Script* mate : mates) {
        // The sorted list reaches slightly behind him, but a receiver must be strictly ahead.
        if (view.ToLocal(mate->Position()).z <= 0) continue;
        float lineLength = 0;
        if (AnalyzePlayerToPass(*mate, lineLength)) receivers.emplace_back(mate, lineLength);
    }
    if (receivers.empty()) {
        LookSafePosition(nearestRival);
        return;
    }

    // Sorted by the length of the cast line, not by distance to the mate. Mates arrive nearest
    // first and the sort is stable, so equal lengths keep the nearer one in front.
    std::ranges::stable_sort(receivers, {}, &PlayerAndValue::second);
    bestCandidatePlayer = receivers.front().first;
    MyTeam->timeDuringPreparingPass = 0;
    const float length = Distance(Position(), bestCandidatePlayer->Position());
    MyTeam->isAirPass = length > Globals::DISTANCE_FOR_AIRPASS;
    CPUisGoingToPass = true;
    // The bar grows with distance: a mate 20 away gives 0.5, and from 40 on it stays at 1.
    StartRoutine(SimulatePassInput(std::min(length / kLongestBarPass, 1.0f), "Pass"));
}

// Appends to outList without clearing it, then sorts the whole list, so callers pass an empty one.
// The view decides who is far enough forward, but the order is by distance from his own position.
void Player_Script::SortPlayersByDistance(const Viewpoint& view, const Players& listPlayers,
                                          float z_rel_offset,
                                          std::vector<Player_Script*>& outList) const {
    for (Player_Script* player : listPlayers) {
        if (!player || player == this || player->IsKeeper() || !player->Object().IsActive()) {
            continue;
        }
        if (view.ToLocal(player->Position()).z > z_rel_offset) outList.push_back(player);
    }
    std::ranges::stable_sort(outList, {}, [this](const Player_Script* player) {
        return LengthSquared(player->Position() - Position());
    });
}

// The distance is written as soon as the cast hits, even when the result is false, so it counts
// only together with a true result.
bool Player_Script::AnalyzePlayerToPass(const Player_Script& playerCandidate,
                                        float& distance) const {
    distance = 0;
    for (const Collider* near :
         Physics::OverlapSphere(playerCandidate.Position(), kCrowdedRadius, PlayerLayer())) {
        if (near->IsCharacterController() && &near->Object() != &playerCandidate.Object()) {
            return false;  // he is marked, or crowded by his own
        }
    }

    // Flattened, so that a difference in height does not tilt the cast.
    const Vec3 line = Normalized(Flat(playerCandidate.Position() - Position()));
    CastHit hit{};
    if (!Helper::ThreeRayCast(Position() + kPassEyeHeight * kUp, line, kPassLineLength,
                              kPassLineWidth, hit)) {
        return false;
    }
    distance = hit.distance;
    // What the cast meets must carry his own tag; a rival or another object in the way rules the
    // mate out.
    return hit.collider && hit.collider->Object().tag == Object().tag;
}

// Returns the first match in list order, which need not be the nearest. With a distance of 5, a
// player seen at x 1.5 and z 3 counts, while one at x 2.5 is too far to the side. Null means
// nobody is there.
Player_Script* Player_Script::AnyPlayerInFront(const Viewpoint& view, const Players& players,
                                               float distance) {
    for (Player_Script* player : players) {
        if (!player || !player->Object().IsActive()) continue;
        const Vec3 seen = view.ToLocal(player->Position());
        if (Length(seen) < distance && seen.z > kInFrontAhead &&
            std::abs(seen.x) < kInFrontLateral) {
            return player;
        }
    }
    return nullptr;
}

}  // namespace game
