// Where an outfield player looks, and how he traps a ball under his foot.
#pragma once

#include "engine/animation/inverse_kinematics.h"
#include "foundations/fwd.h"

namespace engine {
class Animator;
}

namespace game {

class PlayerIK : public Component {
public:
    void OnEnterCollision(Player_Script* player);
    void OnExitCollision() {}

    Handle<Player_Script> collidingPlayer;

    // His look in this frame, for the goal replay to record and play back.
    Vec3 recordedLookAtPosition;
    float recordedLookAtWeight = 0;
    float recordedLookAtWeightBody = 0;
    float recordedLookAtWeightHead = 0;

    struct LookWeights {
        float overall, body, head;
    };

private:
    void OnStart() override;
    void OnLateUpdate() override;

    void OnAnimatorIK();
    void ControlWithFoot();
    void TrapBall(float fromRightFoot);
    void LookAtPlay();
    void Look(Vec3 point, LookWeights weights);

    Handle<Player_Script> _player;
    Handle<Animator> animator;
    Handle<Sphere> sphere;
    float weightHead = 0;
    IkGoal footToUse = IkGoal::LeftFoot;

    // Looking around before the kick-off.
    Vec3 prevRandomPosToLookInWaitMode;
    Vec3 randomPosToLookInWaitMode;
    Vec3 currentPosToLookInWaitMode;
    float periodToChangePos = 0;
    float timeToWaitForLookAt = 0;
    float valueTimeLerp = 0;
};

}  // namespace game
