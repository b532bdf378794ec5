/*
 * Samples the marked objects at intervals into a ring of frames, and plays the ring back by
 * writing the samples over the live objects. OnAllLoad fixes the list of entities and sizes the
 * ring; the state methods then set `stateRecording`, which decides whether OnUpdate records, plays
 * or does nothing. Entity i of the list owns record i of each frame, so the list must not be
 * reordered while samples are held. TakeOver stops the live scripts and the ball's physics before
 * playback, and HandBack starts them again.
 */
#include "presentation/replay_manager.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/effects.h"
#include "engine/ui/graphic.h"
#include "foundations/communicator.h"
#include "foundations/event_manager_in_game.h"
#include "input/input_manager_corvin.h"
#include "match/in_game_state.h"
#include "match/referee.h"
#include "match/scorer_manager.h"
#include "players/player.h"
#include "players/player_ik.h"
#include "players/player_locomotion.h"
#include "presentation/camera_manager.h"
#include "team/goal_keeper.h"
#include "team/sphere.h"
#include "team/team.h"

namespace game {

// One object in one sample.
struct FrameEntityRecord {
    // Sample fills only what applies to the entity, and Show reads back under the same conditions;
    // a new field needs a line in both.
    Vec3 pos;
    Quat rot;
    AnimatorCapture animation;
    float ballRadius = 0;
    bool strafe = false;
    bool runSmokeParticles = false;

