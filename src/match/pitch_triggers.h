// What watches the ball at the lines and goals, and tells the match controller. The objects of one
// end carry the tag of the side that defends it.
#pragma once

#include "match/fwd.h"

namespace game {

// The goal mouth. It also works without a match controller, as in the tutorial.
class Goal_Script : public Component {
public:
    Handle<NetCloth> net;
    Handle<BoxCollider> littleArea;  // the box in which the keeper takes his stand
    Handle<AudioSource> audioSourceGoal;
    Handle<GoalKeeper_Script> goalKeeper;  // he links himself
    Handle<Sphere> sphere;

    void OnBallLoaded(Sphere* ball);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

    Routine CatchBallInNet();
    void AwardGoal();

    Handle<InGameState_Script> ingame;
    bool _bEnteredFirstTime = false;  // a rebound off the net is no second goal
};

// The goal line beside and above the goal mouth.
class Corner_Script : public Component {
public:
    Handle<NetCloth> net;
    Handle<SceneObject> area;
    Handle<SceneObject> downPosition, upPosition;  // the corner spots
    Handle<SceneObject> punto_saque_puerta_down, punto_saque_puerta_up;
    Handle<SceneObject> goalKeeper;  // he links himself
    Handle<Sphere> sphere;

    void OnBallLoaded(Sphere* ball);

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

    Routine LetNetSway();

    Handle<InGameState_Script> inGame;
};

// A touch line.
class Banda_Script : public Component {
public:
    Handle<Sphere> sphere;

    void OnLoadBall(Sphere* ball);

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

    Handle<InGameState_Script> inGame;
};

// Just wide of a post: the crowd groans.
class AlmostGoal : public Component {
public:
    std::vector<const AudioClip*> ocasionClips;
    Handle<Goal_Script> goal;
    bool IsSoundAvailable = true;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    Routine CoolDown();

    Handle<AudioSource> audioSource;
};

// A penalty area. Its object's box collider bounds it, and the first child is the penalty spot.
class Area_Script : public Component {
public:
    Handle<Camera> penaltyCam;
    Handle<GoalKeeper_Script> goalkeeper;  // he links himself
};

// Makes the net on this object or below it give way to the ball.
class GoalMark : public Component {
private:
    void OnStart() override;
};

// What a side aims at.
class GoalTarget : public Component {
public:
    Handle<SceneObject> poleLeft, poleRight;
};

}  // namespace game
