#include "foundations/competition_state.h"

#include <algorithm>
#include <set>

#include "engine/storage/storage.h"
#include "foundations/database.h"
#include "foundations/team_data.h"

namespace game {

namespace {

using State = CurrentCompetitionState;
using Clubs = std::multiset<std::string>;

constexpr Round State::*kStages[][2] = {
    {&State::left_32, &State::right_32}, {&State::left_16, &State::right_16},
    {&State::left_8, &State::right_8},   {&State::left_4, &State::right_4},
    {&State::left_2, &State::right_2},
};

// Far beyond what any season reaches, and far below where adding to it would overflow.
constexpr int kLargestTally = 100'000;

bool AreTallies(std::initializer_list<int> numbers) {
    return std::ranges::all_of(numbers, [](int n) { return n >= 0 && n <= kLargestTally; });
}

// Empty if the database has no such competition.
Clubs ClubsOf(const std::string& competition) {
    const auto content = engine::Storage::TryLoad<CompetitionContent>(
        Database::kCompetitionKey, Database::CompetitionPath(competition),
        engine::Location::Shipped);
    Clubs clubs;
    if (!content) return clubs;
    for (std::string_view club : content->teams) {
        if (club.ends_with(engine::Storage::kSaveExtension)) {
            club.remove_suffix(engine::Storage::kSaveExtension.size());
        }
        clubs.emplace(club);
    }
    return clubs;
}

// Whether there are `count` fixtures, each between two of `available`, which loses those clubs.
bool DrawsFrom(Clubs& available, const std::vector<MatchTRW>& fixtures, size_t count) {
    return fixtures.size() == count && std::ranges::all_of(fixtures, [&](const MatchTRW& match) {
               return available.erase(match.teamLocal) && available.erase(match.teamVisitor) &&
                      AreTallies({match.resultLocal, match.resultVisitor});
           });
}

bool IsSoundLeague(const State& league, const Clubs& clubs) {
    Clubs listed;
    for (const TeamTable& row : league.teams) {
        listed.insert(row.name);
        if (row.competitionSource != league.competitionName) return false;
        if (!AreTallies({row.points, row.wins, row.draws, row.loses, row.goals_scored,
                         row.goals_recived})) {
            return false;
        }
    }
    if (listed != clubs || league.numberTeams != std::ssize(clubs)) return false;

    const int days = 2 * (league.numberTeams - 1);
    if (league.endRoundDay != days || std::ssize(league.calendar) != days) return false;
    if (league.roundDay < 0 || league.roundDay > days) return false;
    return std::ranges::all_of(league.calendar, [&clubs](const Round& day) {
        Clubs available = clubs;
        return DrawsFrom(available, day.matches, clubs.size() / 2);
    });
}

bool IsSoundCup(const State& cup, const Clubs& clubs) {
    using enum CupRound;
    if (cup.cupRound < Treintadosabos || cup.cupRound > Cuartos) return false;
    if (cup.currentCupRound < cup.cupRound || cup.currentCupRound > Result_Final) return false;
    if (std::ssize(clubs) != 4 * FixturesPerHalf(cup.cupRound)) return false;

    for (CupRound stage = Treintadosabos; stage < Final; stage = NextStage(stage)) {
        const bool isDrawn = stage >= cup.cupRound && stage <= cup.currentCupRound;
        const size_t count = isDrawn ? FixturesPerHalf(stage) : 0;
        Clubs available = clubs;
        for (CupHalf half : {CupHalf::Left, CupHalf::Right}) {
            if (!DrawsFrom(available, cup.Stage(stage, half).matches, count)) return false;
        }
    }
    Clubs available = clubs;
    return cup.currentCupRound < Final ? cup.final.Involves("")
                                       : DrawsFrom(available, {cup.final}, 1);
}

}  // namespace

void MatchTRW::Describe(engine::Fields& fields) {
    fields("wasPlayed", wasPlayed)("teamLocal", teamLocal)("teamVisitor", teamVisitor);
    fields("resultLocal", resultLocal)("resultVisitor", resultVisitor);
}

void Round::Describe(engine::Fields& fields) { fields("matches", matches); }

void TeamTable::Describe(engine::Fields& fields) {
    fields("competitionSource", competitionSource)("name", name)("rankingPos", rankingPos);
    fields("points", points)("wins", wins)("draws", draws)("loses", loses);
    fields("goals_scored", goals_scored)("goals_recived", goals_recived)("isHuman", isHuman);
}

void CurrentCompetitionState::Describe(engine::Fields& fields) {
    fields("competitionName", competitionName)("namePlayerTeam", namePlayerTeam);
    fields("typeSubCompetition", typeSubCompetition)("numberTeams", numberTeams)("teams", teams);
    fields("cupRound", cupRound)("currentCupRound", currentCupRound);
    fields("left_32", left_32)("left_16", left_16)("left_8", left_8)("left_4", left_4);
    fields("left_2", left_2)("final", final)("right_2", right_2);
    fields("right_4", right_4)("right_8", right_8)("right_16", right_16)("right_32", right_32);
    fields("isPlayerEliminatedInCup", isPlayerEliminatedInCup);
    fields("roundDay", roundDay)("endRoundDay", endRoundDay)("calendar", calendar);
    fields("wasCelebrationShowed", wasCelebrationShowed);
}

const Round& CurrentCompetitionState::Stage(CupRound stage, CupHalf half) const {
    const auto index = static_cast<size_t>(stage);
    if (index >= std::size(kStages)) throw std::out_of_range("this cup stage has no halves");
    return this->*kStages[index][static_cast<int>(half)];
}

Round& CurrentCompetitionState::Stage(CupRound stage, CupHalf half) {
    return const_cast<Round&>(std::as_const(*this).Stage(stage, half));
}

void CurrentCompetitionState::SortTable() {
    std::ranges::stable_sort(teams, std::greater(), &TeamTable::points);
}

bool CurrentCompetitionState::IsSound() const {
    const Clubs clubs = ClubsOf(competitionName);
    if (!clubs.contains(namePlayerTeam)) return false;
    return IsLeague() ? IsSoundLeague(*this, clubs) : IsCup() && IsSoundCup(*this, clubs);
}

std::string CurrentCompetitionState::ToString() const {
    return competitionName + "\n" + namePlayerTeam + "\nVANTOR!!!\n";
}

}  // namespace game
