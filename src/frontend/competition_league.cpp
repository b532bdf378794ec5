// The engine's life, its file, and the drawing of a league.
#include <algorithm>

#include "foundations/event_manager_in_game.h"
#include "foundations/helper.h"
#include "frontend/competition_manager.h"

namespace game {

// The subscription lasts as long as the component is enabled, and OnDisable must undo it with the
// same method, or the event would keep a handler for a disabled object.
void CompetitionManager::OnEnable() {
    EventManagerInGame::OnFinalResultReport.Subscribe(this, &CompetitionManager::OnFinalResult);
}

void CompetitionManager::OnDisable() {
    EventManagerInGame::OnFinalResultReport.Unsubscribe(this, &CompetitionManager::OnFinalResult);
}

bool CompetitionManager::SaveCompetition() {
    // Set on success too, so a later good save clears an earlier failure.
    saveFailed = !Communicator::SaveCurrentCompetition();
    return !saveFailed;
}

bool CompetitionManager::ContinueSavedCompetition() {
    // The storage layer has already set a damaged file aside, so the next save starts afresh.
    if (!Communicator::LoadCompetition()) return false;
    // This copy lives outside the loaded state and would otherwise still name the club of the
    // previous competition.
    playerTeam = State().namePlayerTeam;
    return true;
}

void CompetitionManager::GenerateLeague(const std::string& tournament,
                                        const std::string& choosedTeam) {
    GenerateLeague(Helper::LoadCompetitionContent(tournament), choosedTeam);
}

void CompetitionManager::GenerateLeague(const CompetitionContent& tournament,
                                        const std::string& choosedTeam) {
    playerTeam = choosedTeam;
    CurrentCompetitionState& league = State();
    league.competitionName = tournament.name;
    league.typeSubCompetition = TypeSubCompetition::LEAGUE;
    league.teams.clear();
    league.roundDay = 0;
    league.wasCelebrationShowed = false;

    int rankingPos = 0;
    for (const std::string& club : tournament.teams) {
        league.teams.push_back({.competitionSource = tournament.name,
                                .name = club,
                                .rankingPos = ++rankingPos,
                                .isHuman = club == choosedTeam});
    }
    // ListMatches appends its matchdays, so an old calendar has to go first. The save comes last,
    // when rows and fixtures are both in place.
    league.calendar.clear();
    league.namePlayerTeam = playerTeam;
    ListMatches(league.teams);
    SaveCompetition();
}

void CompetitionManager::ListMatches(const std::vector<TeamTable>& ListTeam) {
    // The circle method: the first club stays put while the others turn round it a place a day.
    const int clubs = static_cast<int>(ListTeam.size());
    if (clubs % 2 != 0) LogError("NUMERO DE EQUIPOS PARA HACER LIGA DEBE SER PAR");
    CurrentCompetitionState& league = State();
    league.numberTeams = clubs;
    league.roundDay = 0;
    // Each club meets the others twice: 20 clubs give 38 matchdays, 19 in each half.
    league.endRoundDay = 2 * (clubs - 1);
    // With a single club `turning` would be empty and the remainders below would divide by zero.
    if (clubs < 2) return;

    const std::string& fixed = ListTeam.front().name;
    std::vector<std::string> turning;
    for (auto row = ListTeam.begin() + 1; row != ListTeam.end(); ++row)
        turning.push_back(row->name);
    const int around = static_cast<int>(turning.size());

    const auto fixture = [](const std::string& home, const std::string& away) {
        return MatchTRW{.teamLocal = home, .teamVisitor = away};
    };
    for (int day = 0; day < clubs - 1; ++day) {
        Round& round = league.calendar.emplace_back();
        // The fixed club is at home one day in two.
        const std::string& opponent = turning[day % around];
        round.matches.push_back(day % 2 == 0 ? fixture(fixed, opponent) : fixture(opponent, fixed));
        for (int j = 1; j < clubs / 2; ++j) {
            // The other clubs pair off at equal distances either side of the fixed club's
            // opponent. With A fixed and B, C, D turning, day 0 gives A-B and C-D, day 1 C-A and
            // D-B, day 2 A-D and B-C. Adding `around` keeps the index from going negative.
            round.matches.push_back(
                fixture(turning[(day + j) % around], turning[(day + around - j) % around]));
        }
    }
    // The second half of the season is the first with home and away swapped.
    for (int day = 0; day < clubs - 1; ++day) {
        Round returnLeg;
        for (const MatchTRW& first : league.calendar[day].matches) {
            returnLeg.matches.push_back(fixture(first.teamVisitor, first.teamLocal));
        }
        // Appended only after the inner loop, because growing the calendar may move the matchday
        // being read.
        league.calendar.push_back(std::move(returnLeg));
    }
}

// The index fits the table's current row order. A cup gives -1 silently and an unknown club gives
// -1 with a log entry, so test the result before using it as an index.
int CompetitionManager::GetTeamIndexByNameForLeague(const std::string& name) const {
    const CurrentCompetitionState& league = State();
    if (!league.IsLeague()) return -1;
    const auto row = std::ranges::find(league.teams, name, &TeamTable::name);
    if (row == league.teams.end()) {
        LogError("Not Team FOUND");
        return -1;
    }
    return static_cast<int>(row - league.teams.begin());
}

}  // namespace game
