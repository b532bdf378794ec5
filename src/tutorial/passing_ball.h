// The second drill: the pupil passes from inside a box to a team-mate who wanders about his own
// patch. A pass aimed near enough to him counts; three of them end the drill.
#pragma once

#include "foundations/fwd.h"
#include "players/player.h"
#include "tutorial/drill_support.h"

namespace engine {
class BoxCollider;
class TouchButtonControl;
}  // namespace engine

namespace game {

class TutorialManager;

class Passing_Ball : public Component {
public:
    // The pop-up's button: builds the two men and the ball.
    void LoadStuff();
    // Judges a pass by where it is aimed.
    void OnPassPositionResult(Vec3 pos);
    void WaitAndFinsish();
    // A moment later, puts the passer back in charge of his man if he has left it.
    void CheckControlling();

    // Set by the scene.
    Handle<TouchButtonControl> touchButtonControlAction1;
    Handle<TouchButtonControl> touchButtonControlAction2;
    Handle<TouchButtonControl> touchButtonControlRightBump;
    Handle<SceneObject> startPoint;  // also where he goes back to
    Handle<SceneObject> startPointPassed;
    Handle<BoxCollider> safeAreaPassed;  // where the receiver wanders

    Handle<Player_Script> player;
    Handle<Sphere> ball;
    Handle<TutorialManager> tutorialManager;
    int passesDoneCorrectly = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    Routine BuildDrill();
    Routine ShowCountLater();
    Routine CheckControllingLater();
};

// The box that the pupil must keep the ball in.
class SafeArea_Tutorial : public DrillLimit {
public:
    // Feedback half a second later, and the men and the ball back two seconds later.
    void DelayRespawnBall(Collider& other, bool success) override;

private:
    Routine Respawn(Handle<Collider> other, bool success);
};

// The receiver: he strolls between random points of his patch until a pass is aimed at him.
class Player_Passing : public Player_Script {
public:
    void GetARandomWayPointInArea();

    Handle<BoxCollider> areaPasser;
    Vec3 waypoint;

private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace game
