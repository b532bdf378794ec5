// The running league or cup, as it is kept in memory and in the competition file.
#pragma once

#include <string>
#include <vector>

#include "engine/storage/record.h"
#include "foundations/shared_types.h"

namespace game {

// The stages of a cup, from the round of 64 down. Result_Final: the final has been played.
enum class CupRound { Treintadosabos, Dieciseisabos, Octavos, Cuartos, Semis, Final, Result_Final };

// One fixture.
struct MatchTRW {
    bool wasPlayed = false;  // cups only; a league goes by its matchday
    std::string teamLocal;
    std::string teamVisitor;
    int resultLocal = 0;
    int resultVisitor = 0;

    bool Involves(const std::string& club) const {
        return teamLocal == club || teamVisitor == club;
    }
    // Cup ties never end level.
    bool LocalWins() const { return resultLocal > resultVisitor; }
    const std::string& Winner() const { return LocalWins() ? teamLocal : teamVisitor; }

    void Describe(engine::Fields& fields);
};

// A league's matchday, or one half of a cup stage.
struct Round {
    std::vector<MatchTRW> matches;

    void Describe(engine::Fields& fields);
};

// A club's row of the league table.
struct TeamTable {
    std::string competitionSource;
    std::string name;
    int rankingPos = 0;  // its place in the database record, not in the table
    int points = 0;
    int wins = 0;
    int draws = 0;
    int loses = 0;
    int goals_scored = 0;
    int goals_recived = 0;
    bool isHuman = false;

    void Describe(engine::Fields& fields);
};

enum class CupHalf { Left, Right };

// The fields of the kind that isn't being played are left over from earlier and mean nothing.
struct CurrentCompetitionState {
    std::string competitionName;
    std::string namePlayerTeam;
    TypeSubCompetition typeSubCompetition = TypeSubCompetition::FRIENDLY;
    bool wasCelebrationShowed = false;

    // A league.
    int numberTeams = 0;
    std::vector<TeamTable> teams;
    int roundDay = 0;  // the next matchday to play
    int endRoundDay = 0;
    std::vector<Round> calendar;

    // A cup. A Round's number is that of its clubs.
    CupRound cupRound = CupRound::Treintadosabos;  // the first stage
    CupRound currentCupRound = CupRound::Treintadosabos;
    Round left_32, left_16, left_8, left_4, left_2;
    MatchTRW final;
    Round right_2, right_4, right_8, right_16, right_32;
    bool isPlayerEliminatedInCup = false;

    bool IsLeague() const { return typeSubCompetition == TypeSubCompetition::LEAGUE; }
    bool IsCup() const { return typeSubCompetition == TypeSubCompetition::CUP; }
    bool IsSeasonOver() const { return roundDay >= endRoundDay; }

    // Throws std::out_of_range for a stage after the semi-finals, which has no halves.
    Round& Stage(CupRound stage, CupHalf half);
    const Round& Stage(CupRound stage, CupHalf half) const;

    // Most points first; clubs level on points keep their order.
    void SortTable();

    // Whether the record can be played on: known clubs, a day or stage in range, full lists.
    bool IsSound() const;

    std::string ToString() const;
    void Describe(engine::Fields& fields);
};

// 16 in the round of 64, down to 1 in the semi-finals.
constexpr int FixturesPerHalf(CupRound stage) { return 16 >> static_cast<int>(stage); }

constexpr CupRound NextStage(CupRound stage) {
    return static_cast<CupRound>(static_cast<int>(stage) + 1);
}

}  // namespace game
