/*
 * Sends the ball over the lines of the pitch and checks which restart follows, who takes it,
 * where, and that open play comes back. PlayOut rolls a loose ball out after a chosen side's
 * touch, and CheckRestart works out the expected restart from the same table row and follows it
 * through. Later tests reuse rows of kRestarts for the taker's ban on the ball, for players sent
 * off and for a side with only its keeper. The restart's taker is read from the static
 * candidateTosaque, so it has to be looked at before another restart replaces it.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "foundations/event_manager_in_game.h"
#include "match/in_game_state.h"
#include "match/laws_pictures.h"
#include "match/pitch_triggers.h"
#include "match/set_piece.h"
#include "match/staged_foul.h"
#include "players/player.h"
#include "support/match_fixture.h"
#include "team/goal_keeper.h"
#include "team/sphere.h"
#include "team/team.h"

namespace game {
namespace {

constexpr float kFirstHalfEnds = 46 * 60;
constexpr float kEarlyInTheHalf = 60;
constexpr float kLongestBreak = 30;
// The ball starts 1 inside the line at 10 a second, so it is across after about 0.1 s; the rest is
// margin for the match to react.
constexpr float kBallOut = 2;          // seconds for a ball rolled at a line to cross it
constexpr float kLongestRestart = 20;  // from the ball going out to open play
constexpr float kRollSpeed = 10;
constexpr float kCameraSettles = 0.8f;  // on the restart, for its picture
constexpr float kInsideLine = 1;        // the ball starts this far inside the line it crosses
constexpr float kTouchLine = 40, kGoalLine = 60;
constexpr float kAlongTouchLine = 10;  // where a throw-in's ball goes out
constexpr float kWideOfGoal = 20;      // where a goal-line ball goes out

enum class Line { Touch, Goal };

// homeEnd matters only for Line::Goal. On a touch line it is false in both rows and no check reads
// it as a result.
struct Restart {
    const char* story;
    Line line;
    bool homeLast;  // touched it last
    bool homeEnd;   // the goal line of the side that defends it
    float side;     // the sign of x where it goes out
};

// Other tests pick rows by index: 0 is a throw-in for the away side, 2 a corner for the away side
// and 3 a goal kick for the home side. Keep these places when adding rows.
constexpr Restart kRestarts[] = {
    {"home out over a touch line", Line::Touch, true, false, 1},
    {"away out over the other touch line", Line::Touch, false, false, -1},
    {"home defender over his own goal line", Line::Goal, true, true, 1},
    {"away forward over the home goal line", Line::Goal, false, true, -1},
    {"away defender over his own goal line", Line::Goal, false, false, -1},
    {"home forward over the away goal line", Line::Goal, true, false, 1},
};

// Finds the goal by the tag it shares with the team and returns the sign of its z. It looks at the
// scene on each call, so it holds in both halves without knowing who changed ends.
float EndOf(const Team& defenders) {
    for (const Goal_Script* goal : FindComponents<Goal_Script>()) {
        if (goal->Object().tag != defenders.Object().tag) continue;
        return Sign(goal->Object().Require<BoxCollider>().WorldBounds().Center().z);
    }
    ADD_FAILURE() << "no goal is kept by " << defenders.nameTeam;
    // The failure is already recorded; a valid sign only lets the test run on.
    return 1;
}

// Sends the ball, loose, over a line, last touched by a field player of the side.
void PlayOut(MatchFixture& match, const Restart& restart) {
    Team& toucher = restart.homeLast ? match.Home() : match.Away();
    Team& defenders = restart.homeEnd ? match.Home() : match.Away();
    Vec3 from, velocity;
    if (restart.line == Line::Touch) {
        from = {restart.side * (kTouchLine - kInsideLine), 0.3f, kAlongTouchLine};
        velocity = {restart.side * kRollSpeed, 0, 0};
    } else {
        const float end = EndOf(defenders);
        from = {restart.side * kWideOfGoal, 0.3f, end * (kGoalLine - kInsideLine)};
        velocity = {0, 0, end * kRollSpeed};
    }
    // The ball must be loose before it is placed, so the owner is cleared both through the event
    // and on the ball itself. The touch comes last, making the chosen player the latest to have
    // touched it before it rolls out.
    EventManagerInGame::InvokeChangeOwner(nullptr, 0);
    match.Ball().SetOwner(nullptr);
    match.Ball().SetPosition(from);
    match.Ball().rb->velocity = velocity;
    // In the lone keeper test the away side's player here is inactive, but he still counts as the
    // last toucher.
    match.Touch(*toucher.arrayPlayers.at(6));
}

std::string LastToucher(const InGameState_Script& inGame) {
    const Player_Script* last = inGame.whoLastTouched.Get();
    return last ? last->Object().name + " of " + last->MyTeam->nameTeam : "nobody";
}

// The ball has to be in open play when this is called. A failed ASSERT leaves only this function,
// so the caller's loop goes on with the next row.
void CheckRestart(MatchFixture& match, const Restart& restart, const std::string& picture) {
    InGameState_Script& inGame = match.Match();
    PlayOut(match, restart);

    // Equal flags mean that the side defending this goal line touched the ball last. Home last
    // over the home line (true, true) is a corner; away last over it (false, true) is a goal kick.
    const bool defendersTouchedLast = restart.homeLast == restart.homeEnd;
    // The touch line has to be asked about first: the second row has both flags false and would
    // otherwise be taken for a corner.
    if (restart.line == Line::Touch) {
        ASSERT_TRUE(match.RunUntilState("Throw Aim", kBallOut))
            << match.State() << ", last touched by " << LastToucher(inGame);
        const Player_Script& taker = *InGameState_Script::candidateTosaque;
        EXPECT_EQ(taker.MyTeam->isLocal, !restart.homeLast) << "the other side throws";
        // The throw is taken from the point stored in postionBanda, whose side is compared with
        // the row next.
        EXPECT_LT(FlatDistance(taker.Position(), inGame.postionBanda), 0.5f);
        EXPECT_EQ(Sign(inGame.postionBanda.x), restart.side);
        EXPECT_EQ(match.Ball().ballIsInHandsPlayer(), &taker);
    } else if (defendersTouchedLast) {
        ASSERT_TRUE(match.RunUntilState("Corner Aim", kBallOut))
            << match.State() << ", last touched by " << LastToucher(inGame);
        const Player_Script& taker = *InGameState_Script::candidateTosaque;
        EXPECT_EQ(taker.MyTeam->isLocal, !restart.homeEnd) << "the attackers take the corner";
        EXPECT_FALSE(taker.IsKeeper());
        const Team& defenders = restart.homeEnd ? match.Home() : match.Away();
        EXPECT_GT(std::abs(taker.Position().x), kTouchLine - 3) << "at the corner flag";
        EXPECT_EQ(Sign(taker.Position().x), restart.side) << "on the side where it went out";
        EXPECT_EQ(Sign(taker.Position().z), EndOf(defenders));
    } else {
        ASSERT_TRUE(match.RunUntilState("GK Aim", kBallOut))
            << match.State() << ", last touched by " << LastToucher(inGame);
        const Team& defenders = restart.homeEnd ? match.Home() : match.Away();
        // The keeper is both the taker and his team's InputPlayer, so the goal kick is in the
        // hands of whoever steers that side.
        EXPECT_EQ(InGameState_Script::candidateTosaque.Get(), defenders.myGoalKeeper.Get());
        EXPECT_EQ(defenders.InputPlayer.Get(), defenders.myGoalKeeper.Get());
        EXPECT_EQ(Sign(match.Ball().Position().z), EndOf(defenders)) << "from his own area";
    }

    match.Run(kCameraSettles);
    LawsPicture(picture);
    ASSERT_TRUE(match.RunUntilState("Playing", kLongestRestart)) << "stuck in " << match.State();
    EXPECT_EQ(match.Ball().ballIsInHandsPlayer(), nullptr);
    // Flags left on here would make the open play that follows look like part of the restart.
    EXPECT_FALSE(InGameState_Script::isInSaqueBandaStates || InGameState_Script::isInCornerStates);
}

TEST(Restarts, GoToTheRightSideAtTheRightSpotAndBackToOpenPlay) {
    for (const bool secondHalf : {false, true}) {
        SCOPED_TRACE(secondHalf ? "second half" : "first half");
        MatchFixture match;
        match.KickOff();
        float clock = kEarlyInTheHalf;
        if (secondHalf) {
            // Half a second before the break, so the half ends by itself and the second half is
            // reached the way a real match reaches it.
            match.SetClock(kFirstHalfEnds - 0.5f);
            ASSERT_TRUE(match.RunUntilState("Half Screen", kLongestBreak)) << match.State();
            match.Send("Continue");
            ASSERT_TRUE(match.RunUntilState("Playing", kLongestBreak)) << match.State();
            clock += kFirstHalfEnds;
        }
        for (const Restart& restart : kRestarts) {
            SCOPED_TRACE(restart.story);
            // Whatever the last restart led to has to be over first.
            ASSERT_TRUE(match.RunUntilState("Playing", kLongestRestart)) << match.State();
            // The clock goes back to the same early minute before each row, 60 in the first half
            // and 2820 in the second, so six restarts in one match can't run into the end of a
            // half.
            match.SetClock(clock);
            CheckRestart(
                match, restart,
                fmt::format("{} ({} half)", restart.story, secondHalf ? "second" : "first"));
        }
    }
}

// The ban on the corner taker has to end by its own time, even though the match has moved on to
// another restart that bans another player.
TEST(Restarts, ACornerTakerMayPlayTheBallAgainASecondAfterHisCornerWhateverCameNext) {
    MatchFixture match;
    match.KickOff();
    const Restart& corner = kRestarts[2];
    const Restart& goalKick = kRestarts[3];
    PlayOut(match, corner);
    ASSERT_TRUE(match.RunUntilState("Corner Aim", kBallOut)) << match.State();
    Player_Script& taker = *InGameState_Script::candidateTosaque;
    EXPECT_TRUE(taker.cantBeOwner);
    ASSERT_TRUE(match.RunUntilState("Playing", kLongestRestart)) << match.State();

    // At once the ball goes out for a goal kick, whose keeper must not own it until he kicks.
    PlayOut(match, goalKick);
    ASSERT_TRUE(match.RunUntilState("GK Aim", kBallOut)) << match.State();
    Player_Script& keeper = *InGameState_Script::candidateTosaque;
    // With one and the same man, a single flag would stand for both bans and the checks below
    // would say nothing.
    ASSERT_NE(&keeper, &taker);
    // The corner's ban ends a second after it; the keeper's whistle holds him longer than that.
    EXPECT_TRUE(match.sandbox.RunUntil([&] { return !taker.cantBeOwner; }, 1.5f));
    // Still in the goal kick, so it was time that lifted the corner's ban and not a change of
    // state. The keeper's own ban must have survived it.
    EXPECT_TRUE(match.Match().IsState("GK Aim")) << match.State();
    EXPECT_TRUE(keeper.cantBeOwner);
}

TEST(Restarts, LeaveSentOffPlayersWhereTheyAre) {
    MatchFixture match;
    match.KickOff();
    Player_Script& sentOff = match.Away(6);
    // Beyond the touch line at 40. The throw-in that follows belongs to his own side, so he would
    // be a candidate if sent-off players were considered.
    const Vec3 offThePitch{46, 0, 0};
    sentOff.SetPosition(offThePitch);
    sentOff.Object().SetActive(false);

    PlayOut(match, kRestarts[0]);
    ASSERT_TRUE(match.RunUntilState("Throw Aim", kBallOut)) << match.State();
    EXPECT_NE(InGameState_Script::candidateTosaque.Get(), &sentOff);
    EXPECT_LT(FlatDistance(sentOff.Position(), offThePitch), 0.01f) << "not put back in formation";
    ASSERT_TRUE(match.RunUntilState("Playing", kLongestRestart)) << match.State();
    EXPECT_FALSE(sentOff.Object().IsActive());
}

TEST(Restarts, GoOnWhenASideIsDownToItsKeeper) {
    MatchFixture match;
    match.KickOff();
    Team& away = match.Away();
    for (Player_Script* player : away.arrayPlayers) {
        if (!player->IsKeeper()) player->Object().SetActive(false);
    }
    // Every restart, the lone keeper's side taking some of them, and on in open play.
    for (const Restart& restart : kRestarts) {
        SCOPED_TRACE(restart.story);
        ASSERT_TRUE(match.RunUntilState("Playing", kLongestRestart)) << match.State();
        PlayOut(match, restart);
        // Waits for play to stop first. Without this the next wait for "Playing" would succeed at
        // once, before the ball had gone out.
        ASSERT_TRUE(
            match.sandbox.RunUntil([&] { return !match.Match().IsState("Playing"); }, kBallOut))
            << "the ball was not called out";
        ASSERT_TRUE(match.RunUntilState("Playing", kLongestRestart))
            << "stuck in " << match.State();
        // The taker is still set after the restart, and with one man left on the away side he must
        // not be one of the inactive ones.
        const Player_Script* taker = InGameState_Script::candidateTosaque.Get();
        ASSERT_TRUE(taker);
        EXPECT_TRUE(taker->Object().IsActive()) << taker->Object().name;
    }
    // Fouls by and on the lone keeper's side.
    for (const char* kind : {"Foul", "FreeKick"}) {
        for (const bool onTheKeeper : {false, true}) {
            SCOPED_TRACE(testing::Message() << kind << (onTheKeeper ? " on" : " by") << " him");
            ASSERT_TRUE(match.RunUntilState("Playing", kLongestRestart)) << match.State();
            Player_Script& keeper = *away.myGoalKeeper;
            Player_Script& other = match.Home(4);
            other.normalFaults = keeper.normalFaults = 0;  // no booking to wait for
            Player_Script& victim = onTheKeeper ? keeper : other;
            Player_Script& offender = onTheKeeper ? other : keeper;
            // The spot lies halfway from the middle of the pitch to the goal the victim's side
            // aims at, so it moves to the other half with the victim.
            const Vec3 goal = victim.MyTeam->goalTarget->Position();
            Stage(match, {.victim = &victim,
                          .offender = &offender,
                          .kind = kind,
                          .spot = {0, 0, goal.z * 0.5f},
                          .distanceFromArea = 5});
            ASSERT_TRUE(match.RunUntilState("Playing", kLongestRestart + kLongestRestart))
                << "stuck in " << match.State();
        }
    }
    // A minute of open play, to show that nothing brings the removed players back later.
    match.Run(kEarlyInTheHalf);
    for (Player_Script* player : away.arrayPlayers) {
        EXPECT_EQ(player->Object().IsActive(), player->IsKeeper()) << player->Object().name;
    }
    EXPECT_TRUE(match.sandbox.TakeErrors().empty());
}

}  // namespace
}  // namespace game
