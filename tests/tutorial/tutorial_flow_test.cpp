/*
 * Plays the tutorial from a first start, a saved step or a damaged file, and checks the pop-ups,
 * the progress written and the way to the main menu. A fixture writes the progress first, then
 * Open loads the scene, and the test answers pop-ups known by their titles. Saved reads the file
 * afresh at each call, so it tells what the next start would find, while the manager and
 * Communicator::tutorial hold the running state.
 */
#include <gtest/gtest.h>

#include "driver/virtual_hands.h"
#include "engine/scene/scenes.h"
#include "engine/scene/tween.h"
#include "engine/storage/storage.h"
#include "engine/ui/element.h"
#include "engine/ui/popup.h"
#include "engine/ui/terms.h"
#include "foundations/communicator.h"
#include "tutorial/tutorial_fixture.h"
#include "tutorial/tutorial_manager.h"

namespace game {
namespace {

// The stadium's notice, a second, the half-second fade and two seconds more.
constexpr float kWelcomeAfter = 1 + 0.5f + 2;
constexpr float kFrameSlack = 0.1f;

TEST(TutorialFlow, AFirstStartWelcomesAndSavesEachStep) {
    TutorialFixture tutorial;
    tutorial.Open();
    const std::optional<float> shownAfter = tutorial.WaitForPopup("WELCOME TO TUTORIAL");
    ASSERT_TRUE(shownAfter);
    // The welcome is due after 3.5 seconds, and 0.2 either way is allowed: 3.3 to 3.7 passes.
    EXPECT_NEAR(*shownAfter, kWelcomeAfter, 2 * kFrameSlack);
    // The fixture wrote no file here, so the game itself must have saved START by the time the
    // welcome is up.
    ASSERT_TRUE(TutorialFixture::Saved());
    EXPECT_EQ(TutorialFixture::Saved()->currentStep, TUTORIAL_STEP::START);

    tutorial.Confirm();
    // Shortly after the press the file must still hold START; the new step is looked for only once
    // its own pop-up is up.
    tutorial.Run(0.35f);
    EXPECT_EQ(TutorialFixture::Saved()->currentStep, TUTORIAL_STEP::START);
    EXPECT_TRUE(tutorial.WaitForPopup("LEARN TO MOVE PLAYERS", 3));
    EXPECT_EQ(TutorialFixture::Saved()->currentStep, TUTORIAL_STEP::MOVE_PLAYER);
}

TEST(TutorialFlow, ResumesAtTheSavedStep) {
    const struct {
        std::optional<TUTORIAL_STEP> saved;
        std::string firstPopup;
    } cases[] = {
        {std::nullopt, "WELCOME TO TUTORIAL"},
        {TUTORIAL_STEP::MOVE_PLAYER, "LEARN TO MOVE PLAYERS"},
        {TUTORIAL_STEP::PASSING_BALL, "LEARN TO PASSING BALL"},
        {TUTORIAL_STEP::SHOOTING_BALL, "LEARN TO SCORE GOALS"},
        {TUTORIAL_STEP::FINISH, "TUTORIAL FINISHED"},
        // Only a damaged file could hold these: they count as no file, and the player is told.
        {static_cast<TUTORIAL_STEP>(7), ui::Translate("Dialog/Warning")},
        {static_cast<TUTORIAL_STEP>(-1), ui::Translate("Dialog/Warning")},
    };
    for (const auto& [saved, firstPopup] : cases) {
        // The trace prints -9 for no file, since -1 is itself one of the saved values.
        SCOPED_TRACE(firstPopup + " " + std::to_string(saved ? static_cast<int>(*saved) : -9));
        TutorialFixture tutorial(saved);
        tutorial.Open();
        // Waits for whichever pop-up comes first, not for the expected title, so that a wrong one
        // is named in the failure below. If none comes, the title compared is empty.
        tutorial.sandbox.RunUntil([] { return ui::Popup::AnyVisible(); }, 8);
        EXPECT_EQ(TutorialFixture::PopupTitle(), firstPopup);
        tutorial.sandbox.TakeWarnings();
    }
}

TEST(TutorialFlow, ADamagedFileStartsAfreshAndIsKeptAside) {
    TutorialFixture tutorial;
    // Written after the constructor and before Open, which leads to the load. The raw bytes end
    // inside an open list, so they can't be read as whole JSON, which a save through Storage::Save
    // would not give.
    Storage::WriteBytes("TutorialProgress.sav", "{\"Tutorial\": [1, 2", Location::Local);
    tutorial.Open();
    // The player is told why, before the welcome.
    ASSERT_TRUE(tutorial.WaitForPopup(ui::Translate("Dialog/Warning")));
    EXPECT_EQ(TutorialFixture::Popup()->message->text,
              ui::Translate("Dialog/Saves Damaged") + " " + ui::Translate("Saves/Tutorial") + ".");
    tutorial.Confirm();
    EXPECT_TRUE(tutorial.WaitForPopup("WELCOME TO TUTORIAL"));
    EXPECT_TRUE(Storage::ReadBytes("TutorialProgress.sav.bad", Location::Local));
    EXPECT_FALSE(tutorial.sandbox.TakeWarnings().empty());
}

TEST(TutorialFlow, FinishingLeadsToTheMenusForGood) {
    TutorialFixture tutorial(TUTORIAL_STEP::FINISH);
    tutorial.Open();
    ASSERT_TRUE(tutorial.WaitForPopup("TUTORIAL FINISHED"));
    tutorial.Confirm();
    ASSERT_TRUE(tutorial.RunUntilMainMenu());
    ASSERT_TRUE(TutorialFixture::Saved());
    EXPECT_FALSE(TutorialFixture::Saved()->isTutorial);
    EXPECT_FALSE(Communicator::tutorial.isTutorial);
}

TEST(TutorialFlow, SkippingKeepsTheStepAndEndsTheTutorial) {
    TutorialFixture tutorial(TUTORIAL_STEP::SHOOTING_BALL);
    tutorial.Open();
    tutorial.StartDrill("LEARN TO SCORE GOALS");
    tutorial.Manager().OnSkipTutorial();
    // No frame runs between the call and this check, so the question must be up as soon as
    // OnSkipTutorial returns.
    ASSERT_EQ(TutorialFixture::PopupTitle(), "SKIP TUTORIAL");
    tutorial.Confirm();
    ASSERT_TRUE(tutorial.RunUntilMainMenu());
    const std::optional<TutorialProgress> saved = TutorialFixture::Saved();
    ASSERT_TRUE(saved);
    EXPECT_FALSE(saved->isTutorial);
    EXPECT_EQ(saved->currentStep, TUTORIAL_STEP::SHOOTING_BALL);
}

// Escape asks at any step, whenever no pop-up is up; the answer ends the tutorial there.
TEST(TutorialFlow, EscapeSkipsAtEveryStep) {
    for (const TUTORIAL_STEP step :
         {TUTORIAL_STEP::START, TUTORIAL_STEP::MOVE_PLAYER, TUTORIAL_STEP::PASSING_BALL,
          TUTORIAL_STEP::SHOOTING_BALL, TUTORIAL_STEP::FINISH}) {
        SCOPED_TRACE(static_cast<int>(step));
        TutorialFixture tutorial(step);
        tutorial.Open();
        // Open has already waited for the manager, which the condition uses without a test. The
        // fade has to be gone before the test decides whether a pop-up stands in the way of
        // Escape.
        ASSERT_TRUE(tutorial.sandbox.RunUntil(
            [] { return FindComponent<TutorialManager>()->fade->Object().IsActiveSelf() == false; },
            5));
        // A pop-up already up is confirmed under its own title, whichever step it belongs to, and
        // the drill begins; with none up, Escape is pressed straight away.
        if (ui::Popup::AnyVisible()) tutorial.StartDrill(TutorialFixture::PopupTitle());
        driver::TapKey(Key::Escape);
        tutorial.Step(3);
        ASSERT_EQ(TutorialFixture::PopupTitle(), "SKIP TUTORIAL");
        tutorial.Confirm();
        ASSERT_TRUE(tutorial.RunUntilMainMenu());
        ASSERT_TRUE(TutorialFixture::Saved());
        EXPECT_FALSE(TutorialFixture::Saved()->isTutorial);
        EXPECT_EQ(TutorialFixture::Saved()->currentStep, step);
    }
}

TEST(TutorialFlow, AFingerOnTheSkipButtonAsksToo) {
    TutorialFixture tutorial(TUTORIAL_STEP::MOVE_PLAYER);
    tutorial.Open();
    tutorial.StartDrill("LEARN TO MOVE PLAYERS");
    const SceneObject* skip = FindObject("TutorialCanvas/Skip");
    ASSERT_TRUE(skip);
    // The touch goes in at the middle of the button as laid out on the screen, so the way from
    // finger to question is tested, not just the handler.
    driver::TouchAt(ui::ScreenBoxOf(*skip).Centre());
    tutorial.Step(3);
    EXPECT_EQ(TutorialFixture::PopupTitle(), "SKIP TUTORIAL");
}

TEST(TutorialFlow, QuittingDuringADrillSavesItsStepAndTheTimeSpent) {
    TutorialFixture tutorial(TUTORIAL_STEP::PASSING_BALL);
    tutorial.Open();
    tutorial.StartDrill("LEARN TO PASSING BALL");
    tutorial.Run(2);
    // Read before the restart, as the file is to hold just this value afterwards. The test itself
    // saves nothing; the quit must do it.
    const float spent = Communicator::tutorial.spendTime;
    tutorial.sandbox.Restart();
    const std::optional<TutorialProgress> saved = TutorialFixture::Saved();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->isTutorial);
    EXPECT_EQ(saved->currentStep, TUTORIAL_STEP::PASSING_BALL);
    // Only 2 seconds were run since the drill began, so more than 1.5 must come from the time
    // before it: the opening counts too.
    EXPECT_GT(saved->spendTime, 3.5f);
    EXPECT_FLOAT_EQ(saved->spendTime, spent);
}

TEST(TutorialFlow, AStepThatNamesNothingSwitchesEveryStepOffAndSavesNothing) {
    TutorialFixture tutorial(TUTORIAL_STEP::MOVE_PLAYER);
    tutorial.Open();
    ASSERT_TRUE(tutorial.WaitForPopup("LEARN TO MOVE PLAYERS"));
    TutorialManager& manager = tutorial.Manager();
    // The throw must come after the steps are switched off but before anything is saved: the
    // checks below find Move_Player inactive and the file still at MOVE_PLAYER.
    EXPECT_THROW(manager.SetTutorialStep(static_cast<TUTORIAL_STEP>(5)), std::out_of_range);
    EXPECT_FALSE(manager.Move_Player->IsActiveSelf());
    EXPECT_EQ(TutorialFixture::Saved()->currentStep, TUTORIAL_STEP::MOVE_PLAYER);
}

TEST(TutorialFlow, FeedbackShowsOneThumbAndRecoloursEveryItem) {
    TutorialFixture tutorial(TUTORIAL_STEP::MOVE_PLAYER);
    tutorial.Open();
    ASSERT_TRUE(tutorial.WaitForPopup("LEARN TO MOVE PLAYERS"));
    TutorialManager& manager = tutorial.Manager();
    const auto shown = [&manager](std::string_view name) {
        for (const Handle<TweenAnimation>& item : manager.fadeAnimations) {
            if (item->Object().name == name) return item->Object().IsActiveSelf();
        }
        // Without this failure a missing item would pass for a hidden one wherever false is
        // expected.
        ADD_FAILURE() << "no item " << name;
        return false;
    };
    // The order matters, as one manager takes all four calls in turn. The second success must
    // leave the thumb up, the failure must swap it for the other, and the last success must swap
    // it back.
    const struct {
        bool success;
        bool up, down;
    } cases[] = {
        {true, true, false}, {true, true, false}, {false, false, true}, {true, true, false}};
    for (const auto& [success, up, down] : cases) {
        manager.ShowFeedBack({0.2f, 0.4f, 0.6f, 0.5f}, success);
        EXPECT_EQ(shown("handup"), up);
        EXPECT_EQ(shown("handdown"), down);
        // The hidden thumb is checked as well: its animation must play even while its object is
        // inactive.
        for (const Handle<TweenAnimation>& item : manager.fadeAnimations) {
            EXPECT_TRUE(item->IsPlaying()) << item->Object().name;
        }
        tutorial.Run(0.2f);
    }
}

}  // namespace
}  // namespace game
