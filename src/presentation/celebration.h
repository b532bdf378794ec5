// The overlay that greets a goal, and the small components of animated show pieces.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/event.h"
#include "foundations/fwd.h"

namespace engine {
class AnimatorController;
class TweenAnimation;
namespace ui {
class Image;
class SceneLoader;
}  // namespace ui
}  // namespace engine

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

class PlayerCelebrator;
class Stadium;
class TeamLoader;

// Runs the trophy scene: builds the winners, poses them on the stand and lets one lift the cup.
// A timeline calls the signals; the lift's animation calls GrabTrophy.
class CelebrationSceneManager : public Component {
public:
    static constexpr int kCupLifter = 9;  // the squad index of the captain who lifts it

    void SignalRaiseTrophy();
    void FadeOut();
    void FireConfetti();

    bool forceTeam = false;
    std::string teamWinner;  // competition folder + "/" + club
    std::vector<Handle<SceneObject>> positionsPlayersOnStand;
    const AnimatorController* playerAnimatorController = nullptr;
    std::vector<Handle<SceneObject>> confetti;
    Handle<TeamLoader> teamLoader;
    Handle<SceneObject> canvasCongratulations;
    Handle<ui::Image> fadeImage;
    std::vector<Handle<Player_Script>> arrayPlayers;
    Handle<PlayerCelebrator> playerCelebrator;
    Handle<Stadium> stadium;
    Handle<ui::SceneLoader> sceneLoader;

private:
    void OnStart() override;
    void OnDisable() override;

    Routine BuildTheWinners();
    void ModifyPlayersForCelebration(Team& side);
    Routine StartRandomAnimations();
};

// The captain who lifts the cup: frozen at the start of the lift until the timeline lets go.
class PlayerCelebrator : public Component {
public:
    void GrabTrophy();

    Vec3 offsetRotation{0}, offsetPosition{0};
    bool trophyGrabbed = false;
    Handle<SceneObject> leftHandPos;
    Handle<SceneObject> trophy;
    Handle<CelebrationSceneManager> celebrationSceneManager;

private:
    void OnStart() override;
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
