// Moves a player over the pitch by his own velocity, never by forces. Whoever drives him calls
// GoTo or Idle once a frame. He either runs the way he faces, or strafes with his eyes on the ball.
#pragma once

#include "foundations/fwd.h"

namespace engine {
class Animator;
class CharacterController;
class Fields;
}  // namespace engine

namespace game {

class Player_Locomotion : public Component {
public:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    // `desiredSpeed` is a fraction of his top speed. Only his `needRunFast` makes him sprint. The
    // origin as `overridePointToLook` means no such point.
    void GoTo(Vec3 destination, float desiredSpeed, bool forceRunFast = false,
              Vec3 overridePointToLook = kZero);
    void Idle(Vec3 posToLook, bool NoRotate = false);
    // Turns at 90 degrees a second times `agility`.
    void RotateToDirection(Vec3 newDirection, float agility);

    bool strafe() const { return _strafe; }
    // A change costs him speed: up to half, with the stick against his run.
    void SetStrafe(bool value);

    // What a run along `facingDirection` makes good of `speed` toward `desiredDirection`.
    static Vec3 MoveWithDot(Vec3 desiredDirection, Vec3 facingDirection, float speed);

    void Describe(Fields& fields);

    Handle<Player_Script> player;
    Handle<CharacterController> cc;
    Vec3 currentVelocity;
    Vec3 lastCurrentVelocity;  // at the moment of a fall, which carries him on
    float speed = 0;           // scales the kick of a steal; at zero the ball stops dead

private:
    // Metres a second at full pace, without sprinting.
    float MaxSpeed() const;
    bool LeaveNoWalkZone();
    bool WantsToStrafe() const;
    void TurnToward(Vec3 direction);
    // Tells the animator how much of a turn toward `direction` is still to come.
    void ShowTurn(Vec3 direction);
    // These two move him for the frame, and give the share of his top speed that he aims at.
    float Strafe(Vec3 destination, float wanted);
    float Run(float wanted);
    void RegulateSpeed(float target, float wanted, Vec3 startVelocity, Vec3 toDestination);
    void Brake(float deceleration);
    void Move(Vec3 motion);
    void AnimateLegs(Vec3 displacement);

    Handle<Animator> animator;
    Vec3 oldPos;  // before this frame's step
    bool _strafe = false;
    float stopDuringTime = -1;  // he stands this long after being pushed out of a no-walk zone
};

}  // namespace game
