/*
 * Exercises the competition engine without screens: league calendars, cup draws, simulated and
 * human results, saving and loading. The manager works on one global record,
 * Communicator::currentCompetition, and takes the human result from Communicator::match, so the
 * fixture resets Communicator around each test. A test generates a competition and then settles a
 * matchday or stage in one of two ways: through OnFinalResult, which also moves on and saves, or
 * through SimulateMatches followed by an explicit advance and save. Records are compared by their
 * serialised text, in memory and after a reload from the file.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <set>

#include "engine/storage/storage.h"
#include "foundations/database.h"
#include "foundations/helper.h"
#include "frontend/competition_manager.h"
#include "match/penalties_array.h"
#include "support/sandbox.h"

namespace game {
namespace {

using enum CupRound;

class Competitions : public testing::Test {
protected:
    Competitions() { Communicator::Reset(); }
    ~Competitions() override {
        // The shoot-out score is static, so the 4-3 that one test sets would otherwise still stand
        // when the next one plays a match.
        PenaltiesArray::score_local = PenaltiesArray::score_visit = 0;
        Communicator::Reset();
    }

    static CurrentCompetitionState& State() { return Communicator::currentCompetition; }

    // A cup of the first `clubs` nations, under a continental cup's name so that its clubs are
    // looked for among the nations.
    static CompetitionContent NationsCup(size_t clubs) {
        CompetitionContent cup = Helper::LoadCompetitionContent(Database::kNationsFolder);
        cup.teams.resize(clubs);
        // The club list of a competition holds file names, so each nation needs the save extension
        // before the manager can look it up.
        for (std::string& club : cup.teams) club += Storage::kSaveExtension;
        cup.name = "TRW Europe 2021";
        return cup;
    }

    // The human club plays its fixture and walks off, so that it loses 0-3.
    void GiveUpHumanMatch(const MatchTRW& fixture) {
        InformationMatch& match = Communicator::match;
        match.typeSubCompetition = State().typeSubCompetition;
        match.localTeam = fixture.teamLocal;
        match.visitTeam = fixture.teamVisitor;
        // A side belongs to the computer when it is not the player's club; for a fixture without
        // that club both flags would be true.
        match.isLocalCPU = fixture.teamLocal != manager.playerTeam;
        match.isVisitCPU = fixture.teamVisitor != manager.playerTeam;
        // With this flag OnFinalResult writes the 0-3 itself, so no goals need to be set here.
        match.exitNonFinishedGame = true;
        manager.OnFinalResult(false);
    }

    // The saved file holds exactly what is in memory.
    static void ExpectSavedAsInMemory() {
        // A copy, because LoadCompetition overwrites the global record that State() refers to.
        const CurrentCompetitionState inMemory = State();
        ASSERT_TRUE(Communicator::LoadCompetition());
        EXPECT_TRUE(Storage::FileText("Competition", State()) ==
                    Storage::FileText("Competition", inMemory));
    }

    Sandbox sandbox;
    CompetitionManager& manager = CompetitionManager::Instance();
};

// Returned by value, so the caller's fixture stays as it was when the manager later plays or
// replaces the round. With no fixture for the club the result is a default one with empty names,
// for which Involves(human) is false.
MatchTRW HumanFixture(const Round& round, const std::string& human) {
    for (const MatchTRW& fixture : round.matches) {
        if (fixture.Involves(human)) return fixture;
    }
    return {};
}

// In either half of the current stage.
MatchTRW HumanCupFixture(const std::string& human) {
    const CurrentCompetitionState& cup = Communicator::currentCompetition;
    const CupRound stage = cup.currentCupRound;
    const MatchTRW left = HumanFixture(cup.Stage(stage, CupHalf::Left), human);
    return left.Involves(human) ? left : HumanFixture(cup.Stage(stage, CupHalf::Right), human);
}

TEST_F(Competitions, CalendarOfFourClubsTurnsRoundTheFirst) {
    std::vector<TeamTable> rows;
    for (const char* club : {"A", "B", "C", "D"}) rows.push_back({.name = club});
    State().typeSubCompetition = TypeSubCompetition::LEAGUE;
    manager.ListMatches(rows);

    // Four clubs need 2 x 3 = 6 days. The last three repeat the first three with home and away
    // exchanged: A-B on day 0 comes back as B-A on day 3. A stays in the first fixture while the
    // others move round it.
    const std::vector<std::vector<std::string>> expected = {
        {"A-B", "C-D"}, {"C-A", "D-B"}, {"A-D", "B-C"},
        {"B-A", "D-C"}, {"A-C", "B-D"}, {"D-A", "C-B"},
    };
    ASSERT_EQ(State().calendar.size(), expected.size());
    EXPECT_EQ(State().endRoundDay, 6);
    for (size_t day = 0; day < expected.size(); ++day) {
        std::vector<std::string> fixtures;
        for (const MatchTRW& m : State().calendar[day].matches) {
            fixtures.push_back(m.teamLocal + "-" + m.teamVisitor);
        }
        EXPECT_EQ(fixtures, expected[day]) << "day " << day;
    }
}

TEST_F(Competitions, EveryPairMeetsOnceAtHomeAndOnceAway) {
    for (int clubs : {2, 6, 18, 20}) {
        std::vector<TeamTable> rows;
        for (int i = 0; i < clubs; ++i) rows.push_back({.name = "Club " + std::to_string(i)});
        State() = {};
        manager.ListMatches(rows);

        const int days = 2 * (clubs - 1);
        ASSERT_EQ(State().endRoundDay, days);
        ASSERT_EQ(std::ssize(State().calendar), days);
        std::set<std::pair<std::string, std::string>> pairings;
        for (int day = 0; day < days; ++day) {
            const auto& fixtures = State().calendar[day].matches;
            ASSERT_EQ(std::ssize(fixtures), clubs / 2);
            std::set<std::string> playing;
            for (const MatchTRW& m : fixtures) {
                // insert reports false for a name already present, so a club drawn twice in one
                // day fails whichever side it is on.
                EXPECT_TRUE(playing.insert(m.teamLocal).second &&
                            playing.insert(m.teamVisitor).second)
                    << "a club plays twice on day " << day;
                pairings.emplace(m.teamLocal, m.teamVisitor);
            }
            // The fixed club alternates from a home match on the first day.
            if (day < clubs - 1) {
                EXPECT_EQ(fixtures[0].teamLocal == "Club 0", day % 2 == 0) << "day " << day;
            }
        }
        // Pairs are ordered, home club first, so 20 clubs give 20 x 19 = 380 different ones. 38
        // days of 10 fixtures are 380 matches too, so a full set leaves no room for a repeat.
        EXPECT_EQ(std::ssize(pairings), clubs * (clubs - 1)) << clubs << " clubs";
    }
}

TEST_F(Competitions, NewLeagueIsSavedWithOnlyTheExactClubAsHuman) {
    State().typeSubCompetition = TypeSubCompetition::CUP;
    manager.GenerateCup("TRW America 2021", "Brazil");
    const std::string cupFinal = Storage::FileText("Competition", State().left_8);

    manager.GenerateLeague("Spain", "Girona");
    EXPECT_EQ(State().teams.size(), 20u);
    EXPECT_EQ(State().endRoundDay, 38);
    int humans = 0;
    for (const TeamTable& row : State().teams) humans += row.isHuman;
    EXPECT_EQ(humans, 1);
    EXPECT_TRUE(State().teams[manager.GetTeamIndexByNameForLeague("Girona")].isHuman);
    // The cup's bracket stays in the record, unread.
    EXPECT_EQ(Storage::FileText("Competition", State().left_8), cupFinal);
    ExpectSavedAsInMemory();

    // Names match with regard to case: "girona" finds no club, and the league starts without a
    // human.
    manager.GenerateLeague("Spain", "girona");
    for (const TeamTable& row : State().teams) EXPECT_FALSE(row.isHuman) << row.name;
    EXPECT_EQ(manager.GetTeamIndexByNameForLeague("Nowhere"), -1);
    // The list holds one error, from the lookup of "Nowhere"; starting a league with an unknown
    // club reported none.
    EXPECT_EQ(sandbox.TakeErrors(), std::vector<std::string>{"Not Team FOUND"});
}

TEST_F(Competitions, SeasonAddsUpAndQuittingAnywhereKeepsIt) {
    manager.GenerateLeague("Germany", "Dortmund");
    const int clubs = State().numberTeams;
    std::map<std::string, int> ranking;
    for (const TeamTable& row : State().teams) ranking[row.name] = row.rankingPos;

    double slowestMs = 0;
    while (!State().IsSeasonOver()) {
        const int day = State().roundDay;
        const MatchTRW human = HumanFixture(State().calendar[day], "Dortmund");
        // Days 0, 3, 6 and so on end in a forfeit through OnFinalResult, which advances the day
        // and saves by itself. The other days take the simulated path, where the test has to do
        // both.
        if (day % 3 == 0) {
            GiveUpHumanMatch(human);
        } else {
            const auto start = std::chrono::steady_clock::now();
            manager.SimulateMatches(true);
            slowestMs = std::max(slowestMs, std::chrono::duration<double, std::milli>(
                                                std::chrono::steady_clock::now() - start)
                                                .count());
            ++State().roundDay;
            manager.SaveCompetition();
        }
        ExpectSavedAsInMemory();
    }
    std::printf("slowest simulated matchday of %d clubs: %.1f ms\n", clubs, slowestMs);

    const int days = 2 * (clubs - 1);
    int wins = 0, losses = 0, draws = 0, scored = 0, conceded = 0;
    for (const TeamTable& row : State().teams) {
        EXPECT_EQ(row.wins + row.draws + row.loses, days) << row.name;
        EXPECT_EQ(row.points, 3 * row.wins + row.draws) << row.name;
        wins += row.wins;
        losses += row.loses;
        draws += row.draws;
        scored += row.goals_scored;
        conceded += row.goals_recived;
    }
    EXPECT_EQ(wins, losses);
    // One drawn match adds a draw to both clubs, so the sum over the table is even.
    EXPECT_EQ(draws % 2, 0);
    EXPECT_EQ(scored, conceded);

    // Every forfeit counted as a 0-3 defeat.
    const TeamTable& dortmund = State().teams[manager.GetTeamIndexByNameForLeague("Dortmund")];
    // A lower bound: with 18 clubs there are 34 days and 12 forfeits, on days 0 to 33, while 34 /
    // 3 gives 11. Each forfeit brings three goals against, and simulated defeats may add more.
    EXPECT_GE(dortmund.loses, days / 3);
    EXPECT_GE(dortmund.goals_recived, 3 * (days / 3));

    State().SortTable();
    for (size_t i = 1; i < State().teams.size(); ++i) {
        EXPECT_GE(State().teams[i - 1].points, State().teams[i].points);
    }
    // A club's ranking is its place in the database, whatever the table says.
    for (const TeamTable& row : State().teams) EXPECT_EQ(row.rankingPos, ranking[row.name]);
}

TEST_F(Competitions, ForfeitAwayGivesTheHomeClubThreeNil) {
    manager.GenerateLeague("Spain", "Girona");
    // The day is moved without playing, so the table is still empty when Girona's first away match
    // comes, and the home club's 3 points and 3 goals can come from this match alone.
    while (HumanFixture(State().calendar[State().roundDay], "Girona").teamVisitor != "Girona") {
        ++State().roundDay;
    }
    const int day = State().roundDay;
    const MatchTRW human = HumanFixture(State().calendar[day], "Girona");
    GiveUpHumanMatch(human);

    EXPECT_EQ(Communicator::match.localResult, 3);
    EXPECT_EQ(Communicator::match.visitResult, 0);
    EXPECT_EQ(State().roundDay, day + 1);
    const TeamTable& home = State().teams[manager.GetTeamIndexByNameForLeague(human.teamLocal)];
    EXPECT_EQ(home.points, 3);
    EXPECT_EQ(home.goals_scored, 3);
    // The human fixture itself keeps 0-0; only the table holds the result.
    const MatchTRW inCalendar = HumanFixture(State().calendar[day], "Girona");
    EXPECT_EQ(inCalendar.resultLocal + inCalendar.resultVisitor, 0);
}

TEST_F(Competitions, MatchesOutsideCompetitionsLeaveItAlone) {
    manager.GenerateLeague("Spain", "Girona");
    const std::string before = Storage::FileText("Competition", State());
    // A cup match, too, while a league runs: there is no cup to put it in.
    for (auto kind : {TypeSubCompetition::FRIENDLY, TypeSubCompetition::FREEGAME,
                      TypeSubCompetition::PENALTIES, TypeSubCompetition::CUP}) {
        Communicator::match.typeSubCompetition = kind;
        manager.OnFinalResult(false);
        EXPECT_EQ(Storage::FileText("Competition", State()), before);
        // Loading again shows that the file, too, is as it was, not just the record in memory.
        ASSERT_TRUE(Communicator::LoadCompetition());
        EXPECT_EQ(Storage::FileText("Competition", State()), before);
    }
    sandbox.TakeWarnings();
}

TEST_F(Competitions, SimulatedScoresHaveTheirShape) {
    manager.GenerateLeague("Spain", "Girona");
    for (bool canDraw : {true, false}) {
        for (int i = 0; i < 200; ++i) {
            MatchTRW fixture{.teamLocal = "Girona", .teamVisitor = "Elche"};
            manager.SimulateMatch(fixture, canDraw);
            const int winner = std::max(fixture.resultLocal, fixture.resultVisitor);
            const int loser = std::min(fixture.resultLocal, fixture.resultVisitor);
            if (!canDraw) {
                EXPECT_NE(winner, loser);
            }
            if (winner == loser) {
                // Level scores end at 2-2, and a one-goal win with goals on both sides, such as
                // 3-2, can come from breaking such a draw. Otherwise the loser is at least two
                // behind or has none: 4-2 and 1-0 pass, 4-3 does not.
                EXPECT_LE(winner, 2);
            } else if (winner - loser == 1 && loser > 0) {
                // Only a level score broken on a toss is this close.
                EXPECT_LE(winner, 3);
                EXPECT_FALSE(canDraw);
            } else {
                EXPECT_LE(winner, 4);
                EXPECT_LE(loser, std::max(0, winner - 2));
            }
        }
    }
}

TEST_F(Competitions, EveryCupSizeReachesOneWinner) {
    for (size_t clubs : {8u, 16u, 32u, 64u}) {
        const std::string human = "Brazil";
        manager.GenerateCup(NationsCup(clubs), human);

        // A multiset keeps duplicates, so its size counts the places drawn, and the set made from
        // it below shows whether the names differ.
        std::multiset<std::string> drawn;
        for (CupHalf half : {CupHalf::Left, CupHalf::Right}) {
            for (const MatchTRW& m : State().Stage(State().cupRound, half).matches) {
                drawn.insert(m.teamLocal);
                drawn.insert(m.teamVisitor);
            }
        }
        ASSERT_EQ(drawn.size(), clubs);
        EXPECT_EQ(std::set(drawn.begin(), drawn.end()).size(), clubs) << "a club drawn twice";
        EXPECT_TRUE(drawn.contains(human));

        int stages = 0;
        while (State().currentCupRound != Result_Final) {
            const CupRound stage = State().currentCupRound;
            // The final is a single tie outside the two halves, so there is no half to count for
            // it.
            if (stage < Final) {
                EXPECT_EQ(std::ssize(State().Stage(stage, CupHalf::Left).matches),
                          FixturesPerHalf(stage));
            }
            manager.SimulateMatches(true);
            manager.GenerateNextRoundCup();
            ++stages;
        }
        // Each stage halves the field: 8 clubs take 3 stages and 1 << 2 is 4, half of 8; 64 clubs
        // take 6 and 1 << 5 is 32.
        EXPECT_EQ(1 << (stages - 1), static_cast<int>(clubs) / 2) << clubs << " clubs";
        EXPECT_TRUE(State().final.wasPlayed);
        EXPECT_NE(State().final.resultLocal, State().final.resultVisitor);
        EXPECT_TRUE(State().left_2.matches.at(0).Involves(State().final.teamLocal));
        // The club counts as out if it missed the final or lost it.
        EXPECT_EQ(State().isPlayerEliminatedInCup,
                  !State().final.Involves(human) || State().final.Winner() != human);
    }
}

TEST_F(Competitions, CupGoesOnAfterTheHumanClubIsOut) {
    manager.GenerateCup("TRW America 2021", "Brazil");
    // One forfeit settles the whole first stage, since the cup has moved on to Cuartos when the
    // call returns.
    GiveUpHumanMatch(HumanCupFixture("Brazil"));
    EXPECT_TRUE(State().isPlayerEliminatedInCup);
    EXPECT_EQ(State().currentCupRound, Cuartos);
    ExpectSavedAsInMemory();

    while (State().currentCupRound != Result_Final) {
        manager.SimulateMatches(true);
        manager.GenerateNextRoundCup();
        manager.SaveCompetition();
        ExpectSavedAsInMemory();
    }
    EXPECT_NE(State().final.Winner(), "Brazil");
    EXPECT_FALSE(State().final.Winner().empty());
}

TEST_F(Competitions, ShootOutGoalsCountAndTheHumanClubGoesThrough) {
    manager.GenerateCup("TRW America 2021", "Brazil");
    const MatchTRW human = HumanCupFixture("Brazil");

    // Level after extra time, and won 4-3 on penalties.
    const bool atHome = human.teamLocal == "Brazil";
    PenaltiesArray::score_local = atHome ? 4 : 3;
    PenaltiesArray::score_visit = atHome ? 3 : 4;
    InformationMatch& match = Communicator::match;
    // Assigning a whole new record returns the fields not named here to their defaults, among them
    // exitNonFinishedGame, so no earlier forfeit applies.
    match = {.localTeam = human.teamLocal,
             .isLocalCPU = !atHome,
             .visitTeam = human.teamVisitor,
             .isVisitCPU = atHome,
             .typeSubCompetition = TypeSubCompetition::CUP};
    manager.OnFinalResult(false);

    EXPECT_FALSE(State().isPlayerEliminatedInCup);
    EXPECT_EQ(State().currentCupRound, Cuartos);
    EXPECT_TRUE(HumanCupFixture("Brazil").Involves("Brazil"));
    // The shoot-out goals are added to the match result, 4 + 3 = 7, which is how a level score
    // gets a winner.
    EXPECT_EQ(match.localResult + match.visitResult, 7);
    ExpectSavedAsInMemory();
}

TEST_F(Competitions, NextStagePairsTheWinnersInOrder) {
    State().typeSubCompetition = TypeSubCompetition::CUP;
    Round source{{{.teamLocal = "A", .teamVisitor = "B", .resultLocal = 2, .resultVisitor = 1},
                  {.teamLocal = "C", .teamVisitor = "D"}}};
    Round dest;
    manager.ResolveCupRound(source, dest);
    ASSERT_EQ(dest.matches.size(), 1u);
    EXPECT_EQ(dest.matches[0].teamLocal, "A");
    EXPECT_EQ(dest.matches[0].teamVisitor, "D");  // a level tie goes to the away club
    EXPECT_TRUE(source.matches[0].wasPlayed && source.matches[1].wasPlayed);

    // Result_Final is an end state: a further call must leave it as it is.
    State().currentCupRound = Final;
    manager.GenerateNextRoundCup();
    EXPECT_EQ(State().currentCupRound, Result_Final);
    manager.GenerateNextRoundCup();
    EXPECT_EQ(State().currentCupRound, Result_Final);
}

TEST_F(Competitions, DamagedFileIsSetAsideAndANewOneCanStart) {
    manager.GenerateLeague("Spain", "Girona");
    // Kept to show at the end of each case that a league generated anew gives the same text, so
    // its calendar does not depend on chance.
    const std::string sound = Storage::FileText("Competition", State());
    // Each case breaks one rule of a sound record. Day 39, for example, is beyond 38, the value
    // left after the last of Spain's 38 matchdays, and the stage case turns the league into a cup
    // so that the stage number matters.
    const struct {
        const char* what;
        std::function<void(CurrentCompetitionState&)> damage;
    } cases[] = {
        {"unknown club", [](auto& s) { s.teams[4].name = "Atlantis"; }},
        {"day out of range", [](auto& s) { s.roundDay = 39; }},
        {"short calendar", [](auto& s) { s.calendar.pop_back(); }},
        {"stage out of range",
         [](auto& s) {
             s.typeSubCompetition = TypeSubCompetition::CUP;
             s.currentCupRound = static_cast<CupRound>(9);
         }},
    };
    for (const auto& [what, damage] : cases) {
        // Damage goes into a copy and from there to the file, so the record in memory stays whole
        // and can show that a refused load does not touch it.
        CurrentCompetitionState damaged = State();
        damage(damaged);
        ASSERT_TRUE(Storage::Save("Competition", damaged, "competition"));
        const std::string before = Storage::FileText("Competition", State());

        EXPECT_FALSE(manager.ContinueSavedCompetition()) << what;
        EXPECT_EQ(Storage::FileText("Competition", State()), before) << what;
        EXPECT_FALSE(Communicator::HasCompetitionFileSaved()) << what;
        EXPECT_TRUE(Storage::ReadBytes("competition.sav.bad", Location::Local)) << what;
        sandbox.TakeWarnings();

        manager.GenerateLeague("Spain", "Girona");
        EXPECT_TRUE(manager.ContinueSavedCompetition()) << what;
        EXPECT_EQ(Storage::FileText("Competition", State()), sound);
    }
}

}  // namespace
}  // namespace game
