/*
 * Computes steps towards a target, angles, rotations and matrices from plain values and keeps no
 * state; SmoothDamp hands its velocity back to the caller for the next call. Vectors with no
 * direction are caught early, so that they give zero or no rotation instead of NaN. Rotations must
 * have unit length, because Inverse is only a conjugate, and the blends normalise their results to
 * keep it so.
 */
#include "engine/core/math.h"

#include <glm/gtc/noise.hpp>

namespace engine {
namespace {

constexpr float kShortestDampTime = 1e-4f;

// Within about 26 degrees of the y axis the product with up gets too short to give a steady
// direction, so forward takes its place.
Vec3 AnyPerpendicular(Vec3 unit) {
    return Normalized(Cross(std::abs(unit.y) < 0.9f ? kUp : kForward, unit));
}

}  // namespace

float MoveTowards(float current, float target, float maxStep) {
    if (std::abs(target - current) <= maxStep) return target;
    return current + Sign(target - current) * maxStep;
}

// Solves the spring exactly for the whole step, so a long frame cannot make it swing out of
// control. A smoothTime of 0.5 gives a stiffness of 4.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2 / std::max(smoothTime, kShortestDampTime);
    const float decay = std::exp(-stiffness * deltaTime);
    const Vec3 offset = current - target;
    const Vec3 drift = (velocity + offset * stiffness) * deltaTime;
    const Vec3 newOffset = (offset + drift) * decay;
    velocity = (velocity - drift * stiffness) * decay;
    if (glm::dot(offset, newOffset) >= 0) return target + newOffset;
    velocity = kZero;  // it would overshoot
    return target;
}

Vec3 ClampLength(Vec3 v, float maxLength) {
    const float length = Length(v);
    return length > maxLength && length > 0 ? v * (maxLength / length) : v;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    const float distance = Distance(current, target);
    if (distance <= maxStep || distance == 0) return target;
    return current + (target - current) * (maxStep / distance);
}

float Angle(Vec3 from, Vec3 to) {
    if (IsZero(from) || IsZero(to)) return 0;
    // Both arguments grow with the two lengths, so neither vector needs normalising, and atan2
    // stays accurate near 0 and 180, where acos does not.
    return std::atan2(Length(Cross(from, to)), Dot(from, to)) * kRadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return IsZero(axis) ? kNoRotation : glm::angleAxis(degrees * kDegToRad, Normalized(axis));
}

Quat Euler(float x, float y, float z) {
    return AngleAxis(y, kUp) * AngleAxis(x, kRight) * AngleAxis(z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const Vec3 forward = rotation * kForward;
    const Vec3 right = rotation * kRight;
    const float level = Length(Flat(forward));
    Vec3 angles{std::atan2(-forward.y, level), 0, 0};
    if (level > 1e-4f) {
        angles.y = std::atan2(forward.x, forward.z);
        angles.z = std::atan2(right.y, (rotation * kUp).y);
    } else {
        // Facing straight up or down, turning and rolling are the same thing.
        angles.y = std::atan2(-right.z, right.x);
    }
    angles *= kRadToDeg;
    for (int axis = 0; axis < 3; ++axis) {
        // Looking 30 degrees up gives x = -30, returned as 330. A rounding error such as -0.0005
        // becomes 0 below, not almost 360.
        if (angles[axis] < -1e-3f) angles[axis] += 360;
    }
    return glm::max(angles, kZero);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (IsZero(forward)) return kNoRotation;
    const Vec3 z = Normalized(forward);
    Vec3 x = Normalized(Cross(up, z));
    // `up` is zero or parallel to `forward`; looking straight up or down takes the world's right
    // as x.
    if (IsZero(x)) x = std::abs(z.x) < kTinyLength ? kRight : AnyPerpendicular(z);
    return glm::quat_cast(glm::mat3(x, Cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    if (IsZero(from) || IsZero(to)) return kNoRotation;
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    // With the cross product this normalises to the half angle: for 90 degrees, 1 and 1 become
    // 0.707 each. Opposite vectors leave no axis, hence the half turn below.
    const float w = 1 + Dot(a, b);
    if (w < 1e-6f) return AngleAxis(180, AnyPerpendicular(a));
    return glm::normalize(Quat(w, Cross(a, b)));
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // q and -q are the same rotation; dropping the sign of w measures the shorter way, at most
    // 180.
    return 2 * std::atan2(Length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)) * kRadToDeg;
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    return glm::normalize(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // 90 degrees apart with a limit of 30 gives t = 1/3.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    Mat4 matrix = glm::mat4_cast(rotation);
    // Scaling the columns, not the rows, makes the scale act before the rotation.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = Vec4(position, 1);
    return matrix;
}

float PerlinNoise(float x, float y) { return 0.5f + 0.5f * glm::perlin(Vec2{x, y}); }

}  // namespace engine
