/*
 * Feeds goals, play time and tutorial progress to the managers that keep them, then calls
 * Sandbox::Restart and asks for them again. What is read after the restart has to come from
 * storage, so the tests call Instance() anew each time and hold no reference across it. Goals
 * arrive through EventManagerInGame, as in a match, while match time goes through AnalyticsManager
 * into Preferences.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/storage/preferences.h"
#include "engine/storage/storage.h"
#include "foundations/event_manager_in_game.h"
#include "startup/achievement_manager.h"
#include "startup/analytics_manager.h"
#include "support/sandbox.h"
#include "team/team.h"
#include "tutorial/tutorial_fixture.h"

namespace game {
namespace {

// A bare team without players is enough here, since whether a goal counts depends on isHuman.
Team& Side(bool isHuman) {
    Team& side = SceneObject::Create(isHuman ? "Human" : "Computer").Add<Team>();
    side.isHuman = isHuman;
    return side;
}

TEST(ProgressCounters, OnlyTheHumanSidesGoalsCountAndTheyOutliveTheRun) {
    Sandbox sandbox;
    // Besides checking the start from zero, this makes the manager before the goals that it has to
    // count.
    EXPECT_EQ(AchievementManager::Instance().achivs.goalsScored, 0);
    Team& human = Side(true);
    Team& computer = Side(false);
    for (Team* scorer : {&human, &computer, &human, &computer, &human}) {
        EventManagerInGame::InvokeOnGoal(scorer);
    }
    EventManagerInGame::InvokeOnGoal(nullptr);  // the tutorial's goals have no side
    EXPECT_EQ(AchievementManager::Instance().achivs.goalsScored, 3);

    // Closing the game saves them.
    sandbox.Restart();
    EXPECT_EQ(AchievementManager::Instance().achivs.goalsScored, 3);
    EXPECT_TRUE(sandbox.TakeWarnings().empty());
}

TEST(ProgressCounters, ADamagedFileIsSetAsideAndTheCountersStartAgain) {
    // In order: a file cut off in the middle, a negative count, a count of 2^64 - 1, a negative
    // time beside a good count, and the same key twice. The good 4 in the fourth is not rescued:
    // one bad value sets the whole file aside.
    const char* const damaged[] = {
        "{\"achievements\": {\"goalsScored\": ",
        "{\"achievements\": {\"goalsScored\": -5}}",
        "{\"achievements\": {\"goalsScored\": 18446744073709551615}}",
        "{\"achievements\": {\"goalsScored\": 4, \"timeTraining\": -60}}",
        "{\"achievements\": {\"goalsScored\": 4}, \"achievements\": {\"goalsScored\": 9}}",
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        Sandbox sandbox;
        // Has to be written before the first Instance() in this sandbox, which is where the file
        // gets read.
        Storage::WriteBytes("achievements.sav", text, Location::Local);
        EXPECT_EQ(AchievementManager::Instance().achivs.goalsScored, 0);
        EXPECT_EQ(AchievementManager::Instance().achivs.timeTraining, 0);
        // The damaged text is kept unchanged under the new name, so nothing the player had is
        // lost.
        EXPECT_EQ(Storage::ReadBytes("achievements.sav.bad", Location::Local), text);
        EXPECT_EQ(sandbox.TakeWarnings().size(), 1u);
        EventManagerInGame::InvokeOnGoal(&Side(true));
        // The count after the restart is 1: the new goal was added to zero and saved where the
        // damaged file had been.
        sandbox.Restart();
        EXPECT_EQ(AchievementManager::Instance().achivs.goalsScored, 1);
        Storage::TakeSetAside();
    }
}

TEST(ProgressCounters, MatchTimeAddsUpInRealSecondsAndIsKeptAtTheEnd) {
    Sandbox sandbox;
    constexpr float kGameSeconds = 600;
    constexpr float kClockRate = 30;  // game seconds a real second
    for (int match = 0; match < 2; ++match) {
        // A match of 600 game seconds at 30 to the real second lasts 20 real seconds, so two of
        // them add up to 40.
        AnalyticsManager::Instance().TimeEventPlayingMatches(kGameSeconds / kClockRate);
    }
    EXPECT_FLOAT_EQ(Preferences::GetFloat("accumulatedTimePlayingMatches"), 40);
    sandbox.Restart();
    // Still 40: the restart neither loses the time nor adds it a second time.
    EXPECT_FLOAT_EQ(Preferences::GetFloat("accumulatedTimePlayingMatches"), 40);
}

// What the game keeps must survive the window being closed in the middle of things: here, in the
// middle of a tutorial drill, after goals, free training and a match.
TEST(ProgressCounters, ClosingTheWindowKeepsTheGoalsThePlayTimeAndTheTutorialsPlace) {
    // The fixture brings its own sandbox, so none is made here; the restart below goes through
    // tutorial.sandbox.
    TutorialFixture tutorial(TUTORIAL_STEP::PASSING_BALL);
    tutorial.Open();
    tutorial.StartDrill("LEARN TO PASSING BALL");
    AchievementManager::Instance();  // as the first scene makes it
    EventManagerInGame::InvokeOnGoal(&Side(true));
    AchievementManager::Instance().achivs.timeTraining = 42;
    AnalyticsManager::Instance().TimeEventPlayingMatches(20);
    tutorial.Run(1);
    // Noted before the restart, to be compared with what the save holds afterwards.
    const float spent = Communicator::tutorial.spendTime;

    Input::RequestQuit();  // what the window's close button does
    // No game loop runs in the test. It checks the flag that would end one, then does the closing
    // itself with Restart.
    ASSERT_TRUE(Input::QuitRequested()) << "the game's loop would not end";
    tutorial.sandbox.Restart();

    EXPECT_EQ(AchievementManager::Instance().achivs.goalsScored, 1);
    EXPECT_FLOAT_EQ(AchievementManager::Instance().achivs.timeTraining, 42);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("accumulatedTimePlayingMatches"), 20);
    const std::optional<TutorialProgress> saved = TutorialFixture::Saved();
    // Stops the test when nothing was saved, since the lines below dereference the optional.
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->isTutorial);
    EXPECT_EQ(saved->currentStep, TUTORIAL_STEP::PASSING_BALL);
    EXPECT_FLOAT_EQ(saved->spendTime, spent);
    tutorial.sandbox.TakeWarnings();
}

}  // namespace
}  // namespace game
