// The keeper's life, his reaching arms and his positioning.
#include "team/goal_keeper.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "foundations/communicator.h"
#include "foundations/event_manager_in_game.h"
#include "foundations/globals.h"
#include "foundations/my_random.h"
#include "foundations/snapshot_files.h"
#include "match/in_game_state.h"
#include "match/penalties_array.h"
#include "match/pitch_triggers.h"
#include "players/player_locomotion.h"
#include "presentation/replay_manager.h"
#include "team/geometry.h"
#include "team/sphere.h"
#include "team/tactics_manager.h"
#include "team/team.h"
#include "tutorial/tutorial_manager.h"

namespace game {
namespace {

using Match = InGameState_Script;

constexpr float kFootRadius = 0.2f;
constexpr float kHighestRoot = 0.2f;
constexpr float kBodyBlockDamping = 0.75f;
constexpr float kLoudBlockSpeed = 10.0f;

constexpr float kLookWeight = 1.0f;
constexpr float kLookBodyWeight = 0.25f;
constexpr float kLookHeadWeight = 1.0f;
constexpr float kReachDistance = 2.0f;  // from either hand
// Measured along his facing, so a ball slightly behind him can still be reached for.
constexpr float kReachBehind = -0.25f;
constexpr float kArmsOutRate = 15.0f;
constexpr float kArmsInRate = 5.0f;

constexpr float kRethinkSeconds = 1.0f;
constexpr float kRestingWander = 3.0f;
constexpr float kRestingSlack = 2.0f;
constexpr float kRestingPace = 0.5f;
constexpr float kSettleSeconds = 2.0f;  // after a restart, before he may be given the controls

constexpr std::string_view kSnapshotKey = "Goalkeeper";

}  // namespace

// Several of these handlers only set a field, such as sequence, bUpBall or stateJumping; the clip
// marks the moment and other code acts on the field.
void GoalKeeper_Script::OnCreate() {
    Player_Script::OnCreate();
    animator->Listen("_eventSaquePuerta", *this, &GoalKeeper_Script::_eventSaquePuerta);
    animator->Listen("_eventSaquePuertaPie", *this, &GoalKeeper_Script::_eventSaquePuertaPie);
    animator->Listen("_eventUpBall", *this, &GoalKeeper_Script::_eventUpBall);
    animator->Listen("_eventHitGround", *this, &GoalKeeper_Script::_eventHitGround);
    animator->Listen("eventPassHand", *this, &GoalKeeper_Script::eventPassHand);
    animator->Listen("ImpulseJump", *this, &GoalKeeper_Script::ImpulseJump);
    animator->Listen("SetEnlargeArms", *this, &GoalKeeper_Script::SetEnlargeArms);
    animator->ListenForIk(*this, &GoalKeeper_Script::OnAnimatorIK);
}

void GoalKeeper_Script::OnEnable() {
    Player_Script::OnEnable();
    EventManagerInGame::OnLoadedTeams.Subscribe(this, &GoalKeeper_Script::LoadedTeams);
}

void GoalKeeper_Script::OnDisable() {
    Player_Script::OnDisable();
    EventManagerInGame::OnLoadedTeams.Unsubscribe(this, &GoalKeeper_Script::LoadedTeams);
}

void GoalKeeper_Script::OnStart() {
    stateJumping = JUMPING_STATE::NONE;
    for (SceneObject* foot : {LeftFootBone.Get(), RightFootBone.Get()}) {
        if (foot) foot->Add<SphereCollider>(kFootRadius);
    }
    Player_Script::OnStart();
}

void GoalKeeper_Script::OnUpdate() {
    if (ReplayManager::itIsReplaying) return;
    // On the bench the general player update is skipped, but the height correction below still
    // runs.
    if (!isInBanquillo) Player_Script::OnUpdate();
    // Small rises are left alone: a root at 0.15 stays, one at 0.3 is flattened.
    if (Position().y > kHighestRoot) Object().SetPosition(Flat(Position()));
}

void GoalKeeper_Script::Reset() {
    Player_Script::Reset();
    stateJumping = JUMPING_STATE::NONE;
}

// The teams passed in are not used; the tag alone decides what is his. GuardPoint reads goal
// without a check, so this link has to be made before he starts guarding.
void GoalKeeper_Script::LoadedTeams(Team* /*local*/, Team* /*visitor*/) {
    const auto isHis = [this](const Component* part) { return part->Object().tag == Object().tag; };
    for (Goal_Script* mouth : FindComponents<Goal_Script>()) {
        if (!isHis(mouth)) continue;
        mouth->goalKeeper = this;
        goal = mouth;
    }
    for (Area_Script* area : FindComponents<Area_Script>()) {
        if (isHis(area)) area->goalkeeper = this;
    }
    for (Corner_Script* goalLine : FindComponents<Corner_Script>()) {
        if (isHis(goalLine)) goalLine->goalKeeper = &Object();
    }
}

// Nobody having owned the ball yet, his own last touch, or a rival's all allow the hands.
bool GoalKeeper_Script::CanTouchWithHands() const {
    const Player_Script* last = sphere->LastOwner();
    return !last || last == this || !IsTeamMateOf(*last);
}

// In a shoot-out both keepers stand in the home side's goal.
const Team& GoalKeeper_Script::SideOfHisGoal() const {
    return PenaltiesArray::IsInPenaltyArray ? *inGame->local : *MyTeam;
}

bool GoalKeeper_Script::IsInsideArea() const {
    // His area is found through the other side, as the area that his rivals attack. Without a
    // rival team every place counts as inside.
    const Team* rival = SideOfHisGoal().rivalTeam;
    if (!rival) return true;
    return rival->areaOponent->Object().Require<BoxCollider>().WorldBounds().Contains(Position());
}

bool GoalKeeper_Script::HoldsBall() const {
    return sphere && sphere->ballIsInHandsPlayer() == this;
}

// If the ball is within the goal area, the nearest point is the ball's own place, so he is drawn
// right to it. The result is flattened because he walks to it.
Vec3 GoalKeeper_Script::GuardPoint() const {
    OBB box;
    box.ConvertFromBoxCollider(*goal->littleArea);
    return Flat(MathUtils::ClosestPtPointOBB(sphere->Position(), box));
}

void GoalKeeper_Script::EnableAllColliders(bool b) {
    for (Collider* collider : colliders) {
        if (collider) collider->SetEnabled(b);
    }
}

void GoalKeeper_Script::Reposo() {
    if (sphere) RotateY(sphere->Position(), 1);
    StopLegs();
}

void GoalKeeper_Script::OnChangeInputPlayerMyTeam(Player_Script* player, int /*indexHuman*/) {
    // Changes of control are ignored while play is stopped and for the first two seconds after it
    // resumes.
    if (!IsMatchPlaying() || Match::timeSincePlayingStateResumed <= kSettleSeconds) return;
    const bool isOnHisFeet = IsState("Forced_To_Control_Foots");
    // Being chosen puts him on his feet on a human side, but sends him after the ball on a
    // computer side. When another player is chosen he goes back, provided he was playing with his
    // feet.
    if (player == this && !isOnHisFeet) {
        SendEvent(MyTeam->isHuman ? "Forced Foot" : "Stole Ball");
    } else if (player != this && isOnHisFeet) {
        SendEvent("Go Origin");
    }
}

void GoalKeeper_Script::OnCollisionEnter(const Collision& collision) {
    if (!sphere || collision.other.Object().tag != "Ball") return;
    // The block keeps three quarters of the ball's speed, so 20 becomes 15. The sound below is
    // judged by the speed of the impact, not by this reduced one.
    sphere->rb->velocity *= kBodyBlockDamping;
    if (inGame) inGame->SetLastTouched(this);
    if (Length(collision.relativeVelocity) > kLoudBlockSpeed) PlaySound(head_sound);
}

void GoalKeeper_Script::OnAnimatorIK() {
    // A replay applies the stored values and returns before anything below can overwrite them with
    // the present position of the ball.
    if (ReplayManager::itIsReplaying) {
        ApplyRecordedLook();
        ApplyRecordedHands();
        return;
    }
    // While he holds the ball the look fields keep their last values and no look is applied.
    if (sphere && !HoldsBall()) {
        recordedLookAtPosition = sphere->Position();
        recordedLookAtWeight = kLookWeight;
        recordedLookAtWeightBody = kLookBodyWeight;
        recordedLookAtWeightHead = kLookHeadWeight;
        ApplyRecordedLook();
    }

    const bool reaches = CanReachForBall();
    if (reaches) {
        recordedTargetHandLeft = recordedTargetHandRight = sphere->Position();
    } else {
        // The hand targets are not touched here, so the arms ease away from the last place they
        // reached for instead of jumping.
        weightArms = Lerp(weightArms, 0, kArmsInRate * Time::Delta());
    }
    // The weight is recorded and applied before it grows, so a reach begins with the weight left
    // from the frame before.
    recordedWeightHandLeft = recordedWeightHandRight = weightArms;
    ApplyRecordedHands();
    // Each frame closes a share of the remaining gap. At 60 frames a second that is 15 / 60, so
    // from 0 the weight goes to 0.25 and then 0.44; drawing back is three times slower.
    if (reaches) weightArms = Lerp(weightArms, 1, kArmsOutRate * Time::Delta());
}

// One near hand is enough, but the ball must be in nobody's hands, and he must not be playing it
// with his feet.
bool GoalKeeper_Script::CanReachForBall() const {
    return sphere && !sphere->ballIsInHandsPlayer() && IsAHandWithin(kReachDistance) &&
           Object().ToLocalPoint(sphere->Position()).z > kReachBehind &&
           !IsState("Forced_To_Control_Foots");
}

bool GoalKeeper_Script::IsAHandWithin(float distance) const {
    return Distance(RightHandBone->Position(), sphere->Position()) < distance ||
           Distance(LeftHandBone->Position(), sphere->Position()) < distance;
}

void GoalKeeper_Script::ApplyRecordedLook() {
    animator->ik.SetLookAtWeight(recordedLookAtWeight, recordedLookAtWeightBody,
                                 recordedLookAtWeightHead);
    animator->ik.SetLookAtPosition(recordedLookAtPosition);
}

void GoalKeeper_Script::ApplyRecordedHands() {
    animator->ik.SetWeight(IkGoal::LeftHand, recordedWeightHandLeft);
    animator->ik.SetPosition(IkGoal::LeftHand, recordedTargetHandLeft);
    animator->ik.SetWeight(IkGoal::RightHand, recordedWeightHandRight);
    animator->ik.SetPosition(IkGoal::RightHand, recordedTargetHandRight);
}

// Starting both timers at zero gives him over a second before he wanders or walks back, and the
// zero offset makes him guard the exact point first.
void GoalKeeper_Script::RESTING_INIT() {
    animator->applyRootMotion = false;
    timeToOffsetRandom = 0;
    timeToGoOrigin = 0;
    offsetRestingPos = kZero;
    isInKindControllingState = false;
}

void GoalKeeper_Script::RESTING() {
    if (!sphere) return;
    timeToGoOrigin += Time::Delta();
    if (!HoldsBall()) RotateY(sphere->Position(), 1);
    // The drill's keeper only leaves his spot for a shot.
    if (Communicator::tutorial.isTutorial) return;

    timeToOffsetRandom += Time::Delta();
    // A new offset of up to 3 each way is drawn about once a second, so he shifts around his guard
    // point instead of standing rigid.
    if (timeToOffsetRandom > kRethinkSeconds) {
        timeToOffsetRandom = 0;
        offsetRestingPos.x = MyRandom::Range(-kRestingWander, kRestingWander);
        offsetRestingPos.z = MyRandom::Range(-kRestingWander, kRestingWander);
    }
    const Vec3 spot = GuardPoint() + offsetRestingPos;

    const Vec3 ball = sphere->Position();
    const bool isRestart = PenaltiesArray::IsInPenaltyArray || Match::isInCornerStates ||
                           Match::isInSaqueBandaStates || Match::isInSaquePuertaStates;
    // The distance is from the ball to his spot, not to himself. A near ball that is too high also
    // takes this branch and sends nothing, so he waits where he is.
    if (!isRestart && Distance(ball, spot) < kComeOutDistance) {
        if (ball.y < Globals::HEIGHT_TO_AVOID_STOLEBALL_GOALKEEPER) SendEvent("Stole Ball");
    } else if (timeToGoOrigin > kRethinkSeconds && !Match::isInPenalty) {
        // Beyond 2 from the spot he changes state to return, and the timer restarts. Within it the
        // timer runs on, so he keeps strolling to the spot at half pace each frame.
        if (Distance(Position(), spot) > kRestingSlack) {
            timeToGoOrigin = 0;
            SendEvent("Go Origin");
        } else {
            locomotion->GoTo(spot, kRestingPace);
        }
    }
}

// The capsule is switched on here whatever the state before left, and the timer at zero grants him
// a second of running before he may turn back.
void GoalKeeper_Script::STOLE_BALL_INIT() {
    mainCapsuleCollider->SetEnabled(true);
    animator->applyRootMotion = false;
    timeToGoOriginAgain = 0;
}

void GoalKeeper_Script::STOLE_BALL() {
    // Outside live play, or until the animator has reached WalkRun, he idles, and the timer below
    // stands still. The drill ignores both conditions.
    const bool mayRun = IsMatchPlaying() && animator->IsInState("WalkRun");
    if (!mayRun && !Communicator::tutorial.isTutorial) {
        locomotion->Idle(Sphere::sphere_flat, true);
        return;
    }
    // Without a match there is no tactics manager to ask, so the drill's starting place serves as
    // his origin.
    const Vec3 origin =
        inGame ? inGame->tm->GetPositionTactic(*MyTeam, *this, sphere->Position(), false)
               : TutorialManager::gkOriginalPos;
    locomotion->GoTo(Sphere::sphere_flat, 1);
    timeToGoOriginAgain += Time::Delta();

    // A rival's ball is gathered by hand; after a back pass he has to take it with his feet.
    if (Distance(Position(), sphere->Position()) < Globals::RADIUS_TO_BE_OWNER) {
        if (CanTouchWithHands()) {
            SendEvent("Get Ball Down");
        } else {
            TakeControl();
        }
    }
    // It is the ball's distance from his origin that calls him back, not his own. A ball 9 away
    // ends the chase, but only once more than a second has been spent on it.
    if (Distance(Sphere::sphere_flat, origin) > kComeOutDistance &&
        timeToGoOriginAgain > kRethinkSeconds) {
        timeToGoOriginAgain = 0;
        SendEvent("Go Origin");
    }
}

// The flag set here is cleared again by RESTING_INIT.
void GoalKeeper_Script::FORCED_TO_CONTROL_FOOTS_INIT() {
    isInKindControllingState = true;
    EnableAllColliders(false);
}

void GoalKeeper_Script::FORCED_TO_CONTROL_FOOTS() {
    // Only a computer keeper gives up by distance; a human one is sent back by
    // OnChangeInputPlayerMyTeam when control moves to somebody else.
    if (!MyTeam->isHuman &&
        Distance(Position(), sphere->Position()) > Globals::DISTANCE_TO_CEASE_TO_BE_OWNER) {
        SendEvent("Go Origin");
    }
}

void GoalKeeper_Script::_eventHitGround() { PlaySound(hitGround); }

void GoalKeeper_Script::ImpulseJump(int i) {
    // Clips pass 1 when the flight starts and 2 when it ends; other numbers leave the phase as it
    // was.
    if (i == 1) stateJumping = JUMPING_STATE::FLYING;
    if (i == 2) stateJumping = JUMPING_STATE::EDN_FLYING;
}

// What a snapshot keeps of him beyond what it keeps of any player.
struct GoalKeeper_Script::Snapshot {
    // A reference, so loading into a Snapshot writes straight into the keeper and nothing has to
    // be copied back.
    GoalKeeper_Script& keeper;

