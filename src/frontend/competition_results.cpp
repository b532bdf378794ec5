// Results: the quick simulation of the fixtures nobody plays, and the recording of every result.
#include <stdexcept>

#include "foundations/helper.h"
#include "foundations/my_random.h"
#include "frontend/competition_manager.h"
#include "match/penalties_array.h"
#include "match/scorer_manager.h"
#include "startup/achievement_manager.h"
#include "startup/analytics_manager.h"

namespace game {

namespace {

using enum CupRound;

constexpr int kForm = 20;           // a club plays up to this much above its rating on the day
constexpr int kHomeAdvantage = 10;  // in a league only
constexpr int kClearMargin = 5;     // a stronger side by more than this wins
constexpr int kMostWinningGoals = 4;
constexpr int kMostDrawnGoals = 2;
constexpr int kForfeitGoals = 3;  // against a side that walks off
constexpr int kWinPoints = 3;

// Ordered by outcome, not by side; SimulateMatch maps the two numbers onto home and away.
struct Score {
    int winner;
    int loser;
};

// The winner scores one to four; the loser at least two fewer, unless the winner scored one.
Score WinningScore() {
    const int winner = MyRandom::Range(1, kMostWinningGoals + 1);
    // With a winner on 4 this is Range(0, 3), whose upper bound is left out, so the loser has 0, 1
    // or 2; a winner on 2 leaves only 0.
    return {winner, MyRandom::Range(0, winner - 1)};
}

// Books one match from one club's side, so each match needs two calls with the goals swapped. A
// 3-1 home win gives the home row 3 points, a win and goals 3-1, and the visitor's row a loss and
// goals 1-3.
void AddResult(TeamTable& row, int scored, int conceded) {
    if (scored > conceded) {
        row.points += kWinPoints;
        ++row.wins;
    } else if (scored == conceded) {
        ++row.points;
        ++row.draws;
    } else {
        ++row.loses;
    }
    row.goals_scored += scored;
    row.goals_recived += conceded;
}

}  // namespace

int CompetitionManager::RatingOf(const std::string& club) const {
    const std::string folder = Helper::CheckCompetitionExceptions(State().competitionName);
    return Helper::ComputeBenchmarkScore(Helper::LoadTeamData(folder, club));
}

// Fills in the score and nothing else; it counts once the caller passes the fixture to
// ApplyResult. With ratings 80 and 78 and rolls of 4 and 12, a league match stands at 94 to 90,
// within the margin, and is drawn. In a cup there is no home advantage: 84 to 90, a gap of 6, so
// the visitor wins.
MatchTRW& CompetitionManager::SimulateMatch(MatchTRW& fixture, bool canDraw) {
    const int home = RatingOf(fixture.teamLocal);
    const int away = RatingOf(fixture.teamVisitor);
    const int homeOnTheDay =
        home + MyRandom::Range(0, kForm) + (State().IsLeague() ? kHomeAdvantage : 0);
    const int awayOnTheDay = away + MyRandom::Range(0, kForm);

    if (homeOnTheDay > awayOnTheDay + kClearMargin) {
        const Score score = WinningScore();
        fixture.resultLocal = score.winner;
        fixture.resultVisitor = score.loser;
    } else if (awayOnTheDay > homeOnTheDay + kClearMargin) {
        const Score score = WinningScore();
        fixture.resultVisitor = score.winner;
        fixture.resultLocal = score.loser;
    } else {
        fixture.resultLocal = fixture.resultVisitor = MyRandom::Range(0, kMostDrawnGoals + 1);
    }
    // A cup tie that would end level goes to one side on a toss.
    if (!canDraw && fixture.resultLocal == fixture.resultVisitor) {
        // The conditional picks the field itself, not a copy of it, so the increment lands in the
        // fixture: 1-1 becomes 2-1 or 1-2.
        ++(GameRandom().Value() < 0.5f ? fixture.resultLocal : fixture.resultVisitor);
    }
    return fixture;
}

bool CompetitionManager::IsToBeSimulated(const MatchTRW& fixture, bool includeHumanMatch) const {
    return includeHumanMatch || !fixture.Involves(playerTeam);
}

// Plays the current round without moving on from it, which OnFinalResult does. A second call for
// the same league day would add its points and goals to the table again.
void CompetitionManager::SimulateMatches(bool includeHumanMatch) {
    CurrentCompetitionState& competition = State();
    if (competition.IsLeague()) {
        if (competition.IsSeasonOver()) return;
        for (MatchTRW& fixture : competition.calendar.at(competition.roundDay).matches) {
            if (IsToBeSimulated(fixture, includeHumanMatch)) {
                SimulateMatch(fixture, true);
                ApplyResult(fixture);
            }
            LogInfo("{} {} - {} {}", fixture.teamLocal, fixture.resultLocal, fixture.resultVisitor,
                    fixture.teamVisitor);
        }
    } else if (competition.IsCup()) {
        SimulateCupStage(includeHumanMatch);
    }
}

void CompetitionManager::SimulateCupStage(bool includeHumanMatch) {
    CurrentCompetitionState& cup = State();
    // The tie must have a winner, as ApplyResult reads LocalWins to see who goes out, so draws are
    // not allowed and the score comes first.
    const auto decide = [&](MatchTRW& fixture) {
        if (!IsToBeSimulated(fixture, includeHumanMatch)) return;
        SimulateMatch(fixture, false);
        ApplyResult(fixture);
    };
    switch (cup.currentCupRound) {
        case Treintadosabos:
        case Dieciseisabos:
        case Octavos:
        case Cuartos:
        case Semis:
            for (CupHalf half : {CupHalf::Left, CupHalf::Right}) {
                for (MatchTRW& fixture : cup.Stage(cup.currentCupRound, half).matches)
                    decide(fixture);
            }
            return;
        case Final: decide(cup.final); return;
        case Result_Final: return;
    }
    throw std::out_of_range("no such cup stage");
}

// Counts the score already in the fixture. In a league it adds to both clubs' rows, so it must run
// once per match; in a cup it marks the tie as played and notes whether the player's club went
// out.
void CompetitionManager::ApplyResult(MatchTRW& fixture) {
    CurrentCompetitionState& competition = State();
    if (competition.IsLeague()) {
        const int home = GetTeamIndexByNameForLeague(fixture.teamLocal);
        const int away = GetTeamIndexByNameForLeague(fixture.teamVisitor);
        // Both rows are looked up before either changes, so a club that isn't in the table leaves
        // the whole result out rather than half of it.
        if (home < 0 || away < 0) return;
        AddResult(competition.teams[home], fixture.resultLocal, fixture.resultVisitor);
        AddResult(competition.teams[away], fixture.resultVisitor, fixture.resultLocal);
    } else if (competition.IsCup()) {
        fixture.wasPlayed = true;
        const std::string& human = competition.namePlayerTeam;
        const bool humanLost = (fixture.teamLocal == human && !fixture.LocalWins()) ||
                               (fixture.teamVisitor == human && fixture.LocalWins());
        if (humanLost) competition.isPlayerEliminatedInCup = true;
    }
}

void CompetitionManager::OnFinalResult(bool wasSimulated) {
    InformationMatch& match = Communicator::match;
    const ScorerManager* scoreboard = ScorerManager::Existing();
    const int localGoals = scoreboard ? scoreboard->score_local : 0;
    const int visitGoals = scoreboard ? scoreboard->score_visiting : 0;
    // Shoot-out goals count on top of the goals in play: 1-1 with penalties 4-3 is recorded as
    // 5-4, which gives a level cup tie a winner.
    const int localTotal = localGoals + PenaltiesArray::score_local;
    const int visitTotal = visitGoals + PenaltiesArray::score_visit;

    // True only when exactly one side is human; two people or two machines have no single human
    // winner.
    if (!wasSimulated && match.isLocalCPU != match.isVisitCPU) {
        const bool humanWon = match.isLocalCPU ? visitTotal > localTotal : localTotal > visitTotal;
        // The unlocks for a win and for three or five goals have no service to tell.
        if (humanWon) AchievementManager::Instance();
    }
    AnalyticsManager::Instance();

    const bool isLeague = match.typeSubCompetition == TypeSubCompetition::LEAGUE;
    const bool isCup = match.typeSubCompetition == TypeSubCompetition::CUP;
    if (!isLeague && !isCup) return;
    if (match.typeSubCompetition != State().typeSubCompetition) {
        // A competition match with no such competition running: nothing to record it in.
        LogWarning("A {} match ended, but the competition running is not one",
                   isLeague ? "league" : "cup");
        return;
    }

    // The rest of the round is played while roundDay and currentCupRound still point to it; the
    // player's own match is left out, as its score is set below.
    SimulateMatches(false);
    match.localResult = localTotal;
    match.visitResult = visitTotal;
    // Walking off overrides the score: the player's club loses 0-3 even if it led.
    if (match.exitNonFinishedGame) {
        if (playerTeam == match.localTeam) {
            match.localResult = 0;
            match.visitResult = kForfeitGoals;
        } else if (playerTeam == match.visitTeam) {
            match.localResult = kForfeitGoals;
            match.visitResult = 0;
        }
    }

    MatchTRW result{.teamLocal = match.localTeam,
                    .teamVisitor = match.visitTeam,
                    .resultLocal = match.localResult,
                    .resultVisitor = match.visitResult};
    ApplyResult(result);
    CurrentCompetitionState& competition = State();
    if (isLeague) {
        ++competition.roundDay;
    } else {
        SearchHumanMatchInCupToApplyResult(result);
        if (competition.currentCupRound != Result_Final) GenerateNextRoundCup();
    }
    // Saved last, so that the save holds the new result together with the round moved on.
    SaveCompetition();
}

}  // namespace game
