/*
 * Plays penalties in a simulated match and checks which dive the keeper's stick picks, where
 * people stand before the kick, how play goes on after it, and who kicks in a shoot-out. In open
 * play a penalty is staged as a foul, and Finish then decides the ball's fate once the kick has
 * been taken. ShootOut listens to the state changes of the shoot-out's own state machine,
 * overwrites the result of each kick and records takers and keepers for the tests. The tally and
 * the turn are static members of PenaltiesArray, which the tests read after Play has returned.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/rigid_body.h"
#include "engine/statemachine/state_machine.h"
#include "foundations/event_manager_in_game.h"
#include "match/in_game_state.h"
#include "match/laws_pictures.h"
#include "match/penalties_array.h"
#include "match/pitch_triggers.h"
#include "match/referee.h"
#include "match/scorer_manager.h"
#include "match/staged_foul.h"
#include "players/player.h"
#include "support/match_fixture.h"
#include "team/goal_keeper.h"
#include "team/sphere.h"
#include "team/team.h"

namespace game {
namespace {

using EDirGK = InGameState_Script::EDirGK;
using Kind = TypeSubCompetition;

constexpr float kLongestPenalty = 30;  // from the foul to the kick
constexpr float kLongestShootOut = 400;
constexpr float kWideOfGoal = 15;

// The rows pin both thresholds and names. Half up (0.5) is still no dive while 0.8 is. With the
// stick down, a slight lean gives the name of the opposite side (-0.3 gives DOWN_RIGHT), but a
// full lean gives its own side (-0.8 gives LEFT_DOWN), so the two groups can't share one rule for
// the sign.
TEST(Penalties, TheKeepersStickPicksTheDive) {
    const struct {
        float h, v;
        EDirGK dive;
    } cases[] = {
        {0, -1, EDirGK::NONE},
        {-0.3f, -0.8f, EDirGK::DOWN_RIGHT},
        {0.3f, -0.8f, EDirGK::DOWN_LEFT},
        {0, 0.8f, EDirGK::UP},
        {-0.8f, 0, EDirGK::LEFT_MEDIUM},
        {0.8f, 0.2f, EDirGK::RIGHT_MEDIUM},
        {-0.8f, -0.8f, EDirGK::LEFT_DOWN},
        {0.8f, 0.8f, EDirGK::RIGHT_UP},
        {0, 0.5f, EDirGK::NONE},
        {0, 0, EDirGK::NONE},
    };
    for (const auto& [h, v, dive] : cases) {
        EXPECT_EQ(InGameState_Script::CheckArrowSelected(h, v), dive) << h << ", " << v;
    }
}

// What becomes of the ball once the penalty has been struck.
enum class Outcome { Scored, Saved, Missed };

// Called once the match is back in "Playing", so the result no longer depends on how well the
// computer struck the ball. The away side is always the one defending, as the test stages the foul
// on a home player.
void Finish(MatchFixture& match, Outcome outcome) {
    Sphere& ball = match.Ball();
    GoalKeeper_Script& keeper = *match.Away().myGoalKeeper;
    switch (outcome) {
        case Outcome::Scored: match.PutBallInGoalOf(match.Away()); break;
        case Outcome::Saved:
            EventManagerInGame::InvokeChangeOwner(&keeper, 0);
            ball.SetBallIsInHandsPlayer(&keeper);
            break;
        case Outcome::Missed: {
            // The end is taken from where the keeper stands, so a miss goes out behind his goal
            // whichever way the sides face. The ball starts at 59 and moves outward at 10 a
            // second.
            const float end = Sign(keeper.Position().z);
            ball.SetOwner(nullptr);
            ball.SetPosition({kWideOfGoal, 0.3f, end * 59});
            ball.rb->velocity = {0, 0, end * 10};
            break;
        }
    }
}

TEST(Penalties, InPlayCountWhenScoredAndGoOnWhenSavedOrMissed) {
    const struct {
        Outcome outcome;
        int homeGoals;
        const char* next;
    } cases[] = {
        {Outcome::Scored, 1, "Goal"},
        {Outcome::Saved, 0, "Playing"},
        {Outcome::Missed, 0, "GK Aim"},
    };
    for (const auto& [outcome, homeGoals, next] : cases) {
        SCOPED_TRACE(next);
        // A new match for each outcome, since the score is compared as a total and the goal of the
        // first row would otherwise count in the rows after it.
        MatchFixture match;
        match.KickOff();
        InGameState_Script& inGame = match.Match();
        Player_Script& taker = match.Home(9);
        const Area_Script& area = *match.Home().areaOponent;
        // The spot is the first child of the area the home side attacks, so this relies on the
        // order of that object's children.
        const Vec3 spot = area.Object().Children().front()->Position();
        Stage(match,
              {.victim = &taker, .offender = &match.Away(3), .kind = "Penalty", .spot = spot});
        ASSERT_TRUE(inGame.IsState("Penalty")) << inGame.GetState();
        // The positions below are measured after a single step, before the kick can change them.
        match.Step();
        EXPECT_NEAR(FlatDistance(taker.Position(), spot), 1.3f, 0.05f);
        EXPECT_NEAR(FlatDistance(inGame.referee->Position(), spot), 7, 0.5f);
        for (Player_Script* player : match.Away().arrayPlayers) {
            // The keeper is left out because his place is in his goal, not away from the spot with
            // the others.
            if (player->IsKeeper()) continue;
            EXPECT_GT(FlatDistance(player->Position(), spot), 9) << player->Object().name;
        }

        // The computer takes it when the whistle has gone; the ball in flight is open play.
        ASSERT_TRUE(match.RunUntilState("Playing", kLongestPenalty)) << match.State();
        Finish(match, outcome);
        ASSERT_TRUE(match.RunUntilState(next, 3)) << match.State();
        // One more second after the state has come, so a goal that is counted twice or cancelled
        // shows in the score.
        match.Run(1);
        EXPECT_EQ(match.Score().score_local, homeGoals);
        EXPECT_EQ(match.Score().score_visiting, 0);
    }
}

// Plays a whole shoot-out whose kicks go in or not as the script says, turn after turn, and
// notes who took each kick and who stood in goal.
struct ShootOut {
    // These two stay the first members because the tests fill them by position, home before away.
    // Their lengths also say how many kicks are expected, and a shorter shoot-out leaves entries
    // unused.
    std::vector<bool> home, away;  // goes in, by turn
    std::vector<Player_Script*> homeTakers, awayTakers;
    std::vector<bool> rightKeeperInGoal;
    bool everyTakerOnThePitch = true;
    std::string winner;
    int turnAtTheEnd = 0;
    std::string picture;  // taken once, as the away side steps up in the third turn

    // Waits for the state machine to start, subscribes to it, then runs until one side has won.
    // The ASSERTs leave only this method, so a caller still has to check what was recorded.
    void Play(MatchFixture& match) {
        StateMachine* graph = nullptr;
        ASSERT_TRUE(match.sandbox.RunUntil(
            [&] {
                graph = match.Match().penaltiesArray->fsm;
                return graph && graph->IsEnabled();
            },
            kLongestPenalty));
        size_t homeKick = 0, awayKick = 0;
        graph->stateChanged.Subscribe(&match.Match(), [&](std::string_view, std::string_view to) {
            InGameState_Script& inGame = match.Match();
            const bool isHome = to.starts_with("Home");
            // The wipe comes before the kick, and by then the match holds the taker in Aggreded,
            // so each side's list grows by one for every turn.
            if (to == "Home Wipe" || to == "Away Wipe") {
                (isHome ? homeTakers : awayTakers).push_back(inGame.Aggreded);
                everyTakerOnThePitch &= inGame.Aggreded->Object().IsActive();
                const Team& defenders = isHome ? match.Away() : match.Home();
                const Team& takers = isHome ? match.Home() : match.Away();
                // Both sides shoot at the same goal, the one at positive z, so the defenders'
                // keeper has to be there and the takers' own keeper out of the way.
                rightKeeperInGoal.push_back(defenders.myGoalKeeper->Object().IsActive() &&
                                            !takers.myGoalKeeper->Object().IsActive() &&
                                            defenders.myGoalKeeper->Position().z > 55);
            } else if (to == "Home Check") {
                // Entering the check state is where the script replaces the real result of the
                // kick. at() throws if the shoot-out asks for more kicks than were scripted, so a
                // missed ending can't go on unnoticed.
                PenaltiesArray::penaltyScored = home.at(homeKick++);
            } else if (to == "Away Check") {
                PenaltiesArray::penaltyScored = away.at(awayKick++);
            } else if (to == "Home Wins" || to == "Away Wins") {
                winner = std::string(to);
                turnAtTheEnd = PenaltiesArray::turn;
            }
        });
        if (!picture.empty()) {
            constexpr int kPictureTurn = 3;
            constexpr float kRunUpSeconds = 2;
            match.sandbox.RunUntil(
                [&] {
                    // The winner is part of the condition so that a shoot-out that is over before
                    // the third turn ends this wait at once instead of using up the whole time
                    // limit.
                    return !winner.empty() || (PenaltiesArray::turn == kPictureTurn &&
                                               graph->ActiveState() == "Away Kick");
                },
                kLongestShootOut);
            match.Run(kRunUpSeconds);
            LawsPicture(picture);
        }
        ASSERT_TRUE(match.sandbox.RunUntil([&] { return !winner.empty(); }, kLongestShootOut))
            << "stuck in " << graph->ActiveState() << " after " << homeKick << " home kicks";
    }
};

// Third row, traced: after five turns both have 4, the sixth goes in for both (5-5), and in the
// seventh only the visitors score, so they win 6-5. In the first row 3-0 can't be caught with two
// turns left, yet five kicks a side are still expected.
TEST(ShootOut, PlaysFiveTurnsThenSuddenDeath) {
    const struct {
        const char* story;
        std::vector<bool> home, away;
        const char* winner;
        int homeScore, awayScore;
    } cases[] = {
        {"three up after three turns still plays all five",
         {true, true, true, false, false},
         {false, false, false, false, false},
         "Home Wins",
         3,
         0},
        {"level after five, decided in the sixth",
         {true, true, true, true, false, true},
         {true, true, true, true, false, false},
         "Home Wins",
         5,
         4},
        {"the visitors win in the seventh",
         {false, true, true, true, true, true, false},
         {true, true, true, false, true, true, true},
         "Away Wins",
         5,
         6},
    };
    for (const auto& [story, home, away, winner, homeScore, awayScore] : cases) {
        SCOPED_TRACE(story);
        MatchFixture match({.kind = Kind::PENALTIES});
        ShootOut shootOut{home, away};
        shootOut.picture = fmt::format("shoot-out-{}", story);
        shootOut.Play(match);
        constexpr float kWipeOpens = 2;  // on the winners' celebration
        match.Run(kWipeOpens);
        LawsPicture(fmt::format("shoot-out-{}-end", story));
        EXPECT_EQ(shootOut.winner, winner);
        // The turn counter can't tell how long sudden death lasted, which is why the number of
        // kicks is checked through the lists of takers.
        EXPECT_EQ(shootOut.turnAtTheEnd, PenaltiesArray::kTurns) << "sudden death stays at five";
        EXPECT_EQ(PenaltiesArray::score_local, homeScore);
        EXPECT_EQ(PenaltiesArray::score_visit, awayScore);
        EXPECT_EQ(shootOut.homeTakers.size(), home.size()) << "every turn is kicked";
        EXPECT_EQ(shootOut.awayTakers.size(), away.size());
        for (bool rightKeeper : shootOut.rightKeeperInGoal) EXPECT_TRUE(rightKeeper);
        EXPECT_TRUE(shootOut.everyTakerOnThePitch);
        // The sixth taker of a side is its first again.
        if (home.size() > PenaltiesArray::kTurns) {
            EXPECT_EQ(shootOut.homeTakers[PenaltiesArray::kTurns], shootOut.homeTakers[0]);
        }
    }
}

TEST(ShootOut, NeverCallsOnAPlayerWhoHasBeenSentOff) {
    MatchFixture match({.kind = Kind::PENALTIES});
    // Six sent off before the shoot-out, from the end of the list, where the takers come from:
    // four outfield players are left, and the keeper kicks fifth.
    Team& home = match.Home();
    // A copy of the list, so the indexes used before and after the shoot-out mean the same
    // players.
    const std::vector<Player_Script*> players(home.arrayPlayers.begin(), home.arrayPlayers.end());
    const size_t kSentOff = 6;
    for (size_t i = players.size() - kSentOff; i < players.size(); ++i) {
        players[i]->Object().SetActive(false);
    }

    ShootOut shootOut{{true, true, true, true, true}, {false, false, false, false, false}};
    shootOut.Play(match);
    // Checked with ASSERT because the takers are indexed next, and a failure inside Play would not
    // have stopped this test.
    ASSERT_EQ(shootOut.homeTakers.size(), 5u);
    for (size_t turn = 0; turn < 4; ++turn) {
        // Takers come from the back of the list, skipping the six. With eleven players these are
        // indexes 4, 3, 2 and 1.
        EXPECT_EQ(shootOut.homeTakers[turn], players[players.size() - kSentOff - 1 - turn]);
    }
    EXPECT_EQ(shootOut.homeTakers[4], home.myGoalKeeper.Get());
    // rightKeeperInGoal isn't checked in this test: it wants the kicking side's keeper inactive,
    // but in the fifth turn he is the taker and must be active.
    EXPECT_TRUE(shootOut.everyTakerOnThePitch) << "the keeper kicks in sight";
    for (size_t i = players.size() - kSentOff; i < players.size(); ++i) {
        EXPECT_FALSE(players[i]->Object().IsActive());
    }
}

}  // namespace
}  // namespace game
