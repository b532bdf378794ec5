/*
 * Moves the bodies in fixed steps and tells components what they touched. StepAll measures every
 * body's pace, then steps each body, then delivers the collected notices. Within a step a free
 * ball leaves overlaps and is swept along its path, and after that the body's colliders look for
 * triggers and kinematic contacts. The contacts and triggers lists carry touches from step to
 * step, so that a lasting touch is reported once. Loops over a ColliderIndex result must not
 * search again, as the list is shared.
 */
#include "engine/physics/rigid_body.h"

#include <utility>

#include "engine/core/clock.h"
#include "engine/core/roster.h"
#include "engine/physics/collider_index.h"
#include "engine/physics/physics.h"

namespace engine {
namespace {

constexpr float kStep = Time::kPhysicsStep;
constexpr float kSoftestBounce = 1;   // m/s; a gentler impact settles instead
constexpr float kTouchGap = 0.02f;    // two colliders this close are still touching
constexpr float kFloorSlope = 0.7f;   // the least upward normal that a ball rolls on
constexpr float kFastestSpin = 25;    // rad/s
constexpr float kTeleportSpeed = 20;  // m/s; nobody runs this fast
constexpr int kMostImpactsInStep = 4;

Roster<RigidBody> bodies;

}  // namespace

void RigidBody::AddTorque(Vec3 torque) {
    constexpr float kSolidBall = 0.4f;
    // Mass 1 and radius 0.5 give 0.4 * 1 * 0.25 = 0.1. Until a free step has found the ball, the
    // radius counts as 1.
    const float inertia = kSolidBall * mass * Square(ball ? ballRadius : 1);
    angularVelocity = ClampLength(angularVelocity + torque * (kStep / inertia), kFastestSpin);
}

void RigidBody::OnEnable() {
    for (Collider* collider : Object().GetAllInChildren<Collider>(true)) {
        // Colliders that already have a body are left alone, so enabling again does not list them
        // twice.
        if (!collider->body) Adopt(*collider);
    }
    // Without this, a move made while the body was off would count as pace in the next step.
    stepStart = stepEnd = Position();
    bodies.Add(this);
}

void RigidBody::OnDisable() {
    bodies.Remove(this);
    // Clearing sends no exits, and touches that still hold after enabling again are reported as
    // new.
    contacts.clear();
    triggers.clear();
}

void RigidBody::Adopt(Collider& collider) {
    collider.body = this;
    colliders.emplace_back(&collider);
}

void RigidBody::OnLateUpdate() {
    if (!visual) return;
    // The comparison can be exact because Fly reads stepEnd back from the object: any difference
    // means that something else has moved it since.
    const bool flying = !isKinematic && Position() == stepEnd;
    visual->SetPosition(flying ? Lerp(stepStart, stepEnd, Time::PhysicsBlend()) : Position());
}

// Nobody hears of a contact until all bodies have moved, so handlers are free to change anything.
void RigidBody::StepAll() {
    std::vector<Notice> notices;
    // Strike and FindOverlaps read the pace of other bodies, so all paces must be known before the
    // first body moves.
    bodies.ForEach([](RigidBody& body) { body.MeasurePace(); });
    bodies.ForEach([&](RigidBody& body) { body.Step(notices); });
    for (const Notice& notice : notices) Deliver(notice);
}

void RigidBody::MeasurePace() {
    // Fly sets stepEnd again after its own move, so for a free body this holds just what was
    // written from outside. A jump faster than kTeleportSpeed gives no pace, or a ball in its way
    // would be flung off.
    pace = (Position() - stepEnd) / kStep;
    if (LengthSquared(pace) > Square(kTeleportSpeed)) pace = kZero;
    stepStart = stepEnd = Position();
}

void RigidBody::Step(std::vector<Notice>& notices) {
    // The flight comes first so that overlaps are sought at the new position; dropping touches
    // comes last because it relies on what both have confirmed.
    if (!isKinematic) Fly(notices);
    for (Collider* own : colliders) {
        if (own && own->IsLive() && !own->isTrigger && !own->IsCharacterController()) {
            FindOverlaps(*own, notices);
        }
    }
    DropOldTouches(notices);
}

void RigidBody::Fly(std::vector<Notice>& notices) {
    // The lookup repeats until it finds a sphere, so one added after the body still counts. A body
    // that has been kinematic from the start never gets here, which is how IsBall tells the two
    // apart.
    if (!ball && (ball = Object().Get<SphereCollider>())) ballRadius = ball->WorldShape().radius;

    if (useGravity) velocity += Physics::kGravity * kStep;
    // The clamp keeps a large drag from turning the velocity round.
    velocity *= Clamp01(1 - drag * kStep);

    if (ball && ball->IsLive()) {
        // Moving stepStart as well makes the drawn flight begin outside the obstacle.
        stepStart = LeaveOverlaps(stepStart, notices);
        Object().SetPosition(Travel(stepStart, notices));
    } else {
        Object().SetPosition(stepStart + velocity * kStep);
    }
    stepEnd = Position();
    Spin();
}

bool RigidBody::IsSolidToMe(const Collider& other) const {
    return !other.isTrigger && !other.IsCharacterController() && other.body != this;
}

// Someone has walked into the ball, or the game has put it down inside something. Scenery goes
// last, so that nobody can push the ball into the ground.
Vec3 RigidBody::LeaveOverlaps(Vec3 position, std::vector<Notice>& notices) {
    // The ball shifts while this list is walked. Twice the radius still covers it after a push of
    // up to one radius.
    const auto& nearby = ColliderIndex::Along(position, position, 2 * ballRadius);
    for (const bool scenery : {false, true}) {
        for (Collider* other : nearby) {
            // The first round takes colliders that have a body, the second those without one.
            if (!IsSolidToMe(*other) || !other->body != scenery) continue;
            const Solid::Nearest nearest = ColliderIndex::ShapeOf(*other).NearestTo(position);
            if (nearest.distance >= ballRadius) continue;
            // With radius 0.5, a distance of 0.2 moves the ball by 0.3; a centre 0.1 inside the
            // shape, at distance -0.1, moves it by 0.6.
            position += nearest.normal * (ballRadius - nearest.distance);
            Strike(*other, nearest, notices);
        }
    }
    return position;
}

Vec3 RigidBody::Travel(Vec3 position, std::vector<Notice>& notices) {
    float timeLeft = kStep;
    // Each round flies straight to the nearest obstacle and bounces there. After the last
    // permitted impact the ball waits at that point, and the rest of the step's time is dropped.
    for (int impacts = 0; impacts < kMostImpactsInStep && !IsZero(velocity); ++impacts) {
        const float speed = Length(velocity);
        const Ray ray{position, velocity / speed};
        float free = speed * timeLeft;
        Collider* obstacle = nullptr;
        const auto& nearby = ColliderIndex::Along(position, ray.At(free), ballRadius + kTouchGap);
        for (Collider* other : nearby) {
            if (!IsSolidToMe(*other)) continue;
            if (const auto distance = ColliderIndex::ShapeOf(*other).Sweep(ray, ballRadius, free)) {
                free = *distance;
                obstacle = other;
            }
        }
        // This needs the final free distance from the loop above, or triggers behind the obstacle
        // would be entered too.
        for (Collider* other : nearby) {
            if (other->isTrigger && other->body != this &&
                ColliderIndex::ShapeOf(*other).Sweep(ray, ballRadius, free)) {
                NoteTrigger(*ball, *other, notices);
            }
        }
        position = ray.At(free);
        if (!obstacle) break;
        // At speed 10 with 0.02 s left, a hit after 0.05 m uses 0.005 s and leaves 0.015 s for the
        // next round.
        timeLeft -= free / speed;
        Strike(*obstacle, ColliderIndex::ShapeOf(*obstacle).NearestTo(position), notices);
    }
    return position;
}

void RigidBody::Strike(Collider& other, const Solid::Nearest& at, std::vector<Notice>& notices) {
    const Vec3 carried = other.body ? other.body->pace : kZero;
    // All is reckoned relative to the surface, so a kinematic body that runs into a resting ball
    // sends it off.
    const Vec3 relative = velocity - carried;
    NoteContact({Notice::Kind::Contact, ball, &other, at.point, at.normal, -relative}, notices);

    const float impact = -Dot(relative, at.normal);
    // A ball that is already parting from the surface keeps its velocity, though the contact has
    // been noted.
    if (impact <= 0) return;
    const Surface& surface = other.surface;
    const Vec3 along = relative + at.normal * impact;
    if (impact > kSoftestBounce) {
        // For a resting surface with normal (0, 1, 0), bounce 0.3 and slide 1, (3, -4, 0) has
        // impact 4 and becomes (3, 1.2, 0).
        velocity = carried + along * surface.slide + at.normal * (impact * surface.bounce);
    } else {
        velocity = carried + along;
    }
    if (at.normal.y < kFloorSlope) return;
    if (impact <= kSoftestBounce) {
        velocity = MoveTowards(velocity, kZero, surface.rollBraking * kStep);
    }
    // Rolling without slipping: normal (0, 1, 0), velocity (3, 0, 0) and radius 0.5 give a spin of
    // (0, 0, -6).
    angularVelocity = ClampLength(Cross(at.normal, velocity) / ballRadius, kFastestSpin);
}

void RigidBody::Spin() {
    if (IsZero(angularVelocity)) return;
    const float degrees = Length(angularVelocity) * kStep * kRadToDeg;
    Object().SetRotation(AngleAxis(degrees, angularVelocity) * Object().Rotation());
}

void RigidBody::FindOverlaps(Collider& own, std::vector<Notice>& notices) {
    Solid shape = own.WorldShape();
    // The flight uses the radius kept from the first step, so the overlap test must as well.
    if (&own == ball) shape.radius = ballRadius;
    for (Collider* other : ColliderIndex::Within(shape.WorldBounds())) {
        // Balls are left out here because they note their contacts with kinematic bodies
        // themselves, in Strike.
        const bool isContact = isKinematic && reportsKinematicContacts && IsSolidToMe(*other) &&
                               other->body && !other->body->IsBall();
        if (other->body == this || !(other->isTrigger || isContact)) continue;
        const Solid::Nearest at = ColliderIndex::ShapeOf(*other).NearestTo(shape);
        if (at.distance > 0) continue;
        if (isContact) {
            const Vec3 relative = other->body->pace - pace;
            NoteContact({Notice::Kind::Contact, &own, other, at.point, at.normal, relative},
                        notices);
        } else {
            NoteTrigger(own, *other, notices);
        }
    }
}

// False when the touch is a new one.
bool RigidBody::Confirm(std::vector<Touch>& touches, Collider& own, Collider& other) {
    for (Touch& touch : touches) {
        // The assignment is meant: it marks the touch for this step and returns true. A new touch
        // starts out confirmed.
        if (touch.own == &own && touch.other == &other) return touch.confirmed = true;
    }
    touches.push_back({&own, &other});
    return false;
}

void RigidBody::NoteContact(const Notice& contact, std::vector<Notice>& notices) {
    if (!Confirm(contacts, *contact.own, *contact.other)) notices.push_back(contact);
}

void RigidBody::NoteTrigger(Collider& own, Collider& trigger, std::vector<Notice>& notices) {
    if (!Confirm(triggers, own, trigger)) notices.push_back({Notice::Kind::Enter, &own, &trigger});
}

// A touch that ends because a collider was switched off ends in silence.
void RigidBody::DropOldTouches(std::vector<Notice>& notices) {
    const auto isGone = [](const Touch& touch) {
        return !touch.own || !touch.other || !touch.own->IsLive() || !touch.other->IsLive();
    };
    // An unconfirmed contact lives on until the gap exceeds kTouchGap. A ball 0.01 above the
    // ground is still touching; at 0.03 the contact ends, and the next landing is news.
    std::erase_if(contacts, [&](const Touch& touch) {
        if (isGone(touch)) return true;
        return !touch.confirmed &&
               touch.other->WorldShape().NearestTo(touch.own->WorldShape()).distance > kTouchGap;
    });
    // Dead touches must go before the loop below, which would otherwise send exits for them.
    std::erase_if(triggers, isGone);
    for (const Touch& touch : triggers) {
        if (!touch.confirmed) notices.push_back({Notice::Kind::Exit, touch.own, touch.other});
    }
    std::erase_if(triggers, [](const Touch& touch) { return !touch.confirmed; });
    // Resetting comes last, so that the next step has to confirm each touch anew.
    for (Touch& touch : contacts) touch.confirmed = false;
    for (Touch& touch : triggers) touch.confirmed = false;
}

void RigidBody::Deliver(const Notice& notice) {
    const auto tellObject = [&](SceneObject& object, Collider& other, float side) {
        // By index, as a handler may add components.
        for (size_t i = 0; i < object.Components().size(); ++i) {
            Component& component = *object.Components()[i];
            // Asked for each component in turn, as an earlier handler may have switched this one
            // off.
            if (!component.IsLive()) continue;
            RunGuarded(object, [&] {
                switch (notice.kind) {
                    case Notice::Kind::Enter: return component.OnTriggerEnter(other);
                    case Notice::Kind::Exit: return component.OnTriggerExit(other);
                    case Notice::Kind::Contact:
                        return component.OnCollisionEnter({other, notice.point,
                                                           notice.normal * side,
                                                           notice.relativeVelocity * side});
                }
            });
        }
    };
    const auto tell = [&](Collider& receiver, Collider& other, float side) {
        tellObject(receiver.Object(), other, side);
        // A collider on a child also reports to the body's object; when both are the same object,
        // it hears once.
        if (receiver.body && &receiver.body->Object() != &receiver.Object()) {
            tellObject(receiver.body->Object(), other, side);
        }
    };
    // Normal and velocity are stored as own sees them, so the other side gets them negated.
    tell(*notice.other, *notice.own, -1);
    tell(*notice.own, *notice.other, 1);
}

}  // namespace engine
