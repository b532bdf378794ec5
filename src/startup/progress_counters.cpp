/*
 * Keeps running totals through two managers that listen to match events between OnEnable and
 * OnDisable. The achievement record is held in memory, loaded on creation and written back on
 * destruction. The analytics total goes to the preferences each time it grows and is flushed on
 * destruction, while frame times are sampled into memory after a match starts.
 */
#include <limits>

#include "engine/storage/preferences.h"
#include "foundations/event_manager_in_game.h"
#include "foundations/load_save_manager.h"
#include "startup/achievement_manager.h"
#include "startup/analytics_manager.h"
#include "team/team.h"

namespace game {
namespace {

constexpr const char* kAchievements = "achievements";  // both the file and the key
// Renaming this key would start the total afresh, as the old one is stored under it.
constexpr std::string_view kTimePlaying = "accumulatedTimePlayingMatches";

}  // namespace

void AchievementManager::OnEnable() {
    EventManagerInGame::OnGoalScored.Subscribe(this, &AchievementManager::OnGoalScored);
}

// Pairs with OnEnable, so that the event holds no subscription for a disabled manager.
void AchievementManager::OnDisable() { EventManagerInGame::OnGoalScored.Unsubscribe(this); }

void AchievementManager::OnGoalScored(Team* team) {
    // At the largest int the count stays put. Overflow would be undefined behaviour, and a
    // negative count would fail IsSound.
    const bool hasRoom = achivs.goalsScored < std::numeric_limits<int>::max();
    if (team && team->isHuman && hasRoom) ++achivs.goalsScored;
}

void AchievementManager::LoadAchievementsInfo() {
    // Replaces the whole record. If nothing can be loaded, the counts start at zero.
    achivs = LoadSaveManager::Instance()
                 .TryLoad<AchievementsInfo>(kAchievements, kAchievements)
                 .value_or(AchievementsInfo{});
}

void AchievementManager::SaveAchievementsInfo() {
    LoadSaveManager::Instance().Save(kAchievements, achivs, kAchievements);
}

// With no analytics service, its events go to the log.
void AnalyticsManager::TimeEventPlayingMatches(float seconds) {
    // The new time is added to the stored total: 120 with 30 more seconds is stored as 150.
    const float total = Preferences::GetFloat(kTimePlaying) + seconds;
    Preferences::SetFloat(kTimePlaying, total);
    LogInfo("Analytics: {} {:.1f}", kTimePlaying, total);
}

void AnalyticsManager::LeavingGameDuringMatch(std::string_view period, int minute) {
    LogInfo("Analytics: left the game during {} at minute {}", period, minute);
}

void AnalyticsManager::OnEnable() {
    EventManagerInGame::OnMatchTimeChanged.Subscribe(this, &AnalyticsManager::OnMatchTimeChanged);
    EventManagerInGame::OnGoalScored.Subscribe(this, &AnalyticsManager::OnGoalScored);
    EventManagerInGame::OnStartMatch.Subscribe(this, &AnalyticsManager::OnStartMatch);
}

void AnalyticsManager::OnDisable() {
    EventManagerInGame::OnMatchTimeChanged.Unsubscribe(this);
    EventManagerInGame::OnGoalScored.Unsubscribe(this);
    EventManagerInGame::OnStartMatch.Unsubscribe(this);
}

void AnalyticsManager::OnUpdate() {
    // Nothing is sampled until OnStartMatch opens this gate; it shuts again once counter has run
    // down.
    if (!canMeasureFPS) return;
    if (counter <= 0) {
        canMeasureFPS = false;
        counter = Granularity;
    }
    times.push_back(Time::Delta());
    --counter;
}

void AnalyticsManager::OnDestroy() { Preferences::Flush(); }

}  // namespace game
