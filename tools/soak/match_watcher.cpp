/*
 * Watches one match through its events and after each frame, and fills in a MatchReport. The
 * constructor subscribes to the match's events; AfterFrame then looks for the match once it is
 * ready, and Bind ties the watcher and its KickTally to it. From there on, state changes and goals
 * feed the counts, while each frame is hashed, timed and checked for faults. KickTally counts
 * straight into the report, which must therefore outlive the watcher.
 */
#include "soak/match_watcher.h"

#include <bit>
#include <cstdio>

#include "engine/physics/rigid_body.h"
#include "foundations/event_manager_in_game.h"
#include "match/in_game_state.h"
#include "match/penalties_array.h"
#include "match/scorer_manager.h"
#include "players/player.h"
#include "team/sphere.h"
#include "team/team.h"

namespace soak {
namespace {

using namespace game;

constexpr uint32_t kHashBasis = 2166136261u;
constexpr uint32_t kHashPrime = 16777619u;
constexpr int kHashRotation = 13;  // or a float's high bits would never reach the low ones

constexpr float kLingerRadius = 2.0f;
constexpr float kLineMargin = 0.5f;  // the ball is in until all of it is over
constexpr float kLongestOffPitch = 2.0f;
constexpr float kLongestBusy = 5.0f;

// Compared letter for letter with the player's state, so a state that is renamed elsewhere would
// quietly stop being checked.
constexpr std::string_view kBusyStates[] = {
    "Preparing_Pass", "Passing", "Preparing_Shoot", "Shooting", "Tackle", "Roba_Balon",
    "Cabezazo",       "Fall",    "Is Foul",         "Raise"};

// The states of the match graph that show something to count.
constexpr std::pair<std::string_view, int Counts::*> kCountedStates[] = {
    {"Throw Setup", &Counts::throwIns}, {"Corner Setup", &Counts::corners},
    {"GK Setup", &Counts::goalKicks},   {"Card", &Counts::fouls},
    {"FreeKick", &Counts::freeKicks},   {"Penalty", &Counts::penalties},
    {"Yellow", &Counts::yellowCards},   {"Red", &Counts::redCards}};

// Gives the index into goalsByPeriod; the first half and any time not named here share 0.
int PeriodOf(MatchTime time) {
    switch (time) {
        case MatchTime::SECOND_HALF: return 1;
        case MatchTime::EXTRA_TIME_FIRST_HALF: return 2;
        case MatchTime::EXTRA_TIME_SECOND_HALF: return 3;
        default: return 0;
    }
}

}  // namespace

MatchWatcher::MatchWatcher(MatchReport& report, bool trace)
    : report(report), trace(trace), kicks(report.counts) {
    report.hash = kHashBasis;
    EventManagerInGame::OnMatchIsReady.Subscribe(this, &MatchWatcher::OnMatchReady);
    EventManagerInGame::OnGoalScored.Subscribe(this, &MatchWatcher::OnGoal);
    EventManagerInGame::OnFinalResultReport.Subscribe(this, &MatchWatcher::OnFinalResult);
}

const InGameState_Script* MatchWatcher::Match() const { return match; }

std::string_view MatchWatcher::MatchState() const { return match ? match->GetState() : ""; }

// The match scene may still be loading when its controller says so, and is found once it is in.
void MatchWatcher::OnMatchReady() { isMatchReady = true; }

void MatchWatcher::Bind(InGameState_Script& found) {
    match = &found;
    match->fsm->stateChanged.Subscribe(this, &MatchWatcher::OnStateChanged);
    // The shoot-out has a graph of its own, and both graphs report to the same handler.
    match->fsmPenaltiesArray->stateChanged.Subscribe(this, &MatchWatcher::OnStateChanged);
    kicks.Follow(found);
}

void MatchWatcher::OnStateChanged(std::string_view /*from*/, std::string_view to) {
    if (trace) fmt::print(stderr, "{} {:7.2f} {}\n", report.seed, report.seconds, to);
    // Counts entries into a state, however long it lasts; entering it again counts again.
    for (const auto& [state, count] : kCountedStates) {
        if (state == to) ++(report.counts.*count);
    }
    // The shoot-out judges each kick in a state of its own.
    if (to == "Home Check") ++report.shootoutKicks[0];
    if (to == "Away Check") ++report.shootoutKicks[1];
}

void MatchWatcher::OnGoal(Team* scorers) {
    ++report.goalsByPeriod[PeriodOf(match->matchTime)][scorers->isLocal ? 0 : 1];
}

void MatchWatcher::OnFinalResult(bool /*wasSimulated*/) {
    report.finished = true;
    // The goals heard one by one are added up and held against the scoreboard, so a goal that
    // reached only one of them shows. Periods of {1, 0} and {0, 2} must give {1, 2}.
    Score seen{};
    for (const Score& period : report.goalsByPeriod) {
        seen = {seen[0] + period[0], seen[1] + period[1]};
    }
    const ScorerManager& scorer = ScorerManager::Instance();
    report.score = {scorer.score_local, scorer.score_visiting};
    if (report.score != seen) Flag("the score differs from the goals seen");

    // The penalties graph has no active state unless there was a shoot-out, and the report's
    // shootout then stays empty.
    if (match->fsmPenaltiesArray->ActiveState().empty()) return;
    report.shootout = {PenaltiesArray::score_local, PenaltiesArray::score_visit};
    if (PenaltiesArray::score_local == PenaltiesArray::score_visit) {
        Flag("the shoot-out ended level");
    }
}

void MatchWatcher::AfterFrame() {
    if (!match && isMatchReady) {
        if (InGameState_Script* found = FindComponent<InGameState_Script>()) Bind(*found);
    }
    if (!match || !match->sphere) return;
    HashPlace(match->sphere->Position());
    if (!IsFinite(match->sphere->rb->velocity)) Flag("the ball's velocity is not finite");
    for (const Player_Script* player : match->allPlayers) HashPlace(player->Position());
    // Places are hashed even during a pause, but time spent in it must not count as waiting or as
    // a fault.
    if (InGameState_Script::isInPause) return;

    kicks.AfterFrame();
    TimeWaits();
    if (match->IsState("Playing")) {
        CheckOpenPlay();
    } else {
        // Only one unbroken spell off the pitch counts, so leaving open play starts it afresh.
        secondsOffPitch = 0;
    }
}

void MatchWatcher::HashPlace(Vec3 place) {
    if (!IsFinite(place)) Flag("a position is not finite");
    for (int axis = 0; axis < 3; ++axis) {
        // Takes the bits of the float rather than a rounded value, so the smallest difference
        // between two runs changes the hash. The order of the calls matters too: the ball first,
        // then allPlayers in their order.
        const uint32_t bits = std::bit_cast<uint32_t>(place[axis]);
        report.hash = (std::rotl(report.hash, kHashRotation) ^ bits) * kHashPrime;
    }
}

void MatchWatcher::TimeWaits() {
    const Vec3 ball = match->sphere->Position();
    const bool isPlaying = match->IsState("Playing");
    // Distance is taken from a fixed spot, not from the last frame, so a ball that rolls slowly
    // still gets away. At 1.9 from the spot the time runs on; at 2 the spot moves to the ball and
    // the time restarts, as it does outside open play.
    if (isPlaying && FlatDistance(ball, lingeringAt) < kLingerRadius) {
        secondsLingering += Time::Delta();
    } else {
        lingeringAt = ball;
        secondsLingering = 0;
    }

    float wait = match->fsm->TimeInState();
    if (isPlaying) wait = secondsLingering;
    if (match->IsState("Intro")) wait = 0;
    // The match stays in this one state while the penalties graph moves on, so the wait is that of
    // the graph's current state and not of the whole shoot-out.
    if (match->IsState("Go To Penalties")) wait = match->fsmPenaltiesArray->TimeInState();
    report.longestWait = std::max<double>(report.longestWait, wait);
}

void MatchWatcher::CheckOpenPlay() {
    const Vec3 ball = match->sphere->Position();
    const bool isOnPitch = Helper::IsInFieldLimits(ball.x, ball.z, kLineMargin);
    secondsOffPitch = isOnPitch ? 0 : secondsOffPitch + Time::Delta();
    if (secondsOffPitch > kLongestOffPitch) Flag("the ball stayed off the pitch in open play");
    for (const Player_Script* player : match->allPlayers) CheckPlayer(*player);
}

void MatchWatcher::CheckPlayer(const Player_Script& player) {
    // An inactive player counts as sent off, and must neither own the ball nor be under control.
    // The checks below are not for him.
    if (!player.Object().IsActive()) {
        if (player.OwnsBall()) Flag("a player who was sent off owns the ball");
        if (player.MyTeam->InputPlayer == &player) Flag("a player who was sent off is controlled");
        return;
    }
    // Both the player's state and the match's must have lasted long enough, so nobody is blamed
    // right after a restart. Eight seconds in "Fall" with the match three seconds into "Playing"
    // gives 3, and is let pass.
    if (std::min(player.fsm->TimeInState(), match->fsm->TimeInState()) < kLongestBusy) return;
    if (std::ranges::count(kBusyStates, player.GetState()) > 0) {
        Flag(fmt::format("a player is stuck in \"{}\"", player.GetState()));
    }
}

void MatchWatcher::Flag(const std::string& fault) {
    const size_t known = report.errors.size();
    report.AddError(fault);
    // AddError drops repeats and whatever comes after the list is full, so only a longer list
    // means a new fault. The trace thus tells each fault once, not in every frame.
    if (trace && report.errors.size() > known) {
        fmt::print(stderr, "{} {:7.2f} FAULT: {}\n", report.seed, report.seconds, fault);
    }
}

}  // namespace soak
