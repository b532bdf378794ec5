#include "soak/kick_tally.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "foundations/event_manager_in_game.h"
#include "match/in_game_state.h"
#include "match/penalties_array.h"
#include "match/pitch_triggers.h"
#include "team/goal_keeper.h"
#include "team/sphere.h"
#include "team/team.h"

namespace soak {
namespace {

using namespace game;

constexpr float kLongestFlight = 4.0f;
constexpr Vec3 kBounce{0.75f, -0.75f, 0.75f};
constexpr float kSoftestBounce = 1.0f;

// A parry raises no event, and shows only as a sudden change of course at his hands.
constexpr float kParryReach = 1.0f;
constexpr float kParryTurn = 45.0f;

// Whether the ball would end in the goal mouth if nobody were in its way.
bool IsOnTarget(const Sphere& ball, Vec3 velocity, const Goal_Script& goal) {
    const Bounds mouth = goal.Object().Require<BoxCollider>().WorldBounds();
    Vec3 place = ball.Position();
    for (float time = 0; time < kLongestFlight; time += Time::kPhysicsStep) {
        velocity += Physics::kGravity * Time::kPhysicsStep;
        velocity *= 1 - ball.rb->drag * Time::kPhysicsStep;
        place += velocity * Time::kPhysicsStep;
        if (place.y < ball.originalRadius) {
            place.y = ball.originalRadius;
            velocity = velocity.y < -kSoftestBounce ? velocity * kBounce : Flat(velocity);
        }
        if (place.z >= mouth.min.z && place.z <= mouth.max.z) return mouth.Contains(place);
    }
    return false;
}

}  // namespace

void KickTally::Follow(InGameState_Script& followed) {
    match = &followed;
    EventManagerInGame::OnShoot.Subscribe(this, &KickTally::OnShoot);
    EventManagerInGame::OnChangeNewOwner.Subscribe(this, &KickTally::OnChangeOwner);
    EventManagerInGame::OnGoalScored.Subscribe(this, &KickTally::OnGoal);
    match->fsm->stateChanged.Subscribe(this, [this](std::string_view from, std::string_view) {
        if (from != "Playing") return;
        passer = nullptr;
        keeperUnderFire = nullptr;
    });
}

void KickTally::OnShoot(Player_Script* shooter, Vec3 velocity) {
    if (PenaltiesArray::IsInPenaltyArray) return;
    ++counts.shots;
    EndShot();
    GoalKeeper_Script& keeper = *shooter->MyTeam->rivalTeam->myGoalKeeper;
    if (IsOnTarget(*match->sphere, velocity, *keeper.goal)) keeperUnderFire = &keeper;
    lastVelocity = velocity;
}

void KickTally::OnChangeOwner(Player_Script* owner, int /*humanIndex*/) {
    if (!owner) return NoticePass();
    if (passer && owner != passer && owner->IsTeamMateOf(*passer)) ++counts.passesCompleted;
    passer = nullptr;
    // A keeper owns any low ball that comes near him, even one that flies past untouched.
    if (!owner->IsKeeper()) EndShot();
}

// The ball comes loose in the instant in which a pass clip reports its contact.
void KickTally::NoticePass() {
    if (PenaltiesArray::IsInPenaltyArray || (passer && Time::Frame() <= passFrame + 1)) return;
    for (Player_Script* player : match->allPlayers) {
        if (player->passSequence != 1 || !player->IsState("Passing")) continue;
        ++counts.passes;
        passer = player;
        passFrame = Time::Frame();
    }
}

void KickTally::OnGoal(Team* /*scorers*/) {
    if (isSaved) --counts.saves;  // he got a hand to it, but not enough
    EndShot();
}

void KickTally::EndShot() {
    keeperUnderFire = nullptr;
    isSaved = false;
}

void KickTally::AfterFrame() {
    if (keeperUnderFire && HasKeeperTouchedBall()) {
        ++counts.saves;
        isSaved = true;
        keeperUnderFire = nullptr;
    }
    lastVelocity = match->sphere->rb->velocity;
}

bool KickTally::HasKeeperTouchedBall() const {
    const GoalKeeper_Script& keeper = *keeperUnderFire;
    if (keeper.HoldsBall() || match->lastTouched() == &keeper) return true;
    const Vec3 ball = match->sphere->Position();
    const float fromHands = std::min(Distance(keeper.LeftHandBone->Position(), ball),
                                     Distance(keeper.RightHandBone->Position(), ball));
    return fromHands < kParryReach &&
           Angle(Flat(lastVelocity), Flat(match->sphere->rb->velocity)) > kParryTurn;
}

}  // namespace soak
