// Freezing a player for the pause, keeping him in a snapshot, seating a substitute, and the debug
// colouring of his body.
#include <stdexcept>

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "foundations/globals.h"
#include "foundations/my_random.h"
#include "foundations/snapshot_files.h"
#include "match/in_game_state.h"
#include "players/animators.h"
#include "players/player.h"
#include "players/player_locomotion.h"
#include "team/team.h"

namespace game {
namespace {

// The same key serves his own fields, his locomotion and his pose. They don't clash because
// SnapshotFile gives each of the three a file of its own.
constexpr std::string_view kPlayerKey = "Player";
// Seconds. Each substitute draws his own delay between these two bounds, so players seated in the
// same frame needn't sit down together.
constexpr float kLeastSitDelay = 0.1f;
constexpr float kMostSitDelay = 0.2f;
constexpr int kSitPoses = 4;

// What a snapshot keeps of his animator besides its parameters.
struct AnimatorRecord {
    // The hash of the state that was playing. LoadAnimatorSnapshot wraps it in an AnimatorId again
    // to play it.
    int state = 0;
    float normalizedTime = 0;
    bool rootMotion = false;

    void Describe(Fields& fields) {
        fields("state", state)("normalizedTime", normalizedTime)("rootMotion", rootMotion);
    }
};

}  // namespace

void Player_Script::OnPause() {
    // The pause screen may come back without a resume in between; the first freeze is the one
    // to undo.
    if (frozen) return;
    frozen = true;
    if (fsm) fsm->Pause();
    if (animator) {
        // The speed must be read before it is zeroed. If a second pause got this far it would
        // store 0, and OnResume would then leave the animator standing still.
        pausedSpeedAnimator = animator->speed;
        animator->speed = 0;
    }
    // Only a copy is taken and the velocity itself isn't zeroed here. OnResume writes the copy
    // back over whatever the velocity has become by then.
    if (locomotion) pausedCurrentVelocity = locomotion->currentVelocity;
    pausedtimeToAllowInputAgain = timeToAllowInputAgain;
}

void Player_Script::OnResume() {
    // Without a freeze to undo, the paused copies are stale or were never filled, and writing them
    // back would overwrite live values.
    if (!frozen) return;
    frozen = false;
    if (fsm) fsm->Resume();
    if (animator) animator->speed = pausedSpeedAnimator;
    if (locomotion) locomotion->currentVelocity = pausedCurrentVelocity;
    timeToAllowInputAgain = pausedtimeToAllowInputAgain;
}

// One list serves both directions, since SaveSnapshot and LoadSnapshot both hand over the whole
// player. The frozen flag and the copies made by OnPause aren't in it, so a snapshot doesn't carry
// a pause.
void Player_Script::Describe(Fields& fields) {
    // His side numbered him when it was loaded, and his files are named by that number: it is kept
    // in a snapshot, and never taken from one.
    int numberedBySide = indexInTeam;
    fields("type", type)("indexInTeam", numberedBySide)("stamina", stamina);
    fields("needRunFast", needRunFast)("targetPosition", targetPosition);
    fields("checkPoint", checkPoint)("bCheckPointReached", bCheckPointReached);
    fields("directionInputPlayer", directionInputPlayer)("prevDirection", prevDirection);
    fields("cantBeOwner", cantBeOwner)("isInKindControllingState", isInKindControllingState);
    fields("timeToBeSelectable", timeToBeSelectable);
    fields("timeToAllowInputAgain", timeToAllowInputAgain);
    fields("timeToControlBallAgain", timeToControlBallAgain);
    fields("timeDribbingStep", timeDribbingStep)("randomDistanceToShoot", randomDistanceToShoot);
    fields("passSequence", passSequence)("shootSequence", shootSequence)("sequence", sequence);
    fields("calculatedVelocityPass", calculatedVelocityPass);
    // The key is the string, not the member's name: here and in the next line it goes without the
    // member's leading underscore. Renaming a member is harmless to saved files, but changing the
    // string is not.
    fields("calculatedVelocityShoot", _calculatedVelocityShoot);
    fields("dirForwardPassOrShoot", _dirForwardPassOrShoot);
    fields("distancePassOrShoot", distancePassOrShoot);
    fields("CPUisGoingToPass", CPUisGoingToPass)("CPUisGoingToAirPass", CPUisGoingToAirPass);
    fields("CPUisGoingToShoot", CPUisGoingToShoot)("CPUisGoingSaqueBanda", CPUisGoingSaqueBanda);
    fields("CPUisGoingCorner", CPUisGoingCorner);
    fields("typeCabezazo", typeCabezazo)("targetPosHead", targetPosHead);
    fields("bHittedBallWithHead", bHittedBallWithHead)("isOnFloor", isOnFloor);
    fields("tackleEnded", tackleEnded)("isInvolvedInPossibleFault", isInvolvedInPossibleFault);
    fields("angleTackle", angleTackle)("normalFaults", normalFaults)("yellowCards", yellowCards);
    fields("timeToCheckTackleAgain", timeToCheckTackleAgain);
    fields("timeToCheckRoboBalonAgain", timeToCheckRoboBalonAgain);
    fields("bKickOffer", bKickOffer)("timeToKickOffCPU", timeToKickOffCPU);
    fields("throwedSaqueBanda", throwedSaqueBanda)("saqueBandaEnded", saqueBandaEnded);
    fields("isStaying", isStaying)("distanceMoved", distanceMoved)("timeElapsed", timeElapsed);
    fields("offSetGuard", offSetGuard)("timeGetNewRandomOffset", timeGetNewRandomOffset);
    fields("desiredSpeedGoForBall", desiredSpeedGoForBall);
    fields("timeToDetermineIfDribbleOrPass", timeToDetermineIfDribbleOrPass);
    fields("timeResting", timeResting)("distanceToAllowMoveAutomatic",
                                       distanceToAllowMoveAutomatic);
    fields("arrivedCelebreationPoint", arrivedCelebreationPoint);
}

// Saving and loading both build their names here, so they agree as long as his side and number do.
// With folder "snap", part "Fsm_" and number 7 in the local team, the result is
// "snap/Player_Fsm_local_7". An empty part gives "snap/Player_local_7".
static std::string SnapshotFile(const std::string& folder, std::string_view part,
                                const Player_Script& player) {
    // A player without a team is named as a visitor.
    const bool isLocal = player.MyTeam && player.MyTeam->isLocal;
    return fmt::format("{}/Player_{}{}{}", folder, part, isLocal ? "local_" : "visit_",
                       player.indexInTeam);
}

void Player_Script::SaveSnapshot(const std::string& folder) {
    // A man on the bench writes no files at all, and LoadSnapshot makes the same test so that it
    // doesn't look for them.
    if (isInBanquillo) return;
    Storage::Save(kPlayerKey, *this, SnapshotFile(folder, "", *this));
    if (locomotion)
        Storage::Save(kPlayerKey, *locomotion, SnapshotFile(folder, "Locomotion_", *this));
    SavePose(kPlayerKey, Object(), SnapshotFile(folder, "transform_", *this));
    Storage::Save("Fsm", std::string(GetState()), SnapshotFile(folder, "Fsm_", *this));

    SaveAnimatorSnapshot(SnapshotFile(folder, "Animator_", *this));
}

void Player_Script::SaveAnimatorSnapshot(const std::string& file) const {
    const Animator* own = Object().Get<Animator>();
    // Without a controller nothing is written, and the loader recognises that by the absence of
    // the "Animator" key.
    if (!own || !own->controller()) return;
    const AnimatorStateInfo now = own->currentState();
    // The state hash and the parameters below belong to this controller, so the loader has to know
    // which one it was before it applies them.
    Storage::Save("Controller", own->controller()->Name(), file);
    Storage::Save("Animator", AnimatorRecord{now.hash, now.normalizedTime, own->applyRootMotion},
                  file);
    Storage::Save("CurrentStateAnimator", now.hash, file);
    Storage::Save("NormalizedTime", now.normalizedTime, file);
    const std::vector<AnimatorParameter>& parameters = own->controller()->Parameters();
    Storage::Save("ParamCount", static_cast<int>(parameters.size()), file);
    for (const AnimatorParameter& parameter : parameters) {
        // The prefix keeps a parameter's name from colliding with the other keys in the same file,
        // such as "Controller".
        const std::string key = "AnimatorParam_" + parameter.name;
        switch (parameter.type) {
            case ParameterType::Float:
            case ParameterType::CurveFloat:
                Storage::Save(key, own->GetFloat(parameter.id), file);
                break;
            case ParameterType::Int: Storage::Save(key, own->GetInteger(parameter.id), file); break;
            case ParameterType::Bool:
            case ParameterType::Trigger:
                Storage::Save(key, own->GetBool(parameter.id), file);
                break;
        }
    }
}

void Player_Script::LoadSnapshot(const std::string& folder) {
    if (isInBanquillo) return;
    // This overwrites his fields, but indexInTeam is not taken from the file, so the names built
    // for the remaining files still point at his own.
    LoadInto(kPlayerKey, *this, SnapshotFile(folder, "", *this));
    if (locomotion) LoadInto(kPlayerKey, *locomotion, SnapshotFile(folder, "Locomotion_", *this));
    const auto pose =
        Storage::Load<PoseRecord>(kPlayerKey, SnapshotFile(folder, "transform_", *this));
    SetPosition(pose.position);
    SetRotation(pose.rotation);
    const auto state = Storage::Load<std::string>("Fsm", SnapshotFile(folder, "Fsm_", *this));
    if (fsm) {
        fsm->ForceState(state);
        fsm->SetEnabled(true);
    }

    // The animator comes last, so that the saved animation has the final word over anything that
    // forcing the state may have started.
    LoadAnimatorSnapshot(SnapshotFile(folder, "Animator_", *this));
}

void Player_Script::LoadAnimatorSnapshot(const std::string& file) {
    Animator* own = Object().Get<Animator>();
    if (!own || !own->controller() || !Storage::HasKey("Animator", file)) return;
    const auto record = Storage::Load<AnimatorRecord>("Animator", file);
    // A keeper may have been playing outfield actions, on the outfield controller.
    if (const auto controller = Storage::TryLoad<std::string>("Controller", file)) {
        if (*controller != own->controller()->Name()) {
            try {
                // The swap has to come before the parameters and the Play below, which both refer
                // to whatever controller is in place.
                own->SetController(LoadAnimatorController(*controller));
            } catch (const std::invalid_argument&) {
                // An unknown name is reported as a storage error, so a caller handles it like
                // other unusable snapshot data.
                throw StorageError("it names an animator controller that the game hasn't got");
            }
        }
    }
    own->applyRootMotion = record.rootMotion;
    for (const AnimatorParameter& parameter : own->controller()->Parameters()) {
        const std::string key = "AnimatorParam_" + parameter.name;
        // A parameter the file doesn't mention keeps its present value.
        if (!Storage::HasKey(key, file)) continue;
        switch (parameter.type) {
            case ParameterType::Float:
            case ParameterType::CurveFloat:
                own->SetFloat(parameter.id, Storage::Load<float>(key, file));
                break;
            case ParameterType::Int:
                own->SetInteger(parameter.id, Storage::Load<int>(key, file));
                break;
            case ParameterType::Bool:
                own->SetBool(parameter.id, Storage::Load<bool>(key, file));
                break;
            case ParameterType::Trigger:
                Storage::Load<bool>(key, file);  // a trigger that was set has done its work
                break;
        }
    }
    // Played after the parameters are set, so that the immediate pose below is worked out from the
    // restored values.
    own->Play(AnimatorId(record.state), record.normalizedTime);
    // At once: a request left for the pass would give way to any Play of the state he was in.
    own->PoseNow();
}

void Player_Script::SetBanquillo() {
    if (!isInBanquillo) return;
    StartRoutine(WaitAndPlaySitAnim(MyRandom::Range(1, kSitPoses + 1)));
    if (HeadBone) HeadBone->SetLocalScale(Globals::HEAD_SCALE);
    // The routine still has at least 0.1 seconds to wait at this point, so the sitting pose is set
    // after he has been disabled.
    SetEnabled(false);
}

// The pose number is taken by value, so it lives in the coroutine and outlasts the call that drew
// it.
Routine Player_Script::WaitAndPlaySitAnim(int rnd) {
    co_await Seconds(MyRandom::Range(kLeastSitDelay, kMostSitDelay));
    // Tested after the wait rather than before it, because the animator may have gone in the
    // meantime.
    if (animator) animator->SetInteger("Sit", rnd);
}

void Player_Script::ChangeShaders(bool debug, Color colorDebug) {
    if (!skinned) return;
    if (!debug) {
        skinned->material = originalMaterial;
        return;
    }
    // Without a debug material to copy, he keeps the material he is wearing.
    if (!inGame || !inGame->debugPlayer) return;
    // He gets a copy of his own, because colouring the shared debug material would tint every
    // player who uses it.
    skinned->material = std::make_shared<Material>(*inGame->debugPlayer);
    skinned->material->SetColor(Material::kColor, colorDebug);
}

}  // namespace game
