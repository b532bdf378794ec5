// Bends a posed human figure: the head toward a point, hands and feet to their goals.
#pragma once

#include <array>

#include "engine/core/math.h"

namespace engine {

class SceneObject;

enum class IkGoal { LeftFoot, RightFoot, LeftHand, RightHand };

// Points are in world space and weights run from 0 to 1. A weight holds for one animation pass,
// and a point until it is set again. A limb never stretches.
class InverseKinematics {
public:
    void SetLookAtWeight(float overall, float body, float head);
    void SetLookAtPosition(Vec3 point) { lookAt = point; }

    void SetPosition(IkGoal goal, Vec3 point) { LimbOf(goal).goal = point; }
    void SetWeight(IkGoal goal, float weight) { LimbOf(goal).weight = Clamp01(weight); }
    // The weight that the last pass applied.
    float GetWeight(IkGoal goal) const { return limbs[static_cast<int>(goal)].appliedWeight; }

private:
    friend class Animator;

    struct Limb {
        SceneObject* end = nullptr;
        Vec3 goal;
        float weight = 0;
        float appliedWeight = 0;
    };

    Limb& LimbOf(IkGoal goal) { return limbs[static_cast<int>(goal)]; }
    void FindBones(const SceneObject& figure);
    void Apply();
    void Look();

    SceneObject* headBone = nullptr;
    Vec3 lookAt;
    float bodyWeight = 0;
    float headWeight = 0;
    std::array<Limb, 4> limbs;
};

// Where the knee or elbow and the end of a limb come to lie, relative to its root.
struct LimbBend {
    Vec3 joint;
    Vec3 end;
};

// The joint gives way toward `pole`. A goal out of reach is pointed at.
LimbBend BendLimb(float upperLength, float lowerLength, Vec3 toGoal, Vec3 pole);

}  // namespace engine