    void Describe(Fields& fields) {
        keeper.Describe(fields);
        fields("stateJumping", keeper.stateJumping)("handOrFoot", keeper.handOrFoot);
        fields("predictedPoint", keeper.predictedPoint)("predictedTime", keeper.predictedTime);
        fields("offsetRestingPos", keeper.offsetRestingPos)("destPassHand", keeper.destPassHand);
    }
};

std::string GoalKeeper_Script::SnapshotFile(const std::string& folder,
                                            std::string_view part) const {
    // For folder "f" and part "Fsm_" the home keeper gets "f/Goalkeeper_Fsm_local_". The side is
    // all that tells two keepers apart.
    return fmt::format("{}/Goalkeeper_{}{}", folder, part, MyTeam->isLocal ? "local_" : "visit_");
}

void GoalKeeper_Script::SaveSnapshot(const std::string& folder) {
    // A keeper on the bench would use the same file names as the one playing for his side and
    // overwrite them.
    if (isInBanquillo) return;
    Storage::Save(kSnapshotKey, Snapshot{*this}, SnapshotFile(folder, ""));
    Storage::Save(kSnapshotKey, *locomotion, SnapshotFile(folder, "Locomotion_"));
    SavePose(kSnapshotKey, Object(), SnapshotFile(folder, "transform_"));
    Storage::Save("Fsm", std::string(GetState()), SnapshotFile(folder, "Fsm_"));
    SaveAnimatorSnapshot(SnapshotFile(folder, "Animator_"));
}

void GoalKeeper_Script::LoadSnapshot(const std::string& folder) {
    if (isInBanquillo) return;
    Snapshot snapshot{*this};
    LoadInto(kSnapshotKey, snapshot, SnapshotFile(folder, ""));
    LoadInto(kSnapshotKey, *locomotion, SnapshotFile(folder, "Locomotion_"));
    LoadPose(kSnapshotKey, Object(), SnapshotFile(folder, "transform_"));
    // LoadPose was given only the scene object, so the loaded position is passed through his own
    // setter as well.
    SetPosition(Position());
    // The state goes in before the animator, so the saved pose has the last word over clips that
    // entering the state may start.
    fsm->ForceState(Storage::Load<std::string>("Fsm", SnapshotFile(folder, "Fsm_")));
    // His clips time his kicks and saves, so a situation needs his pose too.
    LoadAnimatorSnapshot(SnapshotFile(folder, "Animator_"));
}

}  // namespace game
