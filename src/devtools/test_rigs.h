// Small components that the test scenes use to try one piece of the match on its own: a shot
// fired at the goal again and again, a penalty loop, a jump to the last minute of extra time, a
// player to try movement with, a side kept out of the way, and two result buttons.
#pragma once

#include <memory>

#include "engine/animation/animator_controller.h"
#include "engine/audio/audio.h"
#include "foundations/fwd.h"
#include "match/fwd.h"

namespace game {

// Fires the ball from the rig's place at `positionTarget`, every 6.3 s of game time.
// The shooter's clips "reposo" and "tiro", for an animator of the shot rig.
const AnimatorController& ShooterAnimator();

class ShootTest : public Component {
public:
    Handle<GoalKeeper_Script> goalKeeper;
    Vec3 offset{};  // aim error, added to the direction; drawn anew for each shot when `random`
    Handle<SceneObject> player;  // the shooter: clips "reposo" and "tiro", and an audio source
    Handle<SceneObject> positionTarget;
    bool random = true;
    float scaleTime = 1;
    Handle<Sphere> sphere;

private:
    void OnStart() override;
    void OnUpdate() override;
    Routine Shoot();
};

// Puts the ball somewhere near the rig, fires a shot there if it is on the rig's spot, and plays
// the scene again 6 s after it began.
class test_Penalties : public Component {
public:
    float angle = 20;
    Handle<SceneObject> goalTransform;
    Vec3 offset{};
    const AudioClip* shot_sound = nullptr;
    Handle<Team> team;  // told where the shot goes
    Handle<Renderer> lineRenderer;
    Handle<Sphere> sphere;

    void _eventShoot(int index);

private:
    void OnStart() override;
    Routine Penalty(float firstWait);
};

// Takes the match to the last minute of the second half of extra time, one frame after it starts.
class TestPenaltyArray : public Component {
public:
    Handle<InGameState_Script> inGame;

private:
    void OnStart() override;
    Routine JumpToLastMinute();
};

// Joins its own player to the home side and keeps him in a hurry. His animator is given a copy of
// its controller that has the "hurry" parameter, which a match's men do without.
class testPlayerMovement : public Component {
public:
    Handle<InGameState_Script> inGame;

private:
    void OnCreate() override;
    void OnUpdate() override;

    std::unique_ptr<AnimatorController> hurried;
};

// Keeps the outfield players below it far away, so that only the keeper is in the game.
class tempDisableTeam : public Component {
public:
    std::vector<Handle<Player_Script>> players;

    static constexpr Vec3 kFarAway{1000, 1000, 1000};

private:
    void OnStart() override;
    void OnUpdate() override;
};

// Result buttons of the test scenes, hidden from the start; both open the scene "Result".
class WinButton : public Component {
public:
    Handle<InGameState_Script> inGame;
    void OnClick();

private:
    void OnStart() override;
};

class LoseButton : public Component {
public:
    void OnClick();

private:
    void OnStart() override;
};

}  // namespace game
