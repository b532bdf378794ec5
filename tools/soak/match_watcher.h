// Follows a match from outside, by its events and the states of its graphs, and fills in a report.
#pragma once

#include <string_view>

#include "foundations/fwd.h"
#include "soak/kick_tally.h"
#include "soak/match_report.h"

namespace soak {

class MatchWatcher : public engine::Tracked {
public:
    // Make it before the match scene loads.
    MatchWatcher(MatchReport& report, bool trace);

    void AfterFrame();

    // Null until the sides are loaded.
    const game::InGameState_Script* Match() const;
    std::string_view MatchState() const;

private:
    void OnMatchReady();
    void Bind(game::InGameState_Script& found);
    void OnStateChanged(std::string_view from, std::string_view to);
    void OnGoal(game::Team* scorers);
    void OnFinalResult(bool wasSimulated);

    void HashPlace(engine::Vec3 place);
    void TimeWaits();
    void CheckOpenPlay();
    void CheckPlayer(const game::Player_Script& player);
    void Flag(const std::string& fault);

    MatchReport& report;
    const bool trace;
    KickTally kicks;
    engine::Handle<game::InGameState_Script> match;
    bool isMatchReady = false;  // the controller is bound after the frame in which it says so

    engine::Vec3 lingeringAt;
    float secondsLingering = 0;
    float secondsOffPitch = 0;
};

}  // namespace soak
