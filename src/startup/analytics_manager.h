// Adds up the time spent in matches, and samples the first frames of each.
#pragma once

#include <string_view>
#include <vector>

#include "foundations/shared_types.h"
#include "foundations/singleton.h"

namespace game {

class AnalyticsManager : public Singleton<AnalyticsManager> {
public:
    void TimeEventPlayingMatches(float seconds);

    void LeavingGameDuringMatch(std::string_view period, int minute);
    // For an analytics service; there is none here.
    void FinishedMatchGame() {}
    void OnGoalScored(Team* /*team*/) {}
    void OnMatchTimeChanged(MatchTime /*period*/) {}

    void OnStartMatch() { canMeasureFPS = true; }

private:
    static constexpr int Granularity = 5;

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnDestroy() override;

    std::vector<double> times;
    int counter = Granularity;
    bool canMeasureFPS = false;
};

}  // namespace game
