// The match clock: it counts game time in open play, ends the periods and shows the time.
#pragma once

#include "foundations/match_interfaces.h"
#include "match/fwd.h"

namespace game {

class ScorerTimeHUD : public Component, public IPause {
public:
    float currentTimeMatch = 0;  // game seconds since the first kick-off
    float adder = 0;             // game seconds a second
    int minutes = 0;             // as last shown
    int seconds = 0;

    Handle<ui::Text> minutesText, secondsText;

    void UPDATE_TIMER();
    void OnPause() override {}
    void OnResume() override {}

private:
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnDisable() override;

    void OnMatchIsReady();
    void EndPeriodIfDue();

    Handle<InGameState_Script> inGame;
    float timeToShowTimeScorer = 0;
};

}  // namespace game
