// What a person sees and touches while football is played: cameras, HUD, markers, the on-screen
// pad, the wipe and the in-match screens.
#pragma once

#include <functional>

#include "foundations/fwd.h"

namespace engine {
class TouchButtonControl;
}

namespace game {

class CameraManager;
class InputPlayerView;

// Where the match puts its own displays. Both cover the screen.
struct MatchHud {
    SceneObject& play;      // always active, and seen while no screen is up
    SceneObject& shootOut;  // the view that "ShowPenalties" brings up
};

// Adds all of it to the match scene, with the replay, label and input managers, and fills the
// controller's `transition`, `radar`, `uiCanvas`, `fade`, `localSelectors` and `visitSelectors`.
// `addScoreboard` runs before the canvas gets its own component, so that the scoreboard hears of
// a goal first.
//
// Navigation events: "ShowIntro", "ShowReplay", "ShowHalfTime", "ShowHalfExtraTime",
// "ShowEndExtraTime", "ShowEndGame", "ShowPenalties", "ShowResult" and "Pause". "Empty" leaves
// each.
void AddMatchPresentation(InGameState_Script& inGame,
                          const std::function<void(const MatchHud&)>& addScoreboard);

// The on-screen pad's buttons that the drills show and hide.
struct TouchPadButtons {
    TouchButtonControl& action1;
    TouchButtonControl& action2;
    TouchButtonControl& rightBumper;
};

struct TutorialPresentation {
    CameraManager& cameras;
    InputPlayerView& playerView;
    TouchPadButtons touchPad;
};

// The same for the tutorial: cameras, marker, an idle replay manager and the input module; and on
// `canvas` the player's panel and the on-screen pad.
TutorialPresentation AddTutorialPresentation(SceneObject& canvas);

// The six rigs alone, with the idle one active. `inGame` may be null.
CameraManager& AddCameras(InGameState_Script* inGame);

}  // namespace game
