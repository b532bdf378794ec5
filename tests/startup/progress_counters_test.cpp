#include <gtest/gtest.h>

#include "engine/storage/preferences.h"
#include "engine/storage/storage.h"
#include "foundations/event_manager_in_game.h"
#include "startup/achievement_manager.h"
#include "startup/analytics_manager.h"
#include "support/sandbox.h"
#include "team/team.h"

namespace game {
namespace {

Team& Side(bool isHuman) {
    Team& side = SceneObject::Create(isHuman ? "Human" : "Computer").Add<Team>();
    side.isHuman = isHuman;
    return side;
}

TEST(ProgressCounters, OnlyTheHumanSidesGoalsCountAndTheyOutliveTheRun) {
    Sandbox sandbox;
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
    Sandbox sandbox;
    Storage::WriteBytes("achievements.sav",
                        "{\"achievements\": {\"goalsScored\": ", Location::Local);
    EXPECT_EQ(AchievementManager::Instance().achivs.goalsScored, 0);
    EXPECT_TRUE(Storage::ReadBytes("achievements.sav.bad", Location::Local));
    EXPECT_EQ(sandbox.TakeWarnings().size(), 1u);
    EventManagerInGame::InvokeOnGoal(&Side(true));
    sandbox.Restart();
    EXPECT_EQ(AchievementManager::Instance().achivs.goalsScored, 1);
}

TEST(ProgressCounters, MatchTimeAddsUpInRealSecondsAndIsKeptAtTheEnd) {
    Sandbox sandbox;
    constexpr float kGameSeconds = 600;
    constexpr float kClockRate = 30;  // game seconds a real second
    for (int match = 0; match < 2; ++match) {
        AnalyticsManager::Instance().TimeEventPlayingMatches(kGameSeconds / kClockRate);
    }
    EXPECT_FLOAT_EQ(Preferences::GetFloat("accumulatedTimePlayingMatches"), 40);
    sandbox.Restart();
    EXPECT_FLOAT_EQ(Preferences::GetFloat("accumulatedTimePlayingMatches"), 40);
}

}  // namespace
}  // namespace game
