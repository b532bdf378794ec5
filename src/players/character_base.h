// What everybody on the pitch has in common, referee included: a body with bones and colliders,
// an animator, and a graph that drives him.
#pragma once

#include <vector>

#include "foundations/base_vantor_fsm.h"
#include "foundations/fwd.h"
#include "foundations/helper.h"

namespace engine {
class Animator;
class AudioSource;
class CapsuleCollider;
class RigidBody;
}  // namespace engine

namespace game {

class Entity4Record;

// The template of the blob under a figure, which every character carries while the lighting asks
// for fake shadows.
inline constexpr const char* kFakeShadow = "FakeShadow";

class CharacterBase : public BaseVantorFSM {
public:
    void OnCreate() override;
    void OnStart() override;

    // Puts the animator back to its default state, for a restart.
    virtual void Reset();
    // These two teleport: the rigid body does not blend the jump.
    virtual void SetPosition(Vec3 pos);
    void SetRotation(Quat rot);
    // One frame of turning on the spot, at 720 degrees a second times `scale`.
    void RotateY(Vec3 target, float scale);
    // Turns at once, staying upright.
    void Face(Vec3 point);
    // Sets the animator's "MoveX" and "MoveZ" to zero.
    void StopLegs();
    // The character controller is never switched off by this; it shrinks instead.
    void SetCollidersEnabled(bool value);
    void SetBonesReferences();

    // The match around him. There is no controller in the tutorial, and no ball until it loads.
    Handle<InGameState_Script> inGame;
    Handle<Sphere> sphere;

    // His parts. The colliders are known from the start step on.
    Handle<Animator> animator;
    Handle<AudioSource> audioSource;
    Handle<RigidBody> rb;
    Handle<Entity4Record> entity4Record;
    Handle<SceneObject> instanceBlobShadow;
    std::vector<Handle<Collider>> colliders;
    Handle<CapsuleCollider> mainCapsuleCollider;
    float originalCCRadius = 0;
    float originalCCHeight = 0;
    bool areCollidersEnabled = true;

    Handle<SceneObject> RightHandBone;
    Handle<SceneObject> LeftHandBone;
    Handle<SceneObject> HeadBone;
    Handle<SceneObject> HeadTopEndBone;
    Handle<SceneObject> SpineBone;
    Handle<SceneObject> LeftFootBone;
    Handle<SceneObject> RightFootBone;

    // Where he steers and kicks, in the world: a person's stick, or the computer's choice.
    Vec3 directionInputPlayer;
    Vec3 prevDirection;
    Vec3 oldPos;  // at the start of the frame
    float floorYpos = 0;
    float distanceBestSelection = 0;  // the side's sort key
    Helper::MyBool arrivedToPoint = Helper::MyBool::YES;

private:
    void SnapToPitch();
};

}  // namespace game
