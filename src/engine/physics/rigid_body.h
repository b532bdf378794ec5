// Makes the colliders of an object and its children one moving body, which triggers notice.
//
// A free body is a ball: the sphere collider on its own object flies, bounces and rolls, swept
// against everything so that no speed takes it through a post or past a trigger. It keeps the
// radius that the collider had in its first step. A kinematic body is moved only by the game, and
// pushes free ones aside. The body's position is its object's position.
#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace engine {

class RigidBody : public Component {
public:
    Vec3 velocity;
    Vec3 angularVelocity;  // radians a second; spin only shows, it never bends the flight
    float mass = 1;
    float drag = 0;  // the share of its speed lost each second
    bool useGravity = true;
    bool isKinematic = false;
    // A kinematic body gets contacts with other kinematic ones only if it asks.
    bool reportsKinematicContacts = false;
    // A child that carries the body's look. It is placed between the last two steps, so that the
    // flight is smooth at any time scale; a position written by the game shows at once.
    Handle<SceneObject> visual;

    // Whether it has ever been free, as a ball is even while a replay moves it.
    bool IsBall() const { return !isKinematic || ball; }
    void AddImpulse(Vec3 impulse) { velocity += impulse / mass; }
    // Acts for one step.
    void AddTorque(Vec3 torque);
    void Stop() { velocity = angularVelocity = kZero; }
    // The triggers that it stands in will report it entering again.
    void ForgetTriggers() { triggers.clear(); }

private:
    friend class Collider;
    friend class Physics;

    struct Touch {
        Handle<Collider> own;
        Handle<Collider> other;
        bool confirmed = true;  // in this step
    };
    struct Notice {
        enum class Kind { Contact, Enter, Exit } kind;
        Handle<Collider> own;
        Handle<Collider> other;
        Vec3 point = {};
        Vec3 normal = {};
        Vec3 relativeVelocity = {};
    };

    static void StepAll();

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    void Adopt(Collider& collider);
    void MeasurePace();
    void Step(std::vector<Notice>& notices);
    void Fly(std::vector<Notice>& notices);
    Vec3 LeaveOverlaps(Vec3 position, std::vector<Notice>& notices);
    Vec3 Travel(Vec3 position, std::vector<Notice>& notices);
    void Strike(Collider& other, const Solid::Nearest& at, std::vector<Notice>& notices);
    void Spin();
    bool IsSolidToMe(const Collider& other) const;
    void NoteContact(const Notice& contact, std::vector<Notice>& notices);
    void NoteTrigger(Collider& own, Collider& trigger, std::vector<Notice>& notices);
    void FindOverlaps(Collider& own, std::vector<Notice>& notices);
    void DropOldTouches(std::vector<Notice>& notices);
    static bool Confirm(std::vector<Touch>& touches, Collider& own, Collider& other);
    static void Deliver(const Notice& notice);

    std::vector<Handle<Collider>> colliders;
    std::vector<Touch> contacts;
    std::vector<Touch> triggers;
    Handle<SphereCollider> ball;
    float ballRadius = 0;
    Vec3 stepStart;
    Vec3 stepEnd;
    Vec3 pace;  // how fast the game is moving a kinematic body
};

}  // namespace engine
