// The states in which a player runs: in control of his side's play, or keeping his place in it.
#pragma once

#include <optional>

#include "team/player_action.h"

namespace game {

// The player whom a person steers, the computer's ball carrier, or its man going for the ball.
class Controlling : public PlayerAction {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    struct ControllerShape {
        Vec3 center;
        float height;
        float radius;
    };

    void WaitForKeepersBall();

    std::optional<ControllerShape> builtShape;
};

// The computer's swerve around the rival in the machine's variable "PlayerInFront".
class Dribbling : public PlayerAction {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    Handle<Player_Script> rivalToDribble;
    Vec3 targetToGo;  // beside the rival, on the side he is not facing
};

// Walks to the formation target, and sends "Rest" there. While the rivals have the ball, a man
// near his place marks the nearest rival there whom nobody else marks, from the goal side.
class Move_Automatic : public PlayerAction {
public:
    // The rivals have the ball, and one of them whom nobody marks is in his zone.
    static bool HasManToCover(const Player_Script& player);

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    // The point goal-side of his man, or none when he has nobody to mark.
    std::optional<Vec3> Cover(Vec3 place);
    void StopCovering();
};

// Offers himself for a few seconds, a short pass away from the side's controlled player.
class Support : public PlayerAction {
public:
    // One of the nearest team-mates of a carrier in control, near enough to offer him a pass.
    static bool IsCalledFor(const Player_Script& player);

    void OnEnter() override;
    void OnUpdate() override;

private:
    float timeInState = 0;
    float radomRadius = 0;
};

}  // namespace game
