/*
 * Times the referee's whistles and crowd sounds as routines that wait without blocking the match.
 * Those that must delay a restart take a hold first and release it last, and the match states poll
 * UntilAudioIsFinished, as the throw-in does before it lets the taker act. A missing camera,
 * speaker or clip costs the sound but not the waits, so the match goes on in silence.
 */
#include "engine/audio/audio.h"
#include "foundations/my_random.h"
#include "match/in_game_state.h"
#include "players/player.h"
#include "presentation/camera_manager.h"
#include "presentation/camera_rigs.h"
#include "team/team.h"

namespace game {

namespace {

// The values index refereeClips, so their order must match the order of that list.
enum Whistle { kRestartWhistle, kHalfTimeWhistle, kFinalWhistle };

constexpr float kWhistleSeconds = 1.0f;
constexpr float kGoalPauseSeconds = 2.0f;
// A computer keeper takes his time over a goal kick.
constexpr float kQuickestComputerGoalKick = 1.0f;
constexpr float kSlowestComputerGoalKick = 4.0f;
// The foul: a moment's silence, the whistle, then the crowd has its say.
constexpr float kFoulWhistleDelay = 0.5f;
constexpr float kFoulCrowdDelay = 0.5f;
constexpr float kFoulCrowdSeconds = 5.0f;

// Match sounds follow the view: they come from the rig that is showing the match.
AudioSource* RigSpeaker(bool second) {
    // Looked up afresh for each sound, so one played after a camera change comes from the new rig.
    const CameraManager* cameras = CameraManager::Existing();
    if (!cameras || !cameras->currentCamera) return nullptr;
    const TRWCamera& rig = *cameras->currentCamera;
    return second ? rig.audioSource2.Get() : rig.audioSource.Get();
}

void PlayOnRig(const AudioClip* clip, bool second = false) {
    AudioSource* speaker = RigSpeaker(second);
    if (speaker && clip) speaker->Play(*clip);
}

const AudioClip* ClipAt(const std::vector<const AudioClip*>& clips, size_t index) {
    return index < clips.size() ? clips[index] : nullptr;
}

}  // namespace

// The restart gate

void InGameState_Script::HoldRestart() {
    // Holds are counted because they can overlap: with two routines holding, the first release
    // leaves a count of 1 and the flag false, and the second opens the gate.
    ++restartHolds;
    UntilAudioIsFinished = false;
}

void InGameState_Script::ReleaseRestart() {
    // A release without a hold leaves the count at zero, so it cannot cancel a later hold.
    if (restartHolds > 0) --restartHolds;
    if (restartHolds == 0) UntilAudioIsFinished = true;
}

Routine InGameState_Script::WaitExtraTime(float time) {
    HoldRestart();
    co_await Seconds(time);
    ReleaseRestart();
}

// Periods

Routine InGameState_Script::PlayKickOffSound() {
    co_await NextFrame();
    // Kept across the wait so that whistle and crowd share one rig, and tested again afterwards.
    const Handle<TRWCamera> rig = CameraManager::Instance().currentCamera;
    if (rig && rig->audioSource) {
        if (const AudioClip* whistle = ClipAt(refereeClips, kRestartWhistle)) {
            rig->audioSource->Play(*whistle);
        }
    }
    co_await Seconds(kWhistleSeconds);
    // With no clips there is nothing to draw an index from.
    if (kickOffClips.empty()) co_return;
    const AudioClip* crowd =
        kickOffClips[MyRandom::Range(0, static_cast<int>(kickOffClips.size()))];
    if (rig && rig->audioSource && crowd) rig->audioSource->Play(*crowd);
}

Routine InGameState_Script::PlayHalfPartSound() {
    co_await NextFrame();
    PlayOnRig(ClipAt(refereeClips, kHalfTimeWhistle));
    co_await Seconds(kWhistleSeconds);
}

Routine InGameState_Script::PlayEndMatchSound() {
    co_await NextFrame();
    PlayOnRig(ClipAt(refereeClips, kFinalWhistle), /*second=*/true);
    co_await Seconds(kWhistleSeconds);
}

Routine InGameState_Script::PlayGoalSound() {
    co_await NextFrame();
    co_await Seconds(kGoalPauseSeconds);
    // Plays nothing itself; this event after the pause moves the match on.
    SendEvent("CONTINUE");
}

// Restarts

Routine InGameState_Script::PlaySaqueBandaSound() {
    HoldRestart();
    co_await NextFrame();
    PlayOnRig(ClipAt(refereeClips, kRestartWhistle));
    co_await Seconds(kWhistleSeconds);
    ReleaseRestart();
}

Routine InGameState_Script::PlayAudioRefereeAndCorner() {
    co_await NextFrame();
    PlayOnRig(ClipAt(refereeClips, kRestartWhistle));
    co_await Seconds(kWhistleSeconds);
}

Routine InGameState_Script::PlaySaquePuertaSound() {
    HoldRestart();
    co_await NextFrame();
    PlayOnRig(ClipAt(refereeClips, kRestartWhistle));
    const bool isHumanTaker =
        candidateTosaque && candidateTosaque->MyTeam && candidateTosaque->MyTeam->isHuman;
    // A human's gate opens after the one frame above; a computer, or no taker at all, waits a
    // further 1 to 4 seconds.
    if (!isHumanTaker) {
        co_await Seconds(MyRandom::Range(kQuickestComputerGoalKick, kSlowestComputerGoalKick));
    }
    ReleaseRestart();
}

Routine InGameState_Script::PlayAudioFault(int /*type*/) {
    HoldRestart();
    co_await Seconds(kFoulWhistleDelay);
    PlayOnRig(ClipAt(refereeClips, kRestartWhistle));
    co_await Seconds(kFoulCrowdDelay);
    PlayOnRig(publicFaultClip, /*second=*/true);
    // The restart is held for 0.5 + 0.5 + 5 = 6 seconds in all.
    co_await Seconds(kFoulCrowdSeconds);
    ReleaseRestart();
}

}  // namespace game
