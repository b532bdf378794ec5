// The overlay that greets a goal, and the small components of animated show pieces.
#pragma once

#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/event.h"
#include "foundations/fwd.h"

namespace engine {
class TweenAnimation;
}

namespace game {

// Graphics and confetti in front of the camera, for five seconds from when its object is activated.
class Celebration : public Component {
public:
    void EndsCelebration() { Object().SetActive(false); }

    Handle<SceneObject> confetti;

private:
    void OnCreate() override;
    void OnEnable() override;
    Routine EndLater();

    std::vector<Handle<TweenAnimation>> tween;
};

class CelebrationManager : public Component {
public:
    // There is only number 0, and none in free training.
    void SetActiveCelebration(int number);

    Handle<Celebration> celebration1;
};

// Receives the events of a cup that flies at the camera to cover a change of picture.
class CupTransition : public Component {
public:
    void OnStartCupTransition();
    void OnCupFillScreen(int /*type*/) { EventFillScreen.Raise(); }
    void OnCupTransitionEnd();

    Handle<SceneObject> camera;  // the normal rig
    Event<> EventEndTransition;
    Event<> EventFillScreen;
    AudioClip transitionAudio;

private:
    void OnCreate() override;
};

class CinematicManager : public Component {
public:
    void SetCinematicMode(bool isCinematic);
};

// Turns its object like a display stand.
class rotatetrophy : public Component {
    void OnUpdate() override;
};

// Rolls its object slowly about the logo's right axis.
class intro_rotate_sphere : public Component {
public:
    Handle<SceneObject> logo;

private:
    void OnUpdate() override;
};

}  // namespace game
