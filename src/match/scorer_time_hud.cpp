#include "match/scorer_time_hud.h"

#include <fmt/format.h>

#include <limits>

#include "engine/ui/graphic.h"
#include "foundations/communicator.h"
#include "foundations/event_manager_in_game.h"
#include "match/in_game_state.h"

namespace game {

namespace {

// Game seconds for each second of play: a half lasts about a minute and a half.
constexpr float kGameSecondsPerSecond = 30;
constexpr float kLabelRefreshSeconds = 0.5f;
constexpr int kHundredthsPerMinute = 6000;
constexpr int kHundredthsPerSecond = 100;

// When each period ends, in game seconds since the first kick-off, and what follows it.
struct PeriodEnd {
    MatchTime running;
    float endsAfter;
    MatchTime next;
    std::string_view event;  // to the match graph
};

constexpr PeriodEnd kPeriodEnds[] = {
    {MatchTime::NONE, std::numeric_limits<float>::lowest(), MatchTime::FIRST_HALF, {}},
    {MatchTime::FIRST_HALF, 46 * 60, MatchTime::SECOND_HALF, "Half Part"},
    {MatchTime::SECOND_HALF, 91 * 60, MatchTime::END_MATCH, "End Match"},
    {MatchTime::EXTRA_TIME_FIRST_HALF, 106 * 60, MatchTime::EXTRA_TIME_SECOND_HALF,
     "Extra Half Part"},
    {MatchTime::EXTRA_TIME_SECOND_HALF, 121 * 60, MatchTime::END_EXTRA_TIME, "End Extra Time"},
};

}  // namespace

void ScorerTimeHUD::OnEnable() {
    EventManagerInGame::OnMatchIsReady.Subscribe(this, &ScorerTimeHUD::OnMatchIsReady);
}

void ScorerTimeHUD::OnDisable() { EventManagerInGame::OnMatchIsReady.Unsubscribe(this); }

void ScorerTimeHUD::OnStart() { inGame = FindComponent<InGameState_Script>(); }

void ScorerTimeHUD::OnMatchIsReady() {
    adder = kGameSecondsPerSecond;
    currentTimeMatch = 0;
    if (inGame) inGame->matchTime = MatchTime::FIRST_HALF;
    UPDATE_TIMER();
}

void ScorerTimeHUD::OnPhysicsStep() {
    if (isPaused || InGameState_Script::IsFreeTraining() || !inGame || !inGame->IsState("Playing"))
        return;
    timeToShowTimeScorer += Time::Delta();
    if (timeToShowTimeScorer > kLabelRefreshSeconds) {
        UPDATE_TIMER();
        timeToShowTimeScorer = 0;
    }
    currentTimeMatch += Time::kPhysicsStep * adder;
    EndPeriodIfDue();
}

void ScorerTimeHUD::EndPeriodIfDue() {
    const MatchTime running = inGame->matchTime;
    for (const PeriodEnd& end : kPeriodEnds) {
        if (end.running != running || currentTimeMatch <= end.endsAfter) continue;
        // The period moves on before anybody hears of it, so that a graph that changes state at
        // once already sees the new one.
        inGame->matchTime = end.next;
        if (!end.event.empty()) inGame->SendEvent(end.event);
        EventManagerInGame::InvokeOnMatchTimeChanged(running);
        return;
    }
}

void ScorerTimeHUD::UPDATE_TIMER() {
    if (isPaused) return;
    const int hundredths = static_cast<int>(currentTimeMatch * kHundredthsPerSecond);
    minutes = hundredths / kHundredthsPerMinute;
    seconds = (hundredths % kHundredthsPerMinute) / kHundredthsPerSecond;
    if (minutesText) minutesText->text = fmt::format("{:02}", minutes);
    if (secondsText) secondsText->text = fmt::format("{:02}", seconds);
}

}  // namespace game
