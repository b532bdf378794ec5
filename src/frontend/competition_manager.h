// The competition engine: it draws a league's calendar or a cup's bracket, decides the fixtures
// that nobody plays on the pitch, records the human club's results and keeps the competition file
// up to date. It lives across scene changes, so that it hears how a competition match ended.
#pragma once

#include <string>
#include <vector>

#include "foundations/communicator.h"
#include "foundations/singleton.h"
#include "foundations/team_data.h"

namespace game {

class CompetitionManager : public Singleton<CompetitionManager> {
public:
    // The human club of the running competition.
    std::string playerTeam;
    // The last save of the competition file failed, and the player has not been told yet.
    bool saveFailed = false;

    // Leagues.

    // Draws a new league from the database and saves it.
    void GenerateLeague(const std::string& tournament, const std::string& choosedTeam);
    void GenerateLeague(const CompetitionContent& tournament, const std::string& choosedTeam);
    // A double round robin: each pair meets once at home and once away.
    void ListMatches(const std::vector<TeamTable>& ListTeam);
    // -1 unless the running competition is a league with a row of that name.
    int GetTeamIndexByNameForLeague(const std::string& name) const;

    // Cups.

    // Draws a new cup of 8, 16, 32 or 64 clubs. It reaches the file with the next save.
    void GenerateCup(const std::string& tournament, const std::string& choosedTeam);
    void GenerateCup(const CompetitionContent& tournament, const std::string& choosedTeam);
    // Builds the next stage out of the winners of the current one.
    void GenerateNextRoundCup();
    void ResolveCupRound(Round& source, Round& dest);
    void ResolveCupRoundFinal(MatchTRW& final);
    // Puts the human club's fixture, with its result, in its place in the current stage.
    void SearchHumanMatchInCupToApplyResult(const MatchTRW& fixture);
    bool HasPlayerInMatch(const MatchTRW& fixture) const;

    // Results.

    // Decides the fixture by the two clubs' ratings; a cup tie never ends level.
    MatchTRW& SimulateMatch(MatchTRW& fixture, bool canDraw);
    // Decides and records the current matchday or cup stage, the human club's fixture only when
    // asked.
    void SimulateMatches(bool includeHumanMatch);
    // Adds a league result to the table, or marks a cup tie as played.
    void ApplyResult(MatchTRW& fixture);
    // A match has ended: its result goes into the competition, which moves on and is saved.
    void OnFinalResult(bool wasSimulated);

    // The club's strength from 0 to 100, read from the database.
    int RatingOf(const std::string& club) const;

    // Writes the competition file. A failure is remembered in `saveFailed` for the hub to tell.
    bool SaveCompetition();
    // Loads the saved competition to play on. A damaged file is set aside and false comes back,
    // so that a new competition can be started.
    bool ContinueSavedCompetition();

private:
    void OnEnable() override;
    void OnDisable() override;

    static CurrentCompetitionState& State() { return Communicator::currentCompetition; }
    void SimulateCupStage(bool includeHumanMatch);
    bool IsToBeSimulated(const MatchTRW& fixture, bool includeHumanMatch) const;
};

}  // namespace game
