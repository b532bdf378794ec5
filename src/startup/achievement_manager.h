// Counts the player's goals and training time from run to run. The unlock hooks are where a
// platform's achievement service would be told; there is none here.
#pragma once

#include "engine/storage/record.h"
#include "foundations/singleton.h"

namespace game {

struct AchievementsInfo {
    int goalsScored = 0;
    float timeTraining = 0;
    bool alreadyTimeTrainingAchieved = false;

    bool IsSound() const { return goalsScored >= 0 && timeTraining >= 0; }
    void Describe(Fields& f) {
        f("goalsScored", goalsScored)("timeTraining", timeTraining);
        f("alreadyTimeTrainingAchieved", alreadyTimeTrainingAchieved);
    }
};

class AchievementManager : public Singleton<AchievementManager> {
public:
    AchievementsInfo achivs;

    void OnGoalScored(Team* team);
    void LoadAchievementsInfo();
    void SaveAchievementsInfo();

    void UnlockTrain5Minutes() {}
    void UnlockLeagueWon() {}
    void UnlockCupWon() {}
    void UnlockFirstMatch() {}
    void UnlockScore3GoalsMatch() {}
    void UnlockScore5GoalsMatch() {}
    void UnlockFirstGoalScored() {}
    void Unlock5GoalScored() {}
    void Unlock30GoalScored() {}
    void Unlock100GoalScored() {}

private:
    // Not at the start: a manager destroyed before its first frame would save zeros over the file.
    void OnCreate() override { LoadAchievementsInfo(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { SaveAchievementsInfo(); }
};

}  // namespace game
