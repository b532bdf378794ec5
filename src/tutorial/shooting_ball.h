// The third drill: the pupil shoots at an empty goal from a corridor that narrows and turns a
// little with every goal. A shot that has not gone in three seconds after the kick is a miss.
#pragma once

#include "foundations/fwd.h"
#include "tutorial/drill_support.h"

namespace engine {
class TouchButtonControl;
}

namespace game {

class Area_Script;
class Goal_Script;
class SafeAreaShooting_Tutorial;
class TutorialManager;

class Shooting_Ball : public Component {
public:
    // The pop-up's button: builds the shooter, the hidden keeper and the ball.
    void LoadStuff();
    // The kick starts the shot timer.
    void OnShoot(Player_Script* shooter, Vec3 velocity);
    void OnGoalScored(Team* team);
    // Counts a goal, shows the feedback and sets the drill up again. `delay` in milliseconds.
    void RespawnMiniGame(bool success, int delay);
    void WaitAndFinsish();
    void CheckControlling();

    // The corridor's length along its axis, by the goals scored so far.
    static Vec3 CorridorScale(int goals);
    // Degrees about the vertical, to the side that `random` picks.
    static float CorridorTurn(int goals, float random);

    // Set by the scene.
    Handle<TouchButtonControl> touchButtonControlAction1;
    Handle<TouchButtonControl> touchButtonControlAction2;
    Handle<TouchButtonControl> touchButtonControlRightBumper;
    Handle<SceneObject> startPoint;
    Handle<SceneObject> startPointGK;
    Handle<SafeAreaShooting_Tutorial> safeArea;
    Handle<Goal_Script> goalScript;
    Handle<Area_Script> areaScript;

    Handle<Player_Script> player;
    Handle<GoalKeeper_Script> goalKeeper;
    Handle<Sphere> ball;
    Handle<TutorialManager> tutorialManager;
    int numberOfGoalsScored = 0;
    Vec3 originalSaefAreaPos;
    Quat originalSaefAreaRot;
    bool canBePlayerFail = true;
    float timeToWaitForPossibleFail = 3;
    bool alreadyScoredGoal = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    Routine BuildDrill();
    Routine Respawn(bool success, int delay);
    Routine CheckControllingLater();
    void ResetCorridor();
};

// The corridor that the shooter must keep the ball in. Its resets leave the corridor, the
// shooter's facing, the keeper and the count as they are.
class SafeAreaShooting_Tutorial : public DrillLimit {
public:
    void DelayRespawnBall(Collider& other, bool success) override;

private:
    Routine Respawn(bool success);
};

}  // namespace game
