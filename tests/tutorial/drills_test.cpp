#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>

#include "driver/virtual_hands.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/tween.h"
#include "engine/ui/controls.h"
#include "engine/ui/element.h"
#include "engine/ui/graphic.h"
#include "engine/ui/popup.h"
#include "foundations/communicator.h"
#include "foundations/event_manager_in_game.h"
#include "input/input_player_view.h"
#include "match/in_game_state.h"
#include "match/pitch_triggers.h"
#include "players/player.h"
#include "presentation/camera_manager.h"
#include "presentation/camera_rigs.h"
#include "team/sphere.h"
#include "tutorial/drill_controls.h"
#include "tutorial/move_player.h"
#include "tutorial/passing_ball.h"
#include "tutorial/shooting_ball.h"
#include "tutorial/tutorial_fixture.h"
#include "tutorial/tutorial_manager.h"

namespace game {
namespace {

using driver::HandsOn;
using driver::VirtualHands;

constexpr float kLongestMoveDrill = 60;
constexpr float kBriskDrill = 20;
constexpr int kPictureAfterFrames = 90;

Player_Script& Pupil() { return *Handle<Player_Script>(TutorialManager::Pupil()); }

TUTORIAL_STEP Step() { return Communicator::tutorial.currentStep; }

// Where the move drill wants the man next: the current arrow, or the end area after the last.
Vec3 NextTarget() {
    for (CheckPassTutorial* check : FindComponents<CheckPassTutorial>()) {
        if (check->current) return check->Position();
    }
    return Handle<EndPointAreaTutorial>(FindComponent<EndPointAreaTutorial>())->Position();
}

// With TUTORIAL_PICTURES set to a folder, keeps a picture of the screen there.
void Picture(const std::string& name) {
    if (const char* folder = std::getenv("TUTORIAL_PICTURES")) {
        SavePicture(fmt::format("{}/{}.png", folder, name));
    }
}

void SteerTowards(VirtualHands& hands, Vec3 target) {
    const Vec3 way = Flat(target - Pupil().Position());
    hands.Lean(Length(way) > 0.5f ? Normalized(Vec2(way.x, way.z)) : Vec2(0));
}

TEST(MoveDrill, EveryKindOfHandsSteersTheManAlongTheArrowsToTheNextDrill) {
    for (HandsOn device : driver::kEveryKindOfHands) {
        SCOPED_TRACE(driver::NameOf(device));
        TutorialFixture tutorial(TUTORIAL_STEP::MOVE_PLAYER);
        const std::unique_ptr<VirtualHands> hands = VirtualHands::On(device);
        tutorial.Open();
        tutorial.StartDrill("LEARN TO MOVE PLAYERS");
        int frames = 0;
        const bool finished = tutorial.sandbox.RunUntil(
            [&] {
                if (Step() != TUTORIAL_STEP::MOVE_PLAYER) return true;
                if (!TutorialManager::Pupil()) return false;
                SteerTowards(*hands, NextTarget());
                if (++frames == kPictureAfterFrames) {
                    Picture(fmt::format("move-{}", driver::NameOf(device)));
                }
                return false;
            },
            kLongestMoveDrill);
        hands->LetGo();
        EXPECT_TRUE(finished) << "the man stands at " << testing::PrintToString(Pupil().Position());
        // Steered straight at each arrow in turn, with the run button never touched; a newcomer
        // who looks about him takes a few times longer.
        EXPECT_LT(frames * Time::kFrame, kBriskDrill);
        EXPECT_EQ(Step(), TUTORIAL_STEP::PASSING_BALL);
        EXPECT_TRUE(tutorial.WaitForPopup("LEARN TO PASSING BALL", 1));
    }
}

// The counter reads as the drill's count, not as a second button: it stands well apart from the
// skip button, at the other side, and it waits with the shade of the hints behind the pop-up.
TEST(MoveDrill, TheCounterStandsApartFromTheSkipButton) {
    TutorialFixture tutorial(TUTORIAL_STEP::MOVE_PLAYER);
    tutorial.Open();
    ASSERT_TRUE(tutorial.WaitForPopup("LEARN TO MOVE PLAYERS"));
    tutorial.Step(2);
    const SceneObject* canvas = FindObject("TutorialCanvas");
    ASSERT_TRUE(canvas);
    const SceneObject* count = canvas->FindChild("CountCard");
    const SceneObject* shade = canvas->FindChild("ControlsShade");
    const SceneObject* skip = canvas->FindChild("Skip");
    ASSERT_TRUE(count && shade && skip);
    EXPECT_FALSE(count->IsActive());
    EXPECT_FALSE(shade->IsActive()) << "an empty band of shade waits under the pop-up";

    tutorial.StartDrill("LEARN TO MOVE PLAYERS");
    EXPECT_TRUE(count->IsActive() && shade->IsActive());
    const ui::ScreenBox counter = ui::ScreenBoxOf(*count);
    const ui::ScreenBox button = ui::ScreenBoxOf(*skip);
    const float apart = std::max({counter.min.x - button.max.x, button.min.x - counter.max.x,
                                  counter.min.y - button.max.y, button.min.y - counter.max.y});
    EXPECT_GT(apart, Screen::Width() / 4.0f) << "the counter stands by the skip button";
    EXPECT_EQ(count->GetInChildren<ui::Selectable>(), nullptr);
}

// Puts the man at a spot, facing a way, as if he had run there.
void Place(TutorialFixture& tutorial, Vec3 at, Vec3 facing) {
    Pupil().SetPosition(at);
    Pupil().Object().SetForward(facing);
    tutorial.Step(2);
}

TEST(MoveDrill, AnArrowCountsOnlyWhenItIsCurrentAndEnteredAlongIt) {
    TutorialFixture tutorial(TUTORIAL_STEP::MOVE_PLAYER);
    tutorial.Open();
    tutorial.StartDrill("LEARN TO MOVE PLAYERS");
    std::vector<CheckPassTutorial*> chain = FindComponents<CheckPassTutorial>();
    ASSERT_GE(chain.size(), 3u);
    const Vec3 away{0, 0, -50};
    const auto enter = [&](const CheckPassTutorial& check, Vec3 facing) {
        Place(tutorial, away, kForward);
        Place(tutorial, check.Position(), facing);
    };
    const Vec3 along = chain[1]->Forward();

    enter(*chain[1], along);  // not yet the current one
    EXPECT_FALSE(chain[1]->done);
    enter(*chain[0], -chain[0]->Forward());  // the wrong way round
    EXPECT_FALSE(chain[0]->done);
    const Handle<EndPointAreaTutorial> end = FindComponent<EndPointAreaTutorial>();
    enter(*chain[0], Cross(kUp, chain[0]->Forward()));  // square on: 90 degrees is too many
    EXPECT_FALSE(chain[0]->done);
    Place(tutorial, away, kForward);
    Place(tutorial, end->Position(), kForward);  // the end before the chain is done
    EXPECT_FALSE(end->justEntered);

    enter(*chain[0], chain[0]->Forward());
    EXPECT_TRUE(chain[0]->done);
    EXPECT_FALSE(chain[0]->current);
    EXPECT_TRUE(chain[1]->current);
    const auto beckons = [](const CheckPassTutorial& check) {
        return check.arrow->Object().Require<TweenAnimation>().IsPlaying();
    };
    EXPECT_FALSE(beckons(*chain[0]));
    EXPECT_TRUE(beckons(*chain[1]));
    EXPECT_FALSE(beckons(*chain[2]));
    // Passed, current and still to come look three ways: white, solid, faint.
    tutorial.Step(2);
    const Color passed = chain[0]->arrow->color;
    const Color now = chain[1]->arrow->color;
    const Color toCome = chain[2]->arrow->color;
    EXPECT_EQ(passed, kWhite);
    EXPECT_EQ(now.a, 1);
    EXPECT_NE(now, kWhite);
    EXPECT_LT(toCome.a, now.a / 2) << "an arrow still to come looks like the current one";
    for (size_t i = 1; i < chain.size(); ++i) enter(*chain[i], chain[i]->Forward());
    Place(tutorial, away, kForward);
    Place(tutorial, end->Position(), kForward);
    EXPECT_TRUE(end->justEntered);
    tutorial.Run(0.9f);
    EXPECT_EQ(Step(), TUTORIAL_STEP::MOVE_PLAYER);
    tutorial.Run(0.2f);
    EXPECT_EQ(Step(), TUTORIAL_STEP::PASSING_BALL);
}

// The chain of arrows from the first, by their links.
std::vector<CheckPassTutorial*> Chain() {
    std::vector<CheckPassTutorial*> chain;
    for (CheckPassTutorial* check : FindComponents<CheckPassTutorial>()) {
        if (check->current) chain.push_back(check);
    }
    while (!chain.empty() && chain.back()->next) chain.push_back(chain.back()->next.Get());
    return chain;
}

bool Overlap(const ui::ScreenBox& a, const ui::ScreenBox& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The box that the corners of `bounds` cover on the screen.
ui::ScreenBox OnScreen(const Camera& camera, const Bounds& bounds) {
    ui::ScreenBox box{Vec2(std::numeric_limits<float>::max()),
                      Vec2(std::numeric_limits<float>::lowest())};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point{corner & 1 ? bounds.max.x : bounds.min.x,
                         corner & 2 ? bounds.max.y : bounds.min.y,
                         corner & 4 ? bounds.max.z : bounds.min.z};
        const Vec3 seen = camera.WorldToScreen(point);
        box.min = {std::min(box.min.x, seen.x), std::min(box.min.y, seen.y)};
        box.max = {std::max(box.max.x, seen.x), std::max(box.max.y, seen.y)};
    }
    return box;
}

// The tutorial's own displays as they are drawn now: the count, the skip button, the player's
// panel, the shade of the hints and, once a finger has touched the screen, the touch pad.
std::vector<std::pair<std::string, ui::ScreenBox>> DisplaysShown() {
    std::vector<std::pair<std::string, ui::ScreenBox>> shown;
    for (const char* name : {"CountCard", "Skip", "PlayerHome", "ControlsShade"}) {
        const SceneObject* display = FindObject(std::string("TutorialCanvas/") + name);
        EXPECT_TRUE(display) << name;
        if (display && display->IsActive()) shown.emplace_back(name, ui::ScreenBoxOf(*display));
    }
    if (const SceneObject* pad = FindObject("TutorialCanvas/TouchPad/Pictures");
        pad && pad->IsActive()) {
        for (const SceneObject* control : pad->Children()) {
            if (control->IsActive()) shown.emplace_back(control->name, ui::ScreenBoxOf(*control));
        }
    }
    return shown;
}

using ThingsInPlay = std::vector<std::pair<std::string, Bounds>>;

// A man from his feet to his name over his head.
Bounds FigureOf(const Player_Script& man) {
    return {man.Position() - Vec3(0.5f, 0, 0.5f), man.HeadBone->Position() + Vec3(0.5f, 1, 0.5f)};
}

// Everything drawn under `object`, as it lies in the world.
void AddDrawn(ThingsInPlay& things, const SceneObject& object) {
    for (const Renderer* drawn : object.GetAllInChildren<Renderer>()) {
        things.emplace_back(drawn->Object().name, drawn->WorldBounds());
    }
}

// None of the displays shown lies over any of `things` in front of the camera.
void ExpectUncovered(const Camera& camera, const ThingsInPlay& things) {
    for (const auto& [display, box] : DisplaysShown()) {
        for (const auto& [thing, bounds] : things) {
            if (camera.WorldToScreen(bounds.Center()).z <= 0) continue;
            EXPECT_FALSE(Overlap(box, OnScreen(camera, bounds))) << display << " covers " << thing;
        }
    }
}

// The sizes of screen the drills are laid out for: a television, an older squarer screen, a wide
// phone and a phone held upright.
constexpr std::pair<int, int> kScreens[] = {{1280, 720}, {1024, 768}, {2400, 1080}, {720, 1280}};

// Wherever the pupil stands once an arrow is passed, and at the start, the arrow to run through
// next lies in the picture, clear of its edges, on a screen wider than high; and nothing the
// tutorial draws over the play, the touch pad too once it shows, covers the man, the next arrow,
// the cones beside it or the end area, on every screen.
TEST(MoveDrill, TheNextArrowIsAlwaysInSightAndUncovered) {
    constexpr float kRim = 0.06f;           // of the picture's size
    constexpr float kSettleSeconds = 1.5f;  // for the camera to come to rest over the man
    for (const auto& [width, height] : kScreens) {
        for (const bool touch : {false, true}) {
            SCOPED_TRACE(fmt::format("{}x{}{}", width, height, touch ? " with the touch pad" : ""));
            Screen::Resize(width, height);
            TutorialFixture tutorial(TUTORIAL_STEP::MOVE_PLAYER);
            tutorial.Open();
            tutorial.StartDrill("LEARN TO MOVE PLAYERS");
            std::unique_ptr<VirtualHands> hands;
            if (touch) {
                hands = VirtualHands::On(HandsOn::Touch);
                driver::TouchAt({float(width) / 2, float(height) / 2});
            }
            const std::vector<CheckPassTutorial*> chain = Chain();
            ASSERT_GE(chain.size(), 3u);
            const Handle<EndPointAreaTutorial> end = FindComponent<EndPointAreaTutorial>();
            const Camera& camera = *CameraManager::Instance().cameraNormal->_camera;
            const Vec2 screen(float(Screen::Width()), float(Screen::Height()));
            const ui::ScreenBox picture{screen * kRim, screen * (1 - kRim)};
            tutorial.Run(kSettleSeconds);
            if (touch) {
                const SceneObject* pad = FindObject("TutorialCanvas/TouchPad/Pictures");
                ASSERT_TRUE(pad && pad->IsActive()) << "the touch pad does not show";
            }
            for (size_t i = 0; i <= chain.size(); ++i) {
                SCOPED_TRACE(i < chain.size() ? fmt::format("arrow {}", i + 1) : "the end area");
                const Vec3 next = i < chain.size() ? chain[i]->arrow->Position() : end->Position();
                const Vec3 seen = camera.WorldToScreen(next);
                // Upright, the picture is too narrow for the arrows out to the sides: the pointer
                // at its edge shows the way to them.
                if (width > height) {
                    EXPECT_TRUE(seen.z > 0 && picture.Contains({seen.x, seen.y})) << fmt::format(
                        "at ({:.0f}, {:.0f}) of {}x{}", seen.x, seen.y, width, height);
                }
                ThingsInPlay things{{"the man", FigureOf(Pupil())}};
                AddDrawn(things, i < chain.size() ? chain[i]->Object() : end->Object());
                for (const ConeTutorial* cone : FindComponents<ConeTutorial>()) {
                    if (Distance(cone->Position(), next) > 6) continue;
                    things.emplace_back("a cone", cone->Object().Require<Renderer>().WorldBounds());
                }
                ExpectUncovered(camera, things);
                Picture(fmt::format("move-{}x{}{}-{}", width, height, touch ? "-touch" : "", i));
                if (i == chain.size()) break;
                Place(tutorial, chain[i]->Position(), chain[i]->Forward());
                ASSERT_TRUE(chain[i]->done);
                tutorial.Run(kSettleSeconds);
            }
        }
    }
    Screen::Resize(Screen::kNominalWidth, Screen::kNominalHeight);
}

// A man who has run off the chain sees a pointer at the edge of the screen, on the side of the
// arrow; back near it, the pointer goes.
TEST(MoveDrill, AnArrowOutOfSightIsPointedAt) {
    TutorialFixture tutorial(TUTORIAL_STEP::MOVE_PLAYER);
    tutorial.Open();
    tutorial.StartDrill("LEARN TO MOVE PLAYERS");
    const std::vector<CheckPassTutorial*> chain = Chain();
    ASSERT_FALSE(chain.empty());
    const Camera& camera = *CameraManager::Instance().cameraNormal->_camera;
    const SceneObject& pointer = *FindObject("TutorialCanvas/NextArrowPointer");
    const auto pointed = [&] { return pointer.Require<ui::Image>().IsEnabled(); };
    tutorial.Run(1.5f);
    EXPECT_FALSE(pointed()) << "the first arrow is in sight";

    for (const float side : {1.0f, -1.0f}) {
        Place(tutorial, chain[0]->Position() + kRight * (side * 30.0f), kForward);
        tutorial.Run(1.5f);
        const Vec3 seen = camera.WorldToViewport(chain[0]->Position());
        ASSERT_TRUE(seen.x < 0 || seen.x > 1) << "the arrow is still in sight";
        EXPECT_TRUE(pointed());
        Picture(fmt::format("move-pointed-{}", side > 0 ? "right" : "left"));
        const float x = ui::ScreenBoxOf(pointer).Centre().x;
        EXPECT_EQ(x > Screen::Width() / 2.0f, seen.x > 0.5f) << "the pointer is on the wrong side";
    }
    Place(tutorial, chain[0]->Position() - kForward * 6.0f, kForward);
    tutorial.Run(1.5f);
    EXPECT_FALSE(pointed());
}

// A man who turns back to an arrow he missed runs towards the camera, which trails after him; he
// still stays above the line of hints, which stays on one line.
TEST(MoveDrill, RunningBackTheManStaysClearOfTheHints) {
    TutorialFixture tutorial(TUTORIAL_STEP::MOVE_PLAYER);
    const std::unique_ptr<VirtualHands> hands = VirtualHands::On(HandsOn::Keyboard);
    tutorial.Open();
    tutorial.StartDrill("LEARN TO MOVE PLAYERS");
    Place(tutorial, Chain().back()->Position(), -kForward);
    tutorial.Run(1.5f);
    const Camera& camera = *CameraManager::Instance().cameraNormal->_camera;
    const SceneObject& hint = *FindObject("TutorialCanvas/Controls");
    EXPECT_FALSE(hint.Require<ui::Text>().wraps);
    hands->Lean({0, -1});
    hands->Hold(PadControl::RightBumper);
    float lowest = std::numeric_limits<float>::max();
    for (int frame = 0; frame < 180; ++frame) {
        tutorial.Step();
        lowest = std::min(lowest, camera.WorldToScreen(Pupil().Position()).y);
    }
    hands->LetGo();
    EXPECT_GT(lowest, ui::ScreenBoxOf(hint).max.y);
}

TEST(MoveDrill, TheScreenSaysWhichControlsToUse) {
    const InputDevice& keyboard = *Input::Devices().front();
    const std::string hint = DrillControls::HintFor(TUTORIAL_STEP::MOVE_PLAYER, keyboard);
    EXPECT_NE(hint.find("ARROWS"), std::string::npos) << hint;
    EXPECT_NE(DrillControls::HintFor(TUTORIAL_STEP::PASSING_BALL, keyboard).find("Z"),
              std::string::npos);
    EXPECT_NE(DrillControls::HintFor(TUTORIAL_STEP::SHOOTING_BALL, keyboard).find("X"),
              std::string::npos);
    EXPECT_EQ(DrillControls::HintFor(TUTORIAL_STEP::FINISH, keyboard), "");
}

// Runs to the ball, then kicks it with `button` towards `target`.
bool Kick(TutorialFixture& tutorial, VirtualHands& hands, PadControl button, Vec3 target) {
    const Handle<Sphere> ball = FindComponent<Sphere>();
    const bool hasBall = tutorial.sandbox.RunUntil(
        [&] {
            if (!ball) return false;
            SteerTowards(hands, ball->Position());
            return IsPupilsBall(ball.Get());
        },
        6);
    if (!hasBall) return false;
    SteerTowards(hands, target);
    tutorial.Run(0.3f);
    hands.Hold(button);
    tutorial.Run(0.25f);
    hands.Release(button);
    hands.Lean(Vec2(0));
    return true;
}

// With the ball at his feet the camera leads him up the pitch; he still stands clear above the
// shade of the hints, his marker and all, in both drills with a ball.
TEST(BallDrills, TheManWithTheBallStandsClearOfTheHints) {
    const struct {
        TUTORIAL_STEP step;
        const char* title;
    } drills[] = {{TUTORIAL_STEP::PASSING_BALL, "LEARN TO PASSING BALL"},
                  {TUTORIAL_STEP::SHOOTING_BALL, "LEARN TO SCORE GOALS"}};
    for (const auto& [width, height] : kScreens) {
        for (const auto& [step, title] : drills) {
            SCOPED_TRACE(fmt::format("{} on {}x{}", title, width, height));
            Screen::Resize(width, height);
            TutorialFixture tutorial(step);
            const std::unique_ptr<VirtualHands> hands = VirtualHands::On(HandsOn::Keyboard);
            tutorial.Open();
            tutorial.StartDrill(title);
            const Handle<Sphere> ball = FindComponent<Sphere>();
            ASSERT_TRUE(tutorial.sandbox.RunUntil(
                [&] {
                    if (!ball) return false;
                    SteerTowards(*hands, ball->Position());
                    return IsPupilsBall(ball.Get());
                },
                6));
            hands->LetGo();
            const Camera& camera = *CameraManager::Instance().cameraNormal->_camera;
            const float hints = ui::ScreenBoxOf(*FindObject("TutorialCanvas/ControlsShade")).max.y;
            // His marker's ring lies about a metre round his feet.
            const auto feet = [&] { return camera.WorldToScreen(Pupil().Position() - kForward).y; };
            tutorial.Run(2);
            EXPECT_GT(feet(), hints + Screen::Height() / 20.0f) << "with the ball";
            // Nor does anything the tutorial draws lie over the men, the receiver's box or the
            // goal. The lines round the ground to pass in run off the picture, under it all.
            ThingsInPlay things;
            for (const Handle<Player_Script>& man : TutorialManager::playersTutorial) {
                if (man && man->Object().IsActive()) {
                    things.emplace_back(man->Object().name, FigureOf(*man));
                }
            }
            AddDrawn(things, *FindObject(step == TUTORIAL_STEP::SHOOTING_BALL
                                             ? "Goal"
                                             : "TutorialManager/Passing_Ball/SafeAreaPassed"));
            ExpectUncovered(camera, things);

            // Kicked away, and put back with the ball at the start: the camera comes back for him.
            const Vec3 aim = step == TUTORIAL_STEP::SHOOTING_BALL
                                 ? Vec3{0, 0, 60}
                                 : TutorialManager::playersTutorial.at(1)->Position();
            ASSERT_TRUE(Kick(
                tutorial, *hands,
                step == TUTORIAL_STEP::SHOOTING_BALL ? PadControl::Action2 : PadControl::Action1,
                aim));
            // The camera follows the ball away from him until the drill puts it back.
            Vec3 last = ball->Position();
            ASSERT_TRUE(tutorial.sandbox.RunUntil(
                [&] {
                    const bool putBack = Distance(ball->Position(), last) > 4;
                    last = ball->Position();
                    return putBack;
                },
                5));
            float lowest = std::numeric_limits<float>::max();
            for (int frame = 0; frame < 2 * 60; ++frame) {
                tutorial.Step();
                lowest = std::min(lowest, feet());
            }
            Picture(fmt::format("{}-after-reset",
                                step == TUTORIAL_STEP::SHOOTING_BALL ? "shoot" : "pass"));
            EXPECT_GT(lowest, hints) << "he passes under the hints";
        }
    }
    Screen::Resize(Screen::kNominalWidth, Screen::kNominalHeight);
}

TEST(PassDrill, EveryKindOfHandsPassesThreeTimesToTheReceiver) {
    for (HandsOn device : driver::kEveryKindOfHands) {
        SCOPED_TRACE(driver::NameOf(device));
        TutorialFixture tutorial(TUTORIAL_STEP::PASSING_BALL);
        const std::unique_ptr<VirtualHands> hands = VirtualHands::On(device);
        tutorial.Open();
        tutorial.StartDrill("LEARN TO PASSING BALL");
        auto& drill = *Handle<Passing_Ball>(FindComponent<Passing_Ball>());
        for (int pass = 0; pass < 6 && Step() == TUTORIAL_STEP::PASSING_BALL; ++pass) {
            Player_Script* receiver = TutorialManager::playersTutorial.at(1);
            ASSERT_TRUE(Kick(tutorial, *hands, PadControl::Action1, receiver->Position()))
                << "the pupil never gets the ball after " << drill.passesDoneCorrectly;
            if (pass == 0) Picture(fmt::format("pass-{}", driver::NameOf(device)));
            tutorial.Run(2.5f);
        }
        EXPECT_TRUE(tutorial.WaitForPopup("LEARN TO SCORE GOALS", 5))
            << drill.passesDoneCorrectly << " good passes";
    }
}

TEST(PassDrill, APassCountsWhenAimedWithinTwentyMetresOfTheReceiver) {
    TutorialFixture tutorial(TUTORIAL_STEP::PASSING_BALL);
    tutorial.Open();
    tutorial.StartDrill("LEARN TO PASSING BALL");
    tutorial.Step(2);
    auto& drill = *Handle<Passing_Ball>(FindComponent<Passing_Ball>());
    const ui::Text& count = *tutorial.Manager().scoreTutorialText;
    const auto aimAt = [&](float metres) {
        Player_Script* receiver = TutorialManager::playersTutorial.at(1);
        EventManagerInGame::InvokePassPositionResult(receiver->Position() + kRight * metres);
    };

    aimAt(20);
    EXPECT_EQ(drill.passesDoneCorrectly, 0);
    EXPECT_EQ(count.text, "0/3");
    tutorial.Run(2.1f);
    for (int pass = 1; pass <= 3; ++pass) {
        aimAt(19.9f);
        EXPECT_EQ(drill.passesDoneCorrectly, pass);
        EXPECT_TRUE(TutorialManager::playersTutorial.at(1)->IsState("Waiting_For_Pass"));
        tutorial.Run(0.9f);
        EXPECT_EQ(count.text, fmt::format("{}/3", pass - 1));
        tutorial.Run(0.2f);
        EXPECT_EQ(count.text, fmt::format("{}/3", pass));
        tutorial.Run(1);
        EXPECT_FALSE(TutorialManager::playersTutorial.at(1)->IsState("Waiting_For_Pass"));
    }
    // The third pass was 2.1 s ago: the next drill comes 3 s after it.
    tutorial.Run(0.8f);
    EXPECT_EQ(Step(), TUTORIAL_STEP::PASSING_BALL);
    tutorial.Run(0.2f);
    EXPECT_EQ(Step(), TUTORIAL_STEP::SHOOTING_BALL);
}

// At a foul restart the pupil sees where his pass is aimed: a mark fades in on the grass there,
// and out again.
TEST(PassDrill, AtAFoulRestartAMarkShowsWhereThePassIsAimed) {
    struct FoulRestart {
        FoulRestart() { InGameState_Script::isInFault = true; }
        ~FoulRestart() { InGameState_Script::isInFault = false; }
    };
    TutorialFixture tutorial(TUTORIAL_STEP::PASSING_BALL);
    const std::unique_ptr<VirtualHands> hands = VirtualHands::On(HandsOn::Keyboard);
    tutorial.Open();
    tutorial.StartDrill("LEARN TO PASSING BALL");
    const Handle<SceneObject> mark = tutorial.Manager().posFloorSelector;
    ASSERT_TRUE(mark);
    EXPECT_FALSE(mark->IsActiveSelf());
    const SpriteRenderer& sprite = *Handle<SpriteRenderer>(mark->Get<SpriteRenderer>());

    std::optional<Vec3> aim;
    EventManagerInGame::OnPassPositionResult.Subscribe(mark.Get(), [&](Vec3 at) { aim = at; });
    const FoulRestart restart;
    Player_Script* receiver = TutorialManager::playersTutorial.at(1);
    ASSERT_TRUE(Kick(tutorial, *hands, PadControl::Action1, receiver->Position()));
    ASSERT_TRUE(tutorial.sandbox.RunUntil([&] { return aim.has_value(); }, 2));
    tutorial.Run(0.5f);
    EXPECT_TRUE(mark->IsActiveSelf());
    EXPECT_LT(FlatDistance(mark->Position(), *aim), 1.0f);
    Picture("pass-aim-mark");
    // It grows no brighter than a faint white, and fades from there without a jump.
    float brightest = sprite.color.a;
    float largestDrop = 0;
    float last = sprite.color.a;
    tutorial.sandbox.RunUntil(
        [&] {
            brightest = std::max(brightest, sprite.color.a);
            largestDrop = std::max(largestDrop, last - sprite.color.a);
            last = sprite.color.a;
            return false;
        },
        2);
    EXPECT_NEAR(brightest, 0.25f, 0.02f);
    EXPECT_LT(largestDrop, 0.02f);
    EXPECT_LT(sprite.color.a, 0.05f);
}

// The drill's side makes the receiver its man when he takes a pass; the panel still names the
// one the pupil steers.
TEST(PassDrill, ThePanelNamesThePupilWhoeverTheSideHandsTheBallTo) {
    TutorialFixture tutorial(TUTORIAL_STEP::PASSING_BALL);
    tutorial.Open();
    tutorial.StartDrill("LEARN TO PASSING BALL");
    const auto& panel = *Handle<InputPlayerView>(FindComponent<InputPlayerView>());
    Player_Script* receiver = TutorialManager::playersTutorial.at(1);
    EventManagerInGame::InvokeChangeInputPlayerLocal(receiver, 0);
    EXPECT_EQ(panel.currentPlayer.Get(), &Pupil());
    EXPECT_NE(panel.text->text.find(Pupil().Object().name), std::string::npos) << panel.text->text;
}

TEST(ShootingDrill, EveryKindOfHandsScoresThreeGoals) {
    for (HandsOn device : driver::kEveryKindOfHands) {
        SCOPED_TRACE(driver::NameOf(device));
        TutorialFixture tutorial(TUTORIAL_STEP::SHOOTING_BALL);
        const std::unique_ptr<VirtualHands> hands = VirtualHands::On(device);
        tutorial.Open();
        tutorial.StartDrill("LEARN TO SCORE GOALS");
        auto& drill = *Handle<Shooting_Ball>(FindComponent<Shooting_Ball>());
        for (int shot = 0; shot < 8 && Step() == TUTORIAL_STEP::SHOOTING_BALL; ++shot) {
            ASSERT_TRUE(Kick(tutorial, *hands, PadControl::Action2, {0, 0, 60}))
                << "the pupil never gets the ball after " << drill.numberOfGoalsScored;
            if (shot == 0) Picture(fmt::format("shoot-{}", driver::NameOf(device)));
            tutorial.Run(4.5f);
        }
        EXPECT_TRUE(tutorial.WaitForPopup("TUTORIAL FINISHED", 5))
            << drill.numberOfGoalsScored << " goals";
    }
}

TEST(ShootingDrill, GoalsLengthenAndTurnTheCorridorAndAMissPutsItBack) {
    TutorialFixture tutorial(TUTORIAL_STEP::SHOOTING_BALL);
    tutorial.Open();
    tutorial.StartDrill("LEARN TO SCORE GOALS");
    tutorial.Step(2);
    auto& drill = *Handle<Shooting_Ball>(FindComponent<Shooting_Ball>());
    SceneObject& corridor = drill.safeArea->Object();
    const Vec3 start = corridor.Position();
    const auto turn = [&] {
        return Angle(Flat(corridor.Forward()), Flat(drill.originalSaefAreaRot * kForward));
    };

    EventManagerInGame::InvokeShoot(&Pupil(), kForward);
    tutorial.Run(2.9f);
    EXPECT_EQ(drill.numberOfGoalsScored, 0);
    // The miss, its feedback and its reset.
    tutorial.Run(0.5f);
    Picture("shoot-miss");
    tutorial.Run(0.8f);
    Picture("shoot-miss-reset");
    tutorial.Run(0.4f);
    Picture("shoot-miss-reset-later");
    EXPECT_NEAR(corridor.LocalScale().z, 0.35f, 1e-5f);
    EXPECT_NEAR(turn(), 0, 0.01f);
    EXPECT_EQ(tutorial.Manager().scoreTutorialText->text, "0/3");

    const float lengths[] = {0.40f, 0.45f};
    for (int goal = 1; goal <= 3; ++goal) {
        EventManagerInGame::InvokeShoot(&Pupil(), kForward);
        EventManagerInGame::InvokeOnGoal(nullptr);
        EXPECT_EQ(drill.numberOfGoalsScored, goal);
        EXPECT_EQ(tutorial.Manager().scoreTutorialText->text, fmt::format("{}/3", goal));
        if (goal == 3) break;
        tutorial.Run(1.2f);
        EXPECT_NEAR(corridor.LocalScale().z, lengths[goal - 1], 1e-5f);
        EXPECT_NEAR(turn(), 5.0f * goal, 0.01f);
        EXPECT_NEAR(Distance(corridor.Position(), start), 0, 1e-4f);
    }
    tutorial.Run(0.95f);
    EXPECT_EQ(Step(), TUTORIAL_STEP::SHOOTING_BALL);
    tutorial.Run(0.1f);
    EXPECT_EQ(Step(), TUTORIAL_STEP::FINISH);
}

// The pupil must see the goal he attacks, marked as his, with nothing of the interface over it.
TEST(ShootingDrill, TheGoalToShootAtIsInSightMarkedAndUncovered) {
    TutorialFixture tutorial(TUTORIAL_STEP::SHOOTING_BALL);
    tutorial.Open();
    tutorial.StartDrill("LEARN TO SCORE GOALS");
    tutorial.Run(1);
    const Camera& camera = *CameraManager::Instance().cameraNormal->_camera;
    const auto& drill = *Handle<Shooting_Ball>(FindComponent<Shooting_Ball>());
    const ui::ScreenBox goal =
        OnScreen(camera, drill.goalScript->Object().Require<BoxCollider>().WorldBounds());
    const ui::ScreenBox screen{{0, 0}, Vec2(float(Screen::Width()), float(Screen::Height()))};
    EXPECT_TRUE(screen.Contains(goal.min) && screen.Contains(goal.max))
        << "the goal is out of sight";

    ExpectUncovered(
        camera, {{"the goal", drill.goalScript->Object().Require<BoxCollider>().WorldBounds()}});
    const SceneObject* marker = FindObject("GoalMarker");
    ASSERT_TRUE(marker && marker->IsActive());
    const Vec3 mark = camera.WorldToScreen(marker->Position());
    EXPECT_TRUE(screen.Contains({mark.x, mark.y}));
    EXPECT_GT(mark.y, goal.max.y) << "over the goal";
    EXPECT_NEAR(mark.x, goal.Centre().x, goal.Size().x / 2);
}

TEST(ShootingDrill, DribblingOutOfTheCorridorPutsManAndBallBack) {
    TutorialFixture tutorial(TUTORIAL_STEP::SHOOTING_BALL);
    tutorial.Open();
    tutorial.StartDrill("LEARN TO SCORE GOALS");
    const Handle<Sphere> ball = FindComponent<Sphere>();
    const std::unique_ptr<VirtualHands> hands = VirtualHands::On(HandsOn::Keyboard);
    ASSERT_TRUE(tutorial.sandbox.RunUntil(
        [&] {
            SteerTowards(*hands, ball->Position());
            return IsPupilsBall(ball.Get());
        },
        6));
    auto& drill = *Handle<Shooting_Ball>(FindComponent<Shooting_Ball>());
    const Vec3 start = drill.startPoint->Position();
    const float halfWidth =
        drill.safeArea->Object().Require<BoxCollider>().WorldBounds().Extents().x;

    // Straight for the side line of the corridor: the man is held inside it, the ball is not.
    hands->Lean({1, 0});
    ASSERT_TRUE(tutorial.sandbox.RunUntil([&] { return ball->Position().x > halfWidth; }, 3));
    hands->LetGo();
    EXPECT_LT(Pupil().Position().x, halfWidth);
    tutorial.Run(1.8f);
    EXPECT_GT(Distance(Flat(Pupil().Position()), Flat(start)), 1);
    tutorial.Run(0.4f);
    EXPECT_LT(Distance(Flat(Pupil().Position()), Flat(start)), 0.5f);
    EXPECT_LT(Distance(Flat(ball->Position()), Flat(start + Pupil().Forward() * 2.0f)), 0.5f);
    EXPECT_EQ(drill.numberOfGoalsScored, 0);
}

// The whole tutorial on a pad, from the first start to the menus; and the next start goes straight
// to the menus. With TUTORIAL_PICTURES set to a folder, it keeps a picture of every pop-up and
// drill.
TEST(WholeTutorial, AFirstStartPlaysThroughToTheMenusAndTheNextStartGoesThere) {
    const char* pictures = std::getenv("TUTORIAL_PICTURES");
    const auto picture = [pictures](const std::string& name) {
        if (pictures) SavePicture(fmt::format("{}/{}.png", pictures, name));
    };
    TutorialFixture tutorial;
    std::unique_ptr<VirtualHands> hands = VirtualHands::On(HandsOn::Pad);
    tutorial.Open();
    ASSERT_TRUE(tutorial.WaitForPopup("WELCOME TO TUTORIAL"));
    tutorial.Run(0.5f);
    picture("01-welcome");
    // Every pop-up here is answered with the pad's first button, as a person would.
    tutorial.Confirm(hands.get());

    ASSERT_TRUE(tutorial.WaitForPopup("LEARN TO MOVE PLAYERS"));
    tutorial.Run(0.5f);
    picture("02-move-popup");
    tutorial.StartDrill("LEARN TO MOVE PLAYERS", hands.get());
    tutorial.Run(1);
    picture("03-move-drill");
    bool pictured = false;
    ASSERT_TRUE(tutorial.sandbox.RunUntil(
        [&] {
            if (Step() != TUTORIAL_STEP::MOVE_PLAYER) return true;
            SteerTowards(*hands, NextTarget());
            if (!pictured && FindComponents<CheckPassTutorial>().front()->done) {
                pictured = true;
                tutorial.Run(0.15f);
                picture("04-move-checkpoint-passed");
            }
            return false;
        },
        kLongestMoveDrill));
    hands->LetGo();

    ASSERT_TRUE(tutorial.WaitForPopup("LEARN TO PASSING BALL"));
    tutorial.Run(0.5f);
    picture("05-pass-popup");
    tutorial.StartDrill("LEARN TO PASSING BALL", hands.get());
    tutorial.Run(1.5f);
    picture("05-pass-drill");
    for (int pass = 0; pass < 6 && Step() == TUTORIAL_STEP::PASSING_BALL; ++pass) {
        Player_Script* receiver = TutorialManager::playersTutorial.at(1);
        ASSERT_TRUE(Kick(tutorial, *hands, PadControl::Action1, receiver->Position()));
        tutorial.Run(0.7f);
        if (pass == 0) picture("06-pass-feedback");
        tutorial.Run(1.8f);
    }

    ASSERT_TRUE(tutorial.WaitForPopup("LEARN TO SCORE GOALS"));
    tutorial.Run(0.5f);
    picture("07-shooting-popup");
    tutorial.StartDrill("LEARN TO SCORE GOALS", hands.get());
    tutorial.Run(1.5f);
    picture("07-shooting-drill");
    // The command button asks to skip; cancelling goes on with the drill.
    hands->Tap(PadControl::Command);
    tutorial.Step(3);
    ASSERT_EQ(TutorialFixture::PopupTitle(), "SKIP TUTORIAL");
    tutorial.Run(0.5f);
    picture("07-skip-popup");
    Handle<ui::Button> cancel = TutorialFixture::Popup()->buttons.at(1);
    cancel->Click();
    tutorial.Run(1);
    EXPECT_FALSE(ui::Popup::AnyVisible());
    EXPECT_TRUE(Communicator::tutorial.isTutorial);
    // A miss first: a shot away from the goal.
    ASSERT_TRUE(Kick(tutorial, *hands, PadControl::Action2, {-30, 0, 40}));
    tutorial.Run(3.8f);
    picture("08-shooting-miss");
    tutorial.Run(1.0f);
    for (int shot = 0; shot < 8 && Step() == TUTORIAL_STEP::SHOOTING_BALL; ++shot) {
        ASSERT_TRUE(Kick(tutorial, *hands, PadControl::Action2, {0, 0, 60}));
        tutorial.Run(1.4f);
        if (shot == 0) picture("09-shooting-goal");
        tutorial.Run(3.1f);
    }

    ASSERT_TRUE(tutorial.WaitForPopup("TUTORIAL FINISHED", 5));
    tutorial.Run(0.5f);
    picture("10-finished");
    tutorial.Confirm(hands.get());
    ASSERT_TRUE(tutorial.RunUntilMainMenu());
    hands.reset();

    tutorial.sandbox.Restart();
    Communicator::Reset();
    Scenes::Load("Intro");
    bool sawTutorial = false;
    EXPECT_TRUE(tutorial.sandbox.RunUntil(
        [&] {
            sawTutorial |= Scenes::IsOpen("Tutorial");
            return Scenes::IsOpen("MainMenu");
        },
        20));
    EXPECT_FALSE(sawTutorial);
}

}  // namespace
}  // namespace game
