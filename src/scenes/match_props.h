// The things on the pitch that more than one scene needs: a goal, the ball's look, dust and mud.
#pragma once

#include "engine/physics/collider.h"
#include "engine/render/fwd.h"
#include "foundations/fwd.h"

namespace game {

class NetCloth;

// The grass. A bouncing ball skids and loses some of its pace, a rolling one slows down: a dribbler
// pushes the ball on faster than he runs, and must still find it at his next touch or his kick.
inline constexpr Surface kTurf{.bounce = 0.3f, .slide = 0.7f, .rollBraking = 2};

// Posts, bar and net, solid and with their sounds, as children of `end`. In its space the goal line
// is at z = 60, the mouth is 8 by 3 m and the net lies behind, towards +z.
NetCloth& BuildGoalFrame(SceneObject& end);

struct BallLook {
    SceneObject& visual;  // the child with the mesh, for RigidBody::visual
    TrailRenderer& trail;
};
// Gives a ball of radius 0.19 m its mesh, trail and shadow.
BallLook DressBall(SceneObject& ball);

// The templates kMudMark and kFakeShadow, whose names the players know.
void BuildMudMark(SceneObject& root);
void BuildFakeShadow(SceneObject& root);
// The dust of a sprint, blown along the object's forward direction; it does not play by itself.
void BuildRunDust(SceneObject& root);

}  // namespace game
