/*
 * Sets up and steers the body that characters share: its animator, bones, colliders and place on
 * the pitch. OnCreate gathers the components and bones and drops the figure onto the turf; OnStart
 * then collects the colliders, and until it has run SetCollidersEnabled can only note the wanted
 * state. The turning and leg methods act on the object and animator found in OnCreate.
 */
#include "players/character_base.h"

#include <array>

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "match/in_game_state.h"
#include "presentation/replay_manager.h"
#include "presentation/stadium.h"
#include "team/goal_keeper.h"

namespace game {
namespace {

// The snap onto the pitch looks this far up and down from the feet.
constexpr float kFloorProbeHeight = 1.0f;
// Counted from the raised start, so the ray ends 9 below the feet: 10 less the 1 it begins above
// them.
constexpr float kFloorProbeLength = 10.0f;
// The feet rest this far above the turf.
constexpr float kFloorClearance = 0.1f;

// A controller that is "off" keeps a sliver of itself, so that casts still find the character.
constexpr float kShrunkControllerSize = 0.1f;

// A half turn at scale 1 thus takes a quarter of a second.
constexpr float kTurnRate = 720.0f;  // degrees a second at scale 1
// A squared distance, to be compared without a root: it stands for a gap of 0.00001.
constexpr float kSameSpotSquared = 1e-10f;

constexpr std::string_view kRigPrefix = "mixamorig:";

struct BoneName {
    Handle<SceneObject> CharacterBase::*bone;
    std::string_view name;
};
// Each entry pairs a member pointer with a bone's name, so a new bone needs only a line here and
// its field.
constexpr std::array kBones{
    BoneName{&CharacterBase::RightHandBone, "RightHand"},
    BoneName{&CharacterBase::LeftHandBone, "LeftHand"},
    BoneName{&CharacterBase::HeadBone, "Head"},
    BoneName{&CharacterBase::HeadTopEndBone, "HeadTop_End"},
    BoneName{&CharacterBase::SpineBone, "Spine1"},
    BoneName{&CharacterBase::LeftFootBone, "LeftFoot"},
    BoneName{&CharacterBase::RightFootBone, "RightFoot"},
};

}  // namespace

void CharacterBase::OnCreate() {
    areCollidersEnabled = true;
    entity4Record = &Object().Add<Entity4Record>();
    animator = Object().Get<Animator>();
    // An animator on the object itself wins over one on a child.
    if (!animator) animator = Object().GetInChildren<Animator>(true);
    rb = Object().Get<RigidBody>();
    SnapToPitch();
    inGame = FindComponent<InGameState_Script>();

    if (LightingManager::fakeShadows) {
        instanceBlobShadow = &Instantiate(LoadTemplate(kFakeShadow), Object());
    }
    SetBonesReferences();
}

// When the ray meets no pitch, both his position and floorYpos stay as they were. With turf at
// height 0 he ends at 0.1, and floorYpos holds that same 0.1.
void CharacterBase::SnapToPitch() {
    const Vec3 from = Position() + kUp * kFloorProbeHeight;
    const auto hit = Physics::Raycast(from, -kUp, kFloorProbeLength, MaskOf({"Pitch"}));
    if (!hit) return;
    Object().SetPosition(hit->point + kUp * kFloorClearance);
    floorYpos = hit->point.y + kFloorClearance;
}

void CharacterBase::OnStart() {
    BaseVantorFSM::OnStart();
    // Emptied first, so that a second start doesn't list the colliders twice.
    colliders.clear();
    for (Collider* collider : Object().GetAllInChildren<Collider>(true)) {
        colliders.emplace_back(collider);
    }
    // The character controller is a capsule too, but it is not the body that others touch.
    mainCapsuleCollider = nullptr;
    for (CapsuleCollider* capsule : Object().GetAllInChildren<CapsuleCollider>(true)) {
        if (capsule->IsCharacterController()) continue;
        mainCapsuleCollider = capsule;
        break;
    }
    if (!mainCapsuleCollider) LogError("No Capsule Collider FOUND! on {}", Object().name);
}

void CharacterBase::SetBonesReferences() {
    for (const auto& [bone, name] : kBones) {
        SceneObject* found = Helper::SearchHierarchyForBone(Object(), name);
        // The bare name is tried first, then the prefixed one, such as "mixamorig:RightHand". A
        // bone found under neither leaves its field null.
        if (!found) {
            found = Helper::SearchHierarchyForBone(Object(),
                                                   std::string(kRigPrefix) + std::string(name));
        }
        this->*bone = found;
    }
}

void CharacterBase::Reset() {
    if (!animator) return;
    animator->Rebind();
    animator->ResetTrigger("triunfo");
    animator->ResetTrigger("derrota");
    animator->SetFloat("MoveX", 0);
    animator->SetFloat("MoveZ", 0);
    // The keeper's controller declares none of these parameters, so he skips them.
    if (!dynamic_cast<GoalKeeper_Script*>(this)) {
        animator->SetInteger("caer", 0);
        animator->ResetTrigger("tackle");
        animator->ResetTrigger("saque_corner");
        animator->ResetTrigger("saque_banda");
        animator->ResetTrigger("jump_barrier");
        animator->SetInteger("sad", 0);
    }
    animator->applyRootMotion = false;
}

// Our bodies are never interpolated, so a teleport is a plain write: nothing blends the jump.
void CharacterBase::SetPosition(Vec3 pos) { Object().SetPosition(pos); }

void CharacterBase::SetRotation(Quat rot) { Object().SetRotation(rot); }

void CharacterBase::RotateY(Vec3 target, float scale) {
    const Vec3 position = rb ? rb->Position() : Position();
    if (LengthSquared(target - position) < kSameSpotSquared) return;
    const Vec3 direction = Normalized(Flat(target - position));
    if (IsZero(direction)) return;
    const Quat wanted = LookRotation(direction);
    Object().SetRotation(
        RotateTowards(Object().Rotation(), wanted, kTurnRate * scale * Time::Delta()));
}

// Turns him at once, where RotateY takes several frames over a wide angle.
void CharacterBase::Face(Vec3 point) { Object().SetForward(Flat(point - Position())); }

void CharacterBase::StopLegs() {
    if (!animator) return;
    animator->SetFloat("MoveX", 0);
    animator->SetFloat("MoveZ", 0);
}

void CharacterBase::SetCollidersEnabled(bool value) {
    // Recorded even when the list is still empty.
    areCollidersEnabled = value;
    if (colliders.empty()) return;
    for (const Handle<Collider>& collider : colliders) {
        if (!collider) continue;
        auto* controller = dynamic_cast<CharacterController*>(collider.Get());
        if (!controller) {
            collider->SetEnabled(value);
            continue;
        }
        // Turning on also restores the size, since turning off only shrinks the controller and
        // leaves its enabled state alone.
        if (value) {
            if (!controller->IsEnabled()) controller->SetEnabled(true);
            controller->SetRadius(originalCCRadius);
            controller->SetHeight(originalCCHeight);
        } else {
            controller->SetRadius(kShrunkControllerSize);
            controller->SetHeight(kShrunkControllerSize);
        }
    }
}

}  // namespace game
