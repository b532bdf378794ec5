#include "engine/animation/inverse_kinematics.h"

#include <utility>

#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr const char* kEndBones[] = {"LeftFoot", "RightFoot", "LeftHand", "RightHand"};

// A limb never quite locks or folds flat, so that the plane in which it bends stays known.
constexpr float kLongestReach = 0.998f;
constexpr float kShortestReach = 0.15f;

// How far a neck goes: the sine of its pitch, and the cosine of its turn.
constexpr float kSteepestLook = 0.5f;
constexpr float kWidestLook = 0.35f;
// Past the widest look he gives up by degrees, or the head would snap from shoulder to shoulder.
constexpr float kHopelessLook = -0.7f;
constexpr float kChestShareOfLook = 0.5f;

// The turn from straight ahead to a unit direction, as far as a neck allows.
Quat NeckTurn(Vec3 direction) {
    const float y = Clamp(direction.y, -kSteepestLook, kSteepestLook);
    Vec3 level = Normalized(Flat(direction));
    if (level.z < kWidestLook && !IsZero(level)) {
        level = {Sign(level.x) * std::sqrt(1 - Square(kWidestLook)), 0, kWidestLook};
    }
    const Quat yaw(1 + level.z, 0, level.x, 0);
    const Quat pitch(1 + std::sqrt(1 - Square(y)), -y, 0, 0);
    return glm::normalize(yaw * pitch);
}

void Swing(SceneObject& bone, Vec3 from, Vec3 to) {
    bone.SetRotation(FromToRotation(from, to) * bone.Rotation());
}

void Reach(SceneObject& end, Vec3 goal, float weight) {
    SceneObject& lower = *end.Parent();
    SceneObject& upper = *lower.Parent();
    const Vec3 root = upper.Position();
    const Vec3 joint = lower.Position() - root;
    const Vec3 tip = end.Position() - root;
    const Vec3 toGoal = Lerp(tip, goal - root, weight);

    const Vec3 along = Normalized(tip);
    const Vec3 pole = FromToRotation(tip, toGoal) * (joint - along * Dot(joint, along));
    const LimbBend bend = BendLimb(Length(joint), Distance(joint, tip), toGoal, pole);
    Swing(upper, joint, bend.joint);
    Swing(lower, end.Position() - lower.Position(), bend.end - bend.joint);
}

}  // namespace

LimbBend BendLimb(float upperLength, float lowerLength, Vec3 toGoal, Vec3 pole) {
    const float full = upperLength + lowerLength;
    const float reach = Clamp(Length(toGoal), full * kShortestReach, full * kLongestReach);
    const Vec3 along = IsZero(toGoal) ? -kUp : Normalized(toGoal);
    const Vec3 aside = Normalized(pole - along * Dot(pole, along));
    const float ahead = (Square(reach) + Square(upperLength) - Square(lowerLength)) / (2 * reach);
    const float out = std::sqrt(std::max(0.0f, Square(upperLength) - Square(ahead)));
    return {along * ahead + aside * out, along * reach};
}

void InverseKinematics::SetLookAtWeight(float overall, float body, float head) {
    bodyWeight = Clamp01(overall * body);
    headWeight = Clamp01(overall * head);
}

void InverseKinematics::FindBones(const SceneObject& figure) {
    headBone = figure.FindDescendant("Head");
    for (size_t i = 0; i < limbs.size(); ++i) limbs[i].end = figure.FindDescendant(kEndBones[i]);
}

void InverseKinematics::Apply() {
    if (headBone && (bodyWeight > 0 || headWeight > 0)) Look();
    bodyWeight = headWeight = 0;

    for (Limb& limb : limbs) {
        limb.appliedWeight = std::exchange(limb.weight, 0);
        if (!limb.end || limb.appliedWeight < 0.01f) continue;
        const Quat posed = limb.end->Rotation();
        Reach(*limb.end, limb.goal, limb.appliedWeight);
        // A sole stays level, while a hand follows its forearm.
        if (&limb <= &LimbOf(IkGoal::RightFoot)) limb.end->SetRotation(posed);
    }
}

void InverseKinematics::Look() {
    SceneObject& neck = *headBone->Parent();
    const auto directionFromNeck = [&] {
        return Normalized(neck.ToLocalDirection(lookAt - neck.Position()));
    };
    Vec3 direction = directionFromNeck();
    const float willing = InverseLerp(kHopelessLook, 0, direction.z);
    if (bodyWeight > 0) {
        const float share = willing * bodyWeight * kChestShareOfLook;
        neck.Parent()->Rotate(Lerp(kNoRotation, NeckTurn(direction), share));
        direction = directionFromNeck();
    }
    headBone->SetLocalRotation(
        Lerp(headBone->LocalRotation(), NeckTurn(direction), willing * headWeight));
}

}  // namespace engine
