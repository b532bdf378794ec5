// The things on the pitch that more than one scene needs: a goal, the ball's look, dust and mud.
#pragma once

#include "engine/render/fwd.h"
#include "foundations/fwd.h"

namespace game {

class NetCloth;

// Posts, bar and net, solid and with their sounds, as children of `end`. In its space the goal line
// is at z = 60, the mouth is 8 by 3 m and the net lies behind, towards +z.
NetCloth& BuildGoalFrame(SceneObject& end);

struct BallLook {
    SceneObject& visual;  // the child with the mesh, for RigidBody::visual
    TrailRenderer& trail;
};
// Gives a ball of radius 0.19 m its mesh, trail and shadow.
BallLook DressBall(SceneObject& ball);

// Templates.
inline constexpr const char* kMudMark = "MudMark";        // made for the pool
inline constexpr const char* kFakeShadow = "FakeShadow";  // a blob under a figure
void BuildMudMark(SceneObject& root);
void BuildFakeShadow(SceneObject& root);
// The dust of a sprint, blown along the object's forward direction; it does not play by itself.
void BuildRunDust(SceneObject& root);

}  // namespace game
