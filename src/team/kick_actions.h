// The states of a pass, a shot and a header. They aim, bring the player to the ball and pick the
// clip; the clip's own event releases the ball.
#pragma once

#include "team/player_action.h"

namespace game {

// Sends "FINISHED" at the ball, or "Cancel".
class Preparing_Pass : public PlayerAction {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    void SetupPassVars(Vec3 dirPass);

private:
    Player_Script* AppointedReceiver();
    Vec3 StickOrFacing();
    Vec3 PointAlongStick();
    void SetLaunch(Vec3 direction, float length, bool lofted);
    void ShowAimMarker(Vec3 point);
};

// Sends "FINISHED" at the end of the clip, or "Cancel".
class Passing : public PlayerAction {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
};

// Runs the receiver to the announced point, or to a slow ball.
class Waiting_for_Pass : public PlayerAction {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    float timeToBeWaiting = 0;
};

// Sends "Continue" at the ball, or "Cancel".
class Preparing_Shoot : public PlayerAction {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    void SetupShootVars();
};

// Sends "Continue" at the end of the clip, or "Cancel".
class Shooting : public PlayerAction {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
};

// The jumping header. Sends "FINISHED" on landing.
class Cabezazo : public PlayerAction {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
};

}  // namespace game
