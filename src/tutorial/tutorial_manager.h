// Runs the first-start tutorial: a welcome, three drills and a farewell, saved at every step.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "foundations/base_vantor_fsm.h"
#include "foundations/fwd.h"
#include "foundations/shared_types.h"

namespace engine {
class Animator;
class TweenAnimation;
}  // namespace engine
namespace engine::ui {
class Canvas;
class Image;
class Text;
class View;
}  // namespace engine::ui

namespace game {

namespace Tarnwick {
class PlayerActions;
}

// The controller of the tutorial scene. It has no graph of its own: its steps are objects below
// it, which it switches on one at a time, and each step's component runs that step.
class TutorialManager : public BaseGameManager {
public:
    // The drills reuse the match's players and ball without a match controller. While the tutorial
    // runs, those find their way by these three.
    static inline std::shared_ptr<Tarnwick::PlayerActions> playerActions;
    // The pupil's player, then the receiver or the keeper.
    static inline std::vector<Handle<Player_Script>> playersTutorial;
    static inline Vec3 gkOriginalPos;

    // The first of playersTutorial; null between drills.
    static Player_Script* Pupil() {
        return playersTutorial.empty() ? nullptr : playersTutorial.front().Get();
    }

    // Makes `step` the current one, shows it and saves the progress. Throws std::out_of_range for
    // a value that names no step, after every step has been switched off.
    void SetTutorialStep(TUTORIAL_STEP step);
    static TUTORIAL_STEP GetTutorialStep();
    // Plays the success or failure sound and flashes the thumb in `color`.
    void ShowFeedBack(Color color, bool success);
    // Asks whether to leave the tutorial for good.
    void OnSkipTutorial();
    static void SET_TEXT_TMP(ui::Text& tmp, std::string text);
    void LoadInitStuff();
    void LoadedStadium();
    // The farewell, once the last drill is done.
    void ShowPopUp();

    // Set by the scene.
    std::vector<Handle<TweenAnimation>> fadeAnimations;  // on objects that also carry an image
    AudioClip success, fail;
    Handle<ui::Canvas> uiCanvas;
    Handle<ui::Image> fade;  // covers the picture until the fade-in
    Handle<ui::Text> scoreTutorialText;
    Handle<SceneObject> init, Move_Player, Passing_Ball, Shooting_Ball;

private:
    void OnEnable() override;
    void OnDisable() override;
    // Replaces the base's: the controller binds no machine.
    void OnStart() override;
    void OnUpdate() override;
    void OnQuit() override;

    Routine AddTrainingGround();
    Routine FadeInAfterStadium();
    Routine ShowFarewell();
    Routine FinishTutorial();
    Routine SkipTutorial();
    // Fades the cover in and then leaves for the menus.
    void FadeOutToMainMenu();
};

// The welcome step.
class Init_Tutorial : public Component {
public:
    Handle<TutorialManager> tutorialManager;

    void ClosePopup();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Routine ShowWelcome();
    Routine GoToFirstDrill();
};

// A marker for menu screens that may one day explain themselves on a first visit.
class OnBoarding : public Component {
public:
    Handle<ui::View> view;
    Handle<Animator> animator;
    bool isNecessary = true;

private:
    void OnEnable() override;
};

}  // namespace game
