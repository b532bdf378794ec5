// Keeps the last seconds of play in a ring, and shows them again after a goal.
#pragma once

#include <utility>
#include <vector>

#include "engine/render/texture.h"
#include "foundations/match_interfaces.h"
#include "foundations/singleton.h"

namespace engine {
class Animator;
namespace ui {
class Image;
}
}  // namespace engine

namespace game {

class TRWCamera;
struct FrameRecord;

// Marks an object that the replay records, and notes what there is to record of it.
class Entity4Record : public Component {
public:
    bool isCamera = false;  // set by the scene
    bool hasAnimatorComponent = false;
    bool hasIK = false;
    bool isPlayer = false;  // keepers too
    bool isGoalKeeper = false;
    bool isReferee = false;
    bool isBall = false;
    Handle<Animator> animator;
    Handle<Player_Script> player;
    Handle<Referee_Script> referee;

private:
    void OnStart() override;
};

class ReplayManager : public Singleton<ReplayManager>, public IPause {
public:
    enum class RECORDING_STATE { STOP, RECORDING, REPLAY };

    // While it is set the replay owns the poses, and players and markers keep still.
    static inline bool itIsReplaying = false;

    ReplayManager();
    ~ReplayManager() override;

    // State methods of the match graph, in the order in which a goal uses them.
    void BEGIN_RECORD();
    void PAUSE_RECORD();
    // Leaves `itIsReplaying` clear if replays are off, or too little has been recorded.
    void REPLAY_GOAL();
    void REPLAYING() {}
    void EXIT_TO_GAME();

    bool IsPlayingBack() const { return stateRecording == RECORDING_STATE::REPLAY; }

    // The replay controls.
    void OnPlayPauseButton();
    void OnRewindButton();
    void OnLeaveReplayButton();

    void OnPause() override {}
    void OnResume() override {}

    RECORDING_STATE stateRecording = RECORDING_STATE::STOP;
    bool isPausedReplay = false;

    // Set by the scene.
    float recordEachSeconds = 0.03f;
    float timeRecord = 5;
    std::vector<Handle<TRWCamera>> includeCameras;
    Handle<ui::Image> playPauseButton;  // the button's icon
    Sprite pauseButton, playButton;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    void OnLoadBall(Sphere* ball);
    void OnAllLoad();

    Routine ForgetEarlierReplay();
    Routine StopRecordingSoon();
    Routine CancelWithoutReplay();
    bool IsTickDue();
    void RecordFrame();
    void PlayFrame();
    int OldestFrame() const;
    void FollowRecordedRig(TRWCamera* rig);
    void TakeOver(Entity4Record& entity);
    void HandBack(Entity4Record& entity);
    void SetReplayPaused(bool paused);

    Handle<InGameState_Script> inGame;
    Handle<Sphere> sphere;
    std::vector<Handle<Entity4Record>> entitiesToRecord;

    std::vector<FrameRecord> listFrames;
    int numberOfFramesToStore = 0;
    int frameFramesRecorded = 0;  // the slot that the next sample goes to
    int framesHeld = 0;           // the slots just before it that hold samples
    int replayFrameCounter = 0;   // the slot that is played next
    bool heldAtEnd = false;       // on the last sample, for a match that nobody watches
    float timeRecordNewFrame = 0;

    Handle<TRWCamera> replayCameraLastTick;
    // The animators that the replay's own pause has stopped, with their speeds.
    std::vector<std::pair<Handle<Animator>, float>> playersPaused;
};

}  // namespace game
