// The first-run tutorial played as a newcomer would: every pop-up answered, the man steered along
// the arrows, three passes to the moving team-mate and three goals through the corridor.
#include <fmt/format.h>

#include "engine/scene/scenes.h"
#include "engine/ui/popup.h"
#include "foundations/communicator.h"
#include "players/player.h"
#include "team/sphere.h"
#include "tour/tour.h"
#include "tutorial/drill_support.h"
#include "tutorial/move_player.h"
#include "tutorial/tutorial_manager.h"

namespace tour {
namespace {

using namespace engine;
using namespace game;

// The first three are limits in seconds, handed to Until as the longest a condition may take to
// come true.
constexpr float kLongestPopup = 10;
constexpr float kLongestDrill = 90;
constexpr float kLongestRunToTheBall = 6;
constexpr float kCloseEnough = 0.5f;  // metres: the man stops leaning here
constexpr float kAimSeconds = 0.3f;
constexpr float kKickCharge = 0.25f;  // seconds the kick button is held
constexpr float kAfterAPass = 2.5f;
constexpr float kAfterAShot = 4.5f;
// Counted afresh for the passes and for the shots. Three must succeed, so up to five of the eight
// may miss.
constexpr int kMostKicks = 8;
const Vec3 kGoalMouth{0, 0, 60};

TUTORIAL_STEP StepNow() { return Communicator::tutorial.currentStep; }

// With no pop-up in front, or one without a title, this is empty and so matches none of the titles
// awaited below.
std::string PopupTitle() {
    const ui::Popup* popup = ui::Popup::Front();
    return popup && popup->title ? popup->title->text : "";
}

Player_Script* Pupil() { return TutorialManager::Pupil(); }

// The current arrow of the move drill, or the end area after the last.
Vec3 NextTarget() {
    // With neither a current arrow nor an end area, the target falls back to the world's origin.
    for (CheckPassTutorial* check : FindComponents<CheckPassTutorial>()) {
        if (check->current) return check->Position();
    }
    const EndPointAreaTutorial* end = FindComponent<EndPointAreaTutorial>();
    return end ? end->Position() : Vec3{};
}

}  // namespace

// The drills go in the game's own order, and its current step, not a count kept here, tells when
// each is done.
void Tour::PlayTheDrills() {
    // Sets the lean once from where the man stands now, so it must be called again as he or the
    // target moves. A target 3 m off in x and 4 m in z gives a lean of (0.6, 0.8); within half a
    // metre the lean is zero. Without a pupil the last lean stays.
    const auto steerTowards = [&](Vec3 target) {
        const Player_Script* pupil = Pupil();
        if (!pupil) return;
        const Vec3 way = Flat(target - pupil->Position());
        hands->Lean(Length(way) > kCloseEnough ? Normalized(Vec2(way.x, way.z)) : Vec2(0));
    };
    const auto answer = [&](std::string_view title, std::string_view picture) {
        Until([&] { return PopupTitle() == title; }, kLongestPopup,
              fmt::format("the pop-up \"{}\" (but \"{}\")", title, PopupTitle()));
        Wait(0.5f);
        Picture(picture);
        CloseThePopup();
    };
    const auto startDrill = [&](std::string_view title, std::string_view picture) {
        // Taken before the pop-up is closed, so that the wait below can tell the new drill's man
        // from the previous one. If there was none, the first pupil to appear will do.
        const Handle<Player_Script> before = Pupil();
        answer(title, picture);
        Until([&] { return Pupil() && (!before || Pupil() != before.Get()); }, kLongestPopup,
              "the pupil of the drill");
    };
    // Runs to the ball, then kicks it with `button` towards `target`.
    const auto kick = [&](PadControl button, Vec3 target) {
        const Handle<Sphere> ball = FindComponent<Sphere>();
        Until(
            [&] {
                if (!ball) return false;
                steerTowards(ball->Position());
                return IsPupilsBall(ball.Get());
            },
            kLongestRunToTheBall, "the pupil to reach the ball");
        // The lean turns from the ball to the target and is held through the charge. Dropping it
        // before the button is released would lose the aim.
        steerTowards(target);
        Wait(kAimSeconds);
        hands->Hold(button);
        Wait(kKickCharge);
        hands->Release(button);
        hands->Lean(Vec2(0));
    };

    answer("WELCOME TO TUTORIAL", "tutorial-welcome");

    startDrill("LEARN TO MOVE PLAYERS", "tutorial-move");
    Wait(1);
    Picture("tutorial-move-drill");
    Until(
        [&] {
            // The condition also does the steering, a fresh lean at each check, and looks at the
            // step first so that he isn't steered once the drill is over.
            if (StepNow() != TUTORIAL_STEP::MOVE_PLAYER) return true;
            steerTowards(NextTarget());
            return false;
        },
        kLongestDrill, "the man to pass every arrow of the move drill");
    hands->LetGo();

    startDrill("LEARN TO PASSING BALL", "tutorial-pass");
    Wait(1.5f);
    Picture("tutorial-pass-drill");
    for (int pass = 0; pass < kMostKicks && StepNow() == TUTORIAL_STEP::PASSING_BALL; ++pass) {
        kick(PadControl::Action1, TutorialManager::playersTutorial.at(1)->Position());
        Wait(kAfterAPass);
    }
    // The loop also ends when the step moves on; a step still unchanged means the tries ran out.
    if (StepNow() == TUTORIAL_STEP::PASSING_BALL) throw Stuck("three good passes never came");

    startDrill("LEARN TO SCORE GOALS", "tutorial-shoot");
    Wait(1.5f);
    Picture("tutorial-shoot-drill");
    for (int shot = 0; shot < kMostKicks && StepNow() == TUTORIAL_STEP::SHOOTING_BALL; ++shot) {
        kick(PadControl::Action2, kGoalMouth);
        Wait(kAfterAShot);
    }
    if (StepNow() == TUTORIAL_STEP::SHOOTING_BALL) throw Stuck("three goals never came");

    answer("TUTORIAL FINISHED", "tutorial-finished");
    Until([] { return Scenes::IsOpen("MainMenu"); }, kLongestPopup, "the menus after the tutorial");
}

}  // namespace tour
