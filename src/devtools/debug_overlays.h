// The developers' overlays of a match: the controller's flags, the ball's owners and the keepers'
// dives with a time-scale slider (DebugManager), and the frame time (FPSDisplay). Both are placed
// in development scenes, which set their switches and references.
#pragma once

#include <string>

#include "engine/render/fwd.h"
#include "engine/ui/immediate_gui.h"
#include "foundations/fwd.h"
#include "match/fwd.h"

namespace game {

class DebugManager : public Component {
public:
    bool showDebugGUI = false;           // the controller's state
    bool showTemporaryDebugGUI = false;  // the ball's owners
    bool showDebugNOVUGUI = false;       // the time-scale slider
    TexturePtr debugTexture;
    Handle<ScorerTimeHUD> scoreManager;
    Handle<InGameState_Script> inGame;
    bool toggleIsIn = true;
    bool toggleGK = false;
    float _horizontalSlider = 1;  // the time scale while the slider is shown

    // Waits `f` seconds of game time, then stops in the debugger if one is attached.
    Routine WaitAndStopGame(float f);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnGUI() override;
    void OnStartMatch() {}

    void DrawTimeScale();
    void DrawOwners() const;
    void DrawMatchState();
    void DrawFlags() const;
    void DrawKeepers() const;
};

// Its menu counterpart, which shows nothing.
class DebugManagerMenu : public Component {};

// The frame time, the frame rate and the screen size in the lower right corner.
class FPSDisplay : public Component {
public:
    float deltaTime = 0;  // smoothed, in seconds
    std::string modo;     // a mode to show beside them, when not empty

    // Takes one frame's length into the smoothed time.
    void Sample(float frameSeconds);
    std::string Text(int width, int height) const;
    // A band along the bottom of the screen, in whole pixels.
    static gui::Rect LabelRect(int width, int height);

private:
    void OnUpdate() override;
    void OnGUI() override;

    double lastFrame = -1;  // wall-clock seconds
};

}  // namespace game