    Vec3 lookAtPos;
    float lookAtWeight = 0;
    float lookAtWeightBody = 0;
    float lookAtWeightHead = 0;
    Vec3 targetHandRight, targetHandLeft;
    float weightHandRight = 0;
    float weightHandLeft = 0;
};

struct FrameRecord {
    std::vector<FrameEntityRecord> listFrameEntityRecord;  // in the order of `entitiesToRecord`
    // The rig in use at the time, so that playback can change cameras where the live picture did.
    Handle<TRWCamera> currentCamera;
};

namespace {

constexpr float kSecondsRecordedAfterGoal = 1;
constexpr int kMillisecondsWithoutReplay = 3000;
constexpr float kShortestReplay = 1.5f;  // anything less would be over before the wipe is
constexpr float kScoreboardFoldScale = 0.33f;
constexpr float kCameraCatchUp = 0.1f;  // of the way to its recorded place, in each tick

bool ReplaysAreOn() { return Communicator::gameOptions.replay; }

// Hands `copy` each of the record's inverse-kinematics values together with its live twin.
template <class Record, class Copy>
void PairIkValues(Record& record, const Entity4Record& entity, Copy copy) {
    // Generic, as a PlayerIK and a keeper both carry fields with these names.
    const auto lookAt = [&](auto& source) {
        copy(record.lookAtPos, source.recordedLookAtPosition);
        copy(record.lookAtWeight, source.recordedLookAtWeight);
        copy(record.lookAtWeightBody, source.recordedLookAtWeightBody);
        copy(record.lookAtWeightHead, source.recordedLookAtWeightHead);
    };
    if (entity.hasIK && entity.player->ik) lookAt(*entity.player->ik);
    if (!entity.isGoalKeeper) return;

    // The cast relies on OnStart having found a GoalKeeper_Script on the same object as `player`.
    auto& keeper = static_cast<GoalKeeper_Script&>(*entity.player);
    // This comes second on purpose for the result: if a keeper has a PlayerIK too, his own values
    // replace its values in the record, and playback gives them to both.
    lookAt(keeper);
    copy(record.targetHandRight, keeper.recordedTargetHandRight);
    copy(record.weightHandRight, keeper.recordedWeightHandRight);
    copy(record.targetHandLeft, keeper.recordedTargetHandLeft);
    copy(record.weightHandLeft, keeper.recordedWeightHandLeft);
}

void Sample(const Entity4Record& entity, const Sphere* ball, FrameEntityRecord& record) {
    record.pos = entity.Position();
    record.rot = entity.Object().Rotation();
    if (entity.hasAnimatorComponent) record.animation = entity.animator->Capture();
    // Needs `sphere`, so the ball's load event must come before the first sample.
    if (entity.isBall) record.ballRadius = ball->sphereCollider->Radius();
    if (!entity.isPlayer) return;

    const Player_Script& player = *entity.player;
    record.strafe = player.locomotion->strafe();
    record.runSmokeParticles = player.smokeRunParticles && player.smokeRunParticles->IsPlaying();
    PairIkValues(record, entity, [](auto& recorded, const auto& live) { recorded = live; });
}

void Show(const FrameEntityRecord& record, Entity4Record& entity, Sphere* ball) {
    SceneObject& object = entity.Object();
    object.SetRotation(record.rot);
    // A camera eases in while everything else jumps: with a recorded place 10 away and standing
    // still, it is 9 away after one tick and 8.1 after two. Its rotation isn't eased.
    object.SetPosition(entity.isCamera ? Lerp(object.Position(), record.pos, kCameraCatchUp)
                                       : record.pos);
    if (entity.hasAnimatorComponent) entity.animator->Restore(record.animation);
    if (entity.isBall) ball->sphereCollider->SetRadius(record.ballRadius);
    if (!entity.isPlayer) return;

    Player_Script& player = *entity.player;
    player.locomotion->SetStrafe(record.strafe);
    if (record.runSmokeParticles && player.smokeRunParticles) player.smokeRunParticles->Play();
    PairIkValues(record, entity, [](const auto& recorded, auto& live) { live = recorded; });
}

void SetPlayerRunning(Player_Script& player, bool running) {
    player.SetEnabled(running);
    player.locomotion->SetEnabled(running);
    player.fsm->SetEnabled(running);
}

}  // namespace

// Looked up once, so a component added to the object later goes unrecorded. Record and playback
// trust these flags and don't test the handles behind them again.
void Entity4Record::OnStart() {
    animator = Object().Get<Animator>();
    player = Object().Get<Player_Script>();
    referee = Object().Get<Referee_Script>();
    hasAnimatorComponent = animator != nullptr;
    hasIK = Object().Get<PlayerIK>() != nullptr;
    isPlayer = player != nullptr;
    isGoalKeeper = Object().Get<GoalKeeper_Script>() != nullptr;
    isReferee = referee != nullptr;
    isBall = Object().Get<Sphere>() != nullptr;
}

ReplayManager::ReplayManager() = default;
// Defined here, where FrameRecord is complete; the header only declares it, and destroying
// `listFrames` needs the full type.
ReplayManager::~ReplayManager() = default;

void ReplayManager::OnEnable() {
    EventManagerInGame::OnLoadedBall.Subscribe(this, &ReplayManager::OnLoadBall);
    EventManagerInGame::OnAllLoadActionsFinish.Subscribe(this, &ReplayManager::OnAllLoad);
}

void ReplayManager::OnStart() {
    inGame = FindComponent<InGameState_Script>();
    StartRoutine(ForgetEarlierReplay());
}

// A match that was left in mid-replay must not freeze this one.
Routine ReplayManager::ForgetEarlierReplay() {
    co_await NextFrame();
    // The flag is static and so outlives the manager that set it.
    itIsReplaying = false;
}

void ReplayManager::OnDisable() {
    EventManagerInGame::OnLoadedBall.Unsubscribe(this);
    EventManagerInGame::OnAllLoadActionsFinish.Unsubscribe(this);
    // Only a manager that is itself playing back clears the shared flag.
    if (IsPlayingBack()) itIsReplaying = false;
}

void ReplayManager::OnLoadBall(Sphere* ball) { sphere = ball; }

// The ring is built even with replays off, as the pause screen can switch them on.
void ReplayManager::OnAllLoad() {
    entitiesToRecord.clear();
    for (Entity4Record* entity : FindComponents<Entity4Record>()) {
        // Cameras are passed over here and added below, so only those in `includeCameras` are
        // recorded.
        if (entity->IsEnabled() && !entity->isCamera) entitiesToRecord.push_back(entity);
    }
    for (const TRWCamera* rig : includeCameras) {
        entitiesToRecord.push_back(&rig->Object().Require<Entity4Record>());
    }

    // Truncated: with 0.03 and 5 this gives 166 slots, not 166.67.
    numberOfFramesToStore = static_cast<int>(1 / recordEachSeconds * timeRecord);
    // Each frame gets its full set of records now, as RecordFrame writes into them by index.
    listFrames.assign(numberOfFramesToStore,
                      {std::vector<FrameEntityRecord>(entitiesToRecord.size()), nullptr});
    frameFramesRecorded = 0;
    framesHeld = 0;
}

void ReplayManager::OnUpdate() {
    if (IsPlayingBack()) {
        // IsTickDue advances the clock as it answers, so it stands last: a paused or held replay
        // adds no time.
        if (!isPausedReplay && !heldAtEnd && IsTickDue()) PlayFrame();
    } else if (stateRecording == RECORDING_STATE::RECORDING && !isPaused) {
        if (!ReplaysAreOn()) {
            framesHeld = 0;  // or a replay could join two stretches of play that lie far apart
        } else if (IsTickDue()) {
            RecordFrame();
        }
    }
}

bool ReplayManager::IsTickDue() {
    timeRecordNewFrame += Time::Delta();
    if (timeRecordNewFrame < recordEachSeconds) return false;
    // The surplus is dropped, and a frame yields one tick at most. At 60 frames a second a tick of
    // 0.03 falls on every second frame, about 0.033 seconds apart.
    timeRecordNewFrame = 0;
    return true;
}

void ReplayManager::BEGIN_RECORD() {
    // Without a ring, RecordFrame would index an empty list and take a remainder by zero.
    if (!listFrames.empty()) stateRecording = RECORDING_STATE::RECORDING;
}

void ReplayManager::RecordFrame() {
    FrameRecord& frame = listFrames[frameFramesRecorded];
    frame.currentCamera = CameraManager::Instance().currentCamera;
    for (size_t i = 0; i < entitiesToRecord.size(); ++i) {
        if (entitiesToRecord[i])
            Sample(*entitiesToRecord[i], sphere, frame.listFrameEntityRecord[i]);
    }
    // After slot 165 of 166 comes slot 0, so a full ring overwrites its oldest sample.
    frameFramesRecorded = (frameFramesRecorded + 1) % numberOfFramesToStore;
    framesHeld = std::min(framesHeld + 1, numberOfFramesToStore);
}

void ReplayManager::PAUSE_RECORD() {
    if (ReplaysAreOn()) {
        StartRoutine(StopRecordingSoon());
    } else {
        StartTask(CancelWithoutReplay());
    }
}

Routine ReplayManager::StopRecordingSoon() {
    // Recording runs on for this second, so the replay also shows what followed the goal.
    co_await Seconds(kSecondsRecordedAfterGoal);
    // Playback may have begun during the wait, and STOP would cut it off.
    if (!IsPlayingBack()) stateRecording = RECORDING_STATE::STOP;
}

Routine ReplayManager::CancelWithoutReplay() {
    co_await RealMilliseconds(kMillisecondsWithoutReplay);
    inGame->SendEvent("Cancel");
}

void ReplayManager::REPLAY_GOAL() {
    // At 0.03 seconds a sample, 49 samples make 1.47 seconds and are refused, while 51 make 1.53
    // and are shown.
    if (!ReplaysAreOn() || framesHeld * recordEachSeconds < kShortestReplay) return;

    // Set before the event goes out, so that its subscribers already find the flag up.
    itIsReplaying = true;
    EventManagerInGame::InvokeStartReplay();
    ScorerManager::Instance().Fold(kScoreboardFoldScale);
    for (Entity4Record* entity : entitiesToRecord) {
        if (entity) TakeOver(*entity);
    }
    for (const Player_Script* player : inGame->allPlayers) {
        player->animator->SetLayerWeight("Victory", 0);
    }
    stateRecording = RECORDING_STATE::REPLAY;
    heldAtEnd = false;
    replayFrameCounter = OldestFrame();
}

int ReplayManager::OldestFrame() const {
    // With 166 slots, 60 held and slot 10 next, this gives (10 - 60 + 166) % 166 = 116. Without
    // the added size the remainder would be -50. In a full ring the oldest slot is the next one to
    // be written.
    return (frameFramesRecorded - framesHeld + numberOfFramesToStore) % numberOfFramesToStore;
}

void ReplayManager::TakeOver(Entity4Record& entity) {
    if (entity.hasAnimatorComponent) entity.animator->SetPoseOnly(true);
    if (entity.isBall) {
        // A kinematic body isn't moved by forces or collisions, so the ball stays where the
        // samples put it.
        sphere->rb->isKinematic = true;
        sphere->SetEnabled(false);
    }
    if (entity.isPlayer) {
        SetPlayerRunning(*entity.player, false);
        entity.player->SetCollidersEnabled(false);
    }
    // A keeper's own component places his hands; the rest of it idles during a replay.
    if (entity.isGoalKeeper) entity.player->SetEnabled(true);
    if (entity.isReferee) {
        entity.referee->SetEnabled(false);
        // A referee must have an Animator, as it is used here without a test.
        entity.animator->applyRootMotion = false;
    }
}

void ReplayManager::PlayFrame() {
    const FrameRecord& frame = listFrames[replayFrameCounter];
    for (size_t i = 0; i < entitiesToRecord.size(); ++i) {
        if (entitiesToRecord[i]) Show(frame.listFrameEntityRecord[i], *entitiesToRecord[i], sphere);
    }
    FollowRecordedRig(frame.currentCamera);

    replayFrameCounter = (replayFrameCounter + 1) % numberOfFramesToStore;
    // Tested after the step, not before: in a full ring playback starts on this very slot, and an
    // earlier test would end it at once.
    if (replayFrameCounter != frameFramesRecorded) return;
    if (HasHumanSide(*inGame)) {
        // A person may watch it as often as he likes.
        replayFrameCounter = OldestFrame();
        return;
    }
    // Nobody is there to leave it: it ends on the goal, held while the wipe covers it.
    heldAtEnd = true;
    inGame->SendEvent("FINISHED");
}

void ReplayManager::FollowRecordedRig(TRWCamera* rig) {
    // The cameras are changed only when the recorded rig differs from the last one seen, not at
    // each tick. A rig that serves none of the styles below changes nothing.
    if (rig == replayCameraLastTick) return;
    replayCameraLastTick = rig;
    CameraManager& cameras = CameraManager::Instance();
    for (STYLE style : {STYLE::NORMAL, STYLE::ZOOM, STYLE::TV, STYLE::PENALTY}) {
        if (cameras.RigOf(style) == rig) cameras.ChangeCamera(style);
    }
}

void ReplayManager::EXIT_TO_GAME() {
    // REPLAY_GOAL may have declined to start; then nothing was taken over and there is nothing to
    // hand back.
    if (!itIsReplaying) return;
    // Gives the animators their speeds back before play resumes.
    SetReplayPaused(false);
    itIsReplaying = false;
    EventManagerInGame::InvokeStopReplay();
    stateRecording = RECORDING_STATE::STOP;
    // The samples end at this goal; kept, they would run straight into the next stretch of play.
    framesHeld = 0;
    for (Entity4Record* entity : entitiesToRecord) {
        if (entity) HandBack(*entity);
    }
}

// The players' colliders come back on with their next state.
void ReplayManager::HandBack(Entity4Record& entity) {
    if (entity.hasAnimatorComponent) {
        entity.animator->SetPoseOnly(false);
        entity.animator->applyRootMotion = false;
    }
    if (entity.isBall) {
        // The replay may have stopped while the net had the ball swollen.
        sphere->sphereCollider->SetRadius(sphere->originalRadius);
        sphere->rb->isKinematic = false;
        sphere->SetEnabled(true);
    }
    // Those with isInBanquillo set are not started again, although TakeOver stopped them like the
    // rest.
    if (entity.isPlayer && !entity.player->isInBanquillo) SetPlayerRunning(*entity.player, true);
    if (entity.isReferee) entity.referee->SetEnabled(true);
}

void ReplayManager::OnPlayPauseButton() { SetReplayPaused(!isPausedReplay); }

void ReplayManager::OnRewindButton() {
    if (!IsPlayingBack()) return;
    replayFrameCounter = OldestFrame();
    // Lets a replay that was held on its last sample run again. A paused one goes to the start but
    // stays paused.
    heldAtEnd = false;
}

void ReplayManager::OnLeaveReplayButton() {
    SetReplayPaused(false);
    // Only asks to leave; EXIT_TO_GAME does the handing back.
    inGame->SendEvent("FINISHED");
}

void ReplayManager::SetReplayPaused(bool paused) {
    if (paused == isPausedReplay) return;
    isPausedReplay = paused;
    // The icon shows what the next press will do.
    if (playPauseButton) playPauseButton->sprite = paused ? playButton : pauseButton;

    for (const auto& [animator, speed] : playersPaused) {
        if (animator) animator->speed = speed;
    }
    playersPaused.clear();
    if (!paused) return;
    for (const Entity4Record* entity : entitiesToRecord) {
        if (!entity || !entity->hasAnimatorComponent) continue;
        // Holding back new samples doesn't stop an animator, so its speed goes to 0 and the old
        // one is kept for resuming.
        playersPaused.emplace_back(entity->animator, std::exchange(entity->animator->speed, 0));
    }
}

}  // namespace game
