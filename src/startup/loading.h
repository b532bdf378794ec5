// Small pieces of the title and loading screens.
#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "foundations/fwd.h"

namespace engine {
class Animator;
}

namespace game {

// The animated logo, which settles into its idle loop after its entrance.
class LogoInit : public Component {
public:
    void OnFinishedIntro();
    void OnMenuStarted() {}

private:
    void OnStart() override;

    Handle<Camera> _camera;
    Handle<Animator> animation;
};

// Loads a scene behind a progress bar.
class SceneLoaderGame : public Component {
public:
    Handle<ui::Image> loadingBar;

    void LoadScene(int index) { StartRoutine(ShowProgress(index)); }

private:
    void OnStart() override { loadingBar->fillAmount = 0; }
    Routine ShowProgress(int index);
};

// Picks the loading screen's controls panel, and holds back `game` for the first frame.
class LoadingPleaseWait : public Component {
public:
    Handle<SceneObject> game;

private:
    void OnCreate() override;
    void OnStart() override { StartRoutine(Reveal()); }
    Routine Reveal();
};

class Quit : public Component {
public:
    // The engine sends this notice too, when the program is ending anyway.
    void OnQuit() override;
};

// Knows the game's version, and keeps its label blank.
class Version : public Component {
public:
    std::string standAlone;

private:
    void OnStart() override;
};

}  // namespace game
