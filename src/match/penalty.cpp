// The penalty, in a match after a foul in the area and at every kick of a shoot-out.

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "foundations/communicator.h"
#include "foundations/my_random.h"
#include "match/arrow_selector.h"
#include "match/penalties_array.h"
#include "match/pitch_triggers.h"
#include "match/referee.h"
#include "match/set_piece.h"
#include "presentation/camera_manager.h"
#include "presentation/camera_rigs.h"
#include "presentation/goal_net.h"
#include "team/goal_keeper.h"
#include "team/sphere.h"
#include "team/tactics_manager.h"

namespace game {
namespace {

using namespace set_piece;

constexpr float kTakerStandOff = 1.3f;  // behind the spot
constexpr float kRefereeAside = 7.0f;   // along the goal line's direction
constexpr float kCameraBack = 33.0f;    // the penalty rig stands behind the taker
constexpr float kCameraUp = 10.0f;
constexpr float kCameraTilt = 12.0f;     // degrees, looking down
constexpr float kDiveOrderDelay = 1.0f;  // the keeper goes once the taker is on his way
constexpr float kHumanFollowThrough = 2.0f;
constexpr float kComputerRunUp = 3.0f;
constexpr float kComputerFollowThrough = 2.0f;
constexpr float kShootOutJudgeAfter = 1.0f;
constexpr float kShootOutWalkBack = 3.0f;
constexpr float kShotChargeLeast = 0.1f, kShotChargeMost = 1.0f;
constexpr float kStickDeadZone = 0.5f;
constexpr float kPenaltyCameraRestoreDelay = 1.0f;

using EDirGK = InGameState_Script::EDirGK;

// A static flag of the shoot-out, so it holds for both sides and needs no pointer to the
// component.
bool InShootOut() { return PenaltiesArray::IsInPenaltyArray; }

// Outfield players stand where they are in a shoot-out, and on the penalty table in a match.
void PlaceForPenalty(const TacticsManager& tactics, Player_Script& player,
                     const Tactic::Table& table, bool defending) {
    // In a shoot-out nobody is moved. An outfield player's target becomes the place where he
    // stands, which leaves him no way to walk, while a keeper's target is left as it was.
    if (InShootOut()) {
        if (!player.IsKeeper()) player.targetPosition = player.Position();
        return;
    }
    player.targetPosition = tactics.GetInitTacticPositionInField(player, table, defending);
    player.SetPosition(player.targetPosition);
}

void StopWalking(Player_Script& player) {
    player.animator->SetFloat(Player_Script::HASH_MOVE_X, 0);
    player.animator->SetFloat(Player_Script::HASH_MOVE_Z, 0);
}

}  // namespace

// Sets the scene for one kick. The taker comes from Aggreded and the spot from
// PointOfPossibleFault, and the taker is handed on to PENALTY through candidateTosaque. With no
// taker it stops after stilling the nets and clearing the two flags, and candidateTosaque keeps
// its old value.
void InGameState_Script::PENALTY_INIT() {
    // The nets stand still, so that the ball is seen to go in.
    for (NetCloth* net : FindComponents<NetCloth>()) {
        net->SetIsSimulating(false);
        if (net->colliderWhenGoal) net->colliderWhenGoal->SetActive(false);
    }
    isInAmonestacion = false;
    freeKickOrdered = false;
    Player_Script* taker = Aggreded.Get();
    if (!taker) return;
    Team& takers = *taker->MyTeam;
    // This also moves the side that had the ball until now into LastTeamToOwnBall.
    SetTeamToHasPosession(&takers);
    PlaceBall(*sphere, PointOfPossibleFault);
    // Read only after the ball has been placed, since the taker, both sides, the referee and the
    // clear space are all set out from here.
    const Vec3 ball = sphere->Position();

    // Both sides kick at the same goal in a shoot-out, so the taker's own target would be the
    // wrong one for one of them.
    const SceneObject* goal = InShootOut() && penaltiesArray && penaltiesArray->goalTransform
                                  ? penaltiesArray->goalTransform.Get()
                                  : takers.goalTarget.Get();
    // The goal faces into the pitch, so adding its forward direction puts the taker on the far
    // side of the ball. With the ball at z = 40 and a goal facing towards negative z, he stands at
    // z = 38.7.
    taker->SetPosition(ball + kTakerStandOff * goal->Forward());
    // The line above gave him the ball's height, and this puts him back on his own floor level.
    taker->SetPosition(WithY(taker->Position(), taker->floorYpos));
    taker->animator->SetBool("strafe", false);
    taker->animator->Play("Idle");
    taker->Face(Level(*taker, ball));
    candidateTosaque = taker;
    taker->Reset();
    if (takers.isHuman) {
        GiveControl(taker);
        ArrowSelector->Begin(*taker, kZero, game::ArrowSelector::TypeAction::PENALTY);
    }

    // The taker is skipped because he is already placed, and a formation order would pull him away
    // from the ball.
    ForEachOnPitch(&takers, [&](Player_Script& player) {
        if (&player == taker) return;
        player.Reset();
        StopWalking(player);
        SendToFormation(player);
        PlaceForPenalty(*tm, player, takers.tacticsSettings.penaltyAttack, false);
    });

    // After a foul the defenders are the side of the man who committed it. With no such man on
    // record they are the taker's rivals.
    Team* defenders =
        WhoCommitPossibleFault ? WhoCommitPossibleFault->MyTeam.Get() : takers.rivalTeam.Get();
    ForEachOnPitch(defenders, [&](Player_Script& player) {
        player.Reset();
        player.animator->SetBool("strafe", true);
        StopWalking(player);
        player.Face(Level(player, ball));
        if (player.IsKeeper()) {
            // The keeper gets this event in place of the formation order that the others get.
            player.SendEvent("FORCE_REST");
        } else {
            SendToFormation(player);
        }
        if (!InShootOut()) player.Reset();
        PlaceForPenalty(*tm, player, defenders->tacticsSettings.penaltyDefend, true);
        // In a match the player has just been moved, so the direction to the ball has changed
        // since he was first turned. In a shoot-out he has not moved and the first turn still
        // holds.
        if (!InShootOut()) player.Face(Level(player, ball));
    });

    if (referee) {
        // The referee keeps his own height, and both calls use it, so he looks level and not down
        // at the ball.
        referee->SetPosition(WithY(ball, referee->Position().y) + kRight * kRefereeAside);
        referee->Face(WithY(ball, referee->Position().y));
    }

    CameraManager& cameras = CameraManager::Instance();
    cameras.ChangeCamera(STYLE::PENALTY);
    if (cameras.cameraPenalty) {
        SceneObject& rig = cameras.cameraPenalty->Object();
        // The rig first takes the taker's place and rotation, because the steps back and up are
        // measured along its own axes. The tilt has to come last: with 12 degrees already applied,
        // going 33 back would also lift the rig by about 6.9.
        rig.SetPosition(taker->Position());
        rig.SetRotation(taker->Object().Rotation());
        rig.SetPosition(rig.Position() - kCameraBack * rig.Forward() + kCameraUp * rig.Up());
        rig.SetRotation(rig.Rotation() * AngleAxis(kCameraTilt, kRight));
    }

    KeepClear(*taker, taker->Position());
    GiveControl(taker);
}

// Can be called repeatedly while a kick is pending. canShootPenalty for a human side and
// _coroutineRunning for the computer let one call start the shot and make the following ones pass
// it by. The keeper's direction is still renewed each time.
void InGameState_Script::PENALTY() {
    Player_Script* taker = candidateTosaque.Get();
    if (!taker) return;
    // The shoot-out does not wait for the whistle.
    if (!InShootOut() && !UntilAudioIsFinished) return;

    Team& takers = *taker->MyTeam;
    Team* defenders = takers.rivalTeam.Get();
    GoalKeeper_Script* keeper = defenders ? defenders->myGoalKeeper.Get() : nullptr;
    if (takers.isHuman) {
        // The input is read before RequiredShoot is asked, so a shot is judged on this call's
        // input.
        taker->InputSaque_PenaltyShooter();
        if (takers.RequiredShoot() && canShootPenalty) {
            canShootPenalty = false;
            StartRoutine(WaitAndShootHuman(taker, keeper));
        }
    } else if (!_coroutineRunning) {
        // Raised before the routine starts and lowered by the routine at its end, so further calls
        // in between do not start a second shot.
        _coroutineRunning = true;
        StartRoutine(WaitAndShootCPU(taker, keeper));
    }

    if (defenders && defenders->isHuman) {
        // Overwritten at each call, so the direction held last is the one that stands.
        LastDirectionChoosen = CheckArrowSelected(defenders->fHorizontal, defenders->fVertical);
    } else {
        // The range leaves out its upper bound, so the added one lets NONE be drawn too.
        LastDirectionChoosen =
            static_cast<EDirGK>(MyRandom::Range(0, static_cast<int>(EDirGK::NONE) + 1));
    }
}

// The shot goes off at once and the keeper's order follows at 1 second. A match gets its camera
// back at 2 seconds and is done. A shoot-out is told to go on at 3, and the taker is put at the
// centre at 6. The players come as handles and are checked again after the waits, since they may
// be gone by then.
Routine InGameState_Script::WaitAndShootHuman(Handle<Player_Script> player,
                                              Handle<GoalKeeper_Script> gk) {
    canShootPenalty = false;
    if (!player) co_return;
    if (gk) gk->SendEventDelay("FORCE_CATCH_SHOOT", kDiveOrderDelay);
    player->SendEvent("Shoot");
    co_await Seconds(kHumanFollowThrough);
    if (!InShootOut()) {
        CameraManager::Instance().ChangeCamera(Communicator::match.camera);
        co_return;
    }
    co_await Seconds(kShootOutJudgeAfter);
    // Sent before the taker is checked, so that the shoot-out moves on even if he no longer
    // exists.
    if (penaltiesArray) penaltiesArray->SendEvent("Continue");
    if (!player) co_return;
    player->SendEvent("Rest");
    co_await Seconds(kShootOutWalkBack);
    if (player) player->SetPosition(center->Position());
}

// The same course as for a human, but 3 seconds later: shot at 3, camera at 5, "Continue" at 6 and
// the walk back at 9. _coroutineRunning stays up throughout, and each way out has to lower it, or
// PENALTY would start no further computer shot.
Routine InGameState_Script::WaitAndShootCPU(Handle<Player_Script> player,
                                            Handle<GoalKeeper_Script> gk) {
    _coroutineRunning = true;
    co_await Seconds(kComputerRunUp);
    if (!player) {
        _coroutineRunning = false;
        co_return;
    }
    if (gk) gk->SendEventDelay("FORCE_CATCH_SHOOT", kDiveOrderDelay);
    // A random charge from 0.1 to 1, so the strength differs from kick to kick.
    const float charge = GameRandom().Range(kShotChargeLeast, kShotChargeMost);
    StartRoutine(player->SimulateShootPenaltyInput(charge, "Shoot"));
    player->CPUisGoingToShoot = true;
    co_await Seconds(kComputerFollowThrough);
    if (!InShootOut()) {
        CameraManager::Instance().ChangeCamera(Communicator::match.camera);
        _coroutineRunning = false;
        co_return;
    }
    co_await Seconds(kShootOutJudgeAfter);
    if (penaltiesArray) penaltiesArray->SendEvent("Continue");
    if (player) player->SendEvent("Rest");
    co_await Seconds(kShootOutWalkBack);
    if (player) player->SetPosition(center->Position());
    _coroutineRunning = false;
}

// Turns the stick into a dive, with anything within 0.5 of the middle counting as neutral on that
// axis. For example, (-0.8, 0.2) gives LEFT_MEDIUM, (0.7, 0.9) gives RIGHT_UP and (0.2, 0.9) gives
// UP. A stick at rest gives NONE.
InGameState_Script::EDirGK InGameState_Script::CheckArrowSelected(float horiz, float vert) {
    const float h = horiz, v = vert, edge = kStickDeadZone;
    const bool level = -edge < v && v < edge;
    if (level && h < -edge) return EDirGK::LEFT_MEDIUM;
    if (level && h > edge) return EDirGK::RIGHT_MEDIUM;
    if (v < -edge && h < -edge) return EDirGK::LEFT_DOWN;
    if (v < -edge && h > edge) return EDirGK::RIGHT_DOWN;
    if (v > edge && h < -edge) return EDirGK::LEFT_UP;
    if (v > edge && h > edge) return EDirGK::RIGHT_UP;
    // Low and only a little to one side, the keeper goes down the other way.
    if (v < -edge && h < 0) return EDirGK::DOWN_RIGHT;
    // The low corners have already returned above, so the sideways value here is at most 0.5. A
    // stick at (0.3, -0.9) ends up here.
    if (v < -edge && h > 0) return EDirGK::DOWN_LEFT;
    if (v > edge && -edge < h && h < edge) return EDirGK::UP;
    return EDirGK::NONE;
}

// Switches off the penalty cameras after a second. Each area is reached through the second player
// in a side's list, so a side with fewer than two players contributes none.
Routine InGameState_Script::WaitAndRestoreMainCamera() {
    co_await Seconds(kPenaltyCameraRestoreDelay);
    Area_Script* areas[2] = {};
    for (int i = 0; i < 2; ++i) {
        const Team* side = teams[i].Get();
        if (side && side->arrayPlayers.size() > 1 && side->arrayPlayers[1] &&
            side->arrayPlayers[1]->MyTeam) {
            areas[i] = side->arrayPlayers[1]->MyTeam->areaOponent.Get();
        }
    }
    const auto isOn = [](const Area_Script* area) {
        return area && area->penaltyCam && area->penaltyCam->Object().IsActive();
    };
    // With neither camera on there is nothing to restore, and tags and objects stay untouched.
    if (!isOn(areas[0]) && !isOn(areas[1])) co_return;
    for (Area_Script* area : areas) {
        if (!area || !area->penaltyCam) continue;
        // The tag goes as well, so that a search by the old tag does not find a camera that is
        // switched off.
        area->penaltyCam->Object().tag = "Untagged";
        area->penaltyCam->Object().SetActive(false);
    }
}

}  // namespace game
