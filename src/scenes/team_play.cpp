/*
 * Assembles the objects team play needs: the ball, a side, each side's walk-out path and the
 * match's managers. The ball and side builders fill an object the caller hands in, while the
 * others create their own and return the part the caller has to hold. Nothing is kept here between
 * calls.
 */
#include "scenes/team_play.h"

#include "engine/physics/rigid_body.h"
#include "match/in_game_state.h"
#include "presentation/non_walkable_manager.h"
#include "presentation/waypoint.h"
#include "scenes/match_props.h"
#include "scenes/sounds.h"
#include "team/collision_manager.h"
#include "team/sphere.h"
#include "team/tactics_manager.h"
#include "team/team.h"

namespace game {
namespace {

constexpr float kBallRadius = 0.19f;
constexpr float kBallDrag = 0.1f;

// Along x, from the tunnel's mouth over the touch line to the middle.
constexpr std::array kWalkOutStations{46.0f, 42.0f, 10.0f};
constexpr float kWalkOutLane = 2.0f;  // off the halfway line
constexpr float kLineUpSpacing = 1.5f;

}  // namespace

void BuildBall(SceneObject& object) {
    object.name = object.tag = "Ball";
    object.Add<SphereCollider>(kBallRadius);
    RigidBody& body = object.Add<RigidBody>();
    body.drag = kBallDrag;
    body.visual = &DressBall(object).visual;
    object.Add<AudioSource>(ClipOf(Sound::GoalKick));

    Sphere& ball = object.Add<Sphere>();
    const std::vector<AudioClip> bounces = ClipsOf(Sound::Bounce);
    // Extra clips are ignored, but fewer clips than the ball has slots makes `at` throw.
    for (size_t i = 0; i < ball.bounce.size(); ++i) ball.bounce[i] = bounces.at(i);
}

void BuildSide(SceneObject& object) { object.Add<Team>(); }

Waypoint& BuildWalkOutPath(bool isLocal) {
    SceneObject& path = SceneObject::Create(isLocal ? "WalkOutLocal" : "WalkOutVisit");
    // Mirrors the path across the halfway line: the lane runs at z 2 for the local side and at z
    // -2 for the visitors.
    const float ownHalf = isLocal ? 1 : -1;
    Waypoint* last = nullptr;
    const auto append = [&](float x, float z) -> Waypoint& {
        Waypoint& node = path.CreateChild("Waypoint", {x, 0, z * ownHalf}).Add<Waypoint>();
        // The first node has no predecessor to link from, and the final one keeps its default
        // link.
        if (last) last->nextWayPoint = &node;
        return *(last = &node);
    };

    for (float x : kWalkOutStations) append(x, kWalkOutLane);
    for (int slot = 0; slot < kPlayersPerSide; ++slot) {
        // Slot 3 stands at z 2 + 1.5 * 3 = 6.5, or -6.5 for the visitors. End points are chained
        // too, so slot 3 comes after slots 0 to 2.
        Waypoint& place = append(0, kWalkOutLane + kLineUpSpacing * slot);
        place.isEndPoint = true;
        place.indexSlot = slot;
    }
    // The first child is the station at x 46, since nodes are created in walking order.
    return path.Children().front()->Require<Waypoint>();
}

TacticsManager& BuildTeamPlayManagers(InGameState_Script& inGame) {
    SceneObject::Create("CollisionManager").Add<CollisionManager>();
    SceneObject::Create("NonWalkableManager").Add<NonWalkableManager>();
    TacticsManager& tactics = SceneObject::Create("TacticsManager").Add<TacticsManager>();
    // The link runs both ways, so the two must be set together.
    tactics.inGame = &inGame;
    inGame.tm = &tactics;
    return tactics;
}

}  // namespace game
