/*
 * Stages fouls in a running match and follows them through the booking, the free kick or penalty,
 * and the return to open play. The card tests share Foul, which plays one foul out to its end and
 * reports the card, so that an offender's record can grow from call to call. The free kick tests
 * call Stage themselves, because they look at the players and the ball while the restart still
 * stands. A new foul is staged from open play, so tests that stage several in one match first wait
 * for "Playing".
 */
#include <gtest/gtest.h>

#include "match/in_game_state.h"
#include "match/laws_pictures.h"
#include "match/scorer_manager.h"
#include "match/set_piece.h"
#include "match/staged_foul.h"
#include "players/player.h"
#include "support/match_fixture.h"
#include "team/sphere.h"
#include "team/team.h"

namespace game {
namespace {

using FaultAngle = Player_Script::FaultAngle;

enum class Card { None, Yellow, Red };

constexpr float kLongestBooking = 30;  // the referee's walk and the card
constexpr float kLongestFreeKick = 40;
constexpr float kWatchAfterSendingOff = 10;
constexpr float kCardInHand = 1.5f;  // from the card's state until it is up for all to see

// Stages a foul as the fouled player's graph reports it, and says what card followed once the
// free kick has been taken.
Card Foul(MatchFixture& match, Player_Script& offender, FaultAngle angle) {
    InGameState_Script& inGame = match.Match();
    // EXPECT rather than ASSERT throughout: gtest's ASSERT macros return without a value, and this
    // function has to return a card.
    EXPECT_TRUE(match.RunUntilState("Playing", kLongestFreeKick)) << match.State();
    Stage(match, {.victim = &match.Home(9), .offender = &offender, .angle = angle});

    Card card = Card::None;
    // By the time Stage returns, the match has already chosen its way: the referee's walk if a
    // card is due, otherwise the free kick itself.
    if (match.Match().IsState("Referee Walk")) {
        const bool shown = match.sandbox.RunUntil(
            [&] { return inGame.IsState("Yellow") || inGame.IsState("Red"); }, kLongestBooking);
        EXPECT_TRUE(shown) << match.State();
        card = inGame.IsState("Red") ? Card::Red : Card::Yellow;
        // The state begins before the card is up, so the picture waits for the arm.
        match.Run(kCardInHand);
        LawsPicture(card == Card::Red ? "card-red" : "card-yellow");
    } else {
        EXPECT_TRUE(inGame.IsState("Foul")) << "no card: straight to the free kick";
        EXPECT_FALSE(InGameState_Script::isInAmonestacion) << "cleared by the free kick";
    }
    // Covers both ways, so the limit allows for a booking and a free kick together. Ending in open
    // play lets the caller stage the next foul at once.
    EXPECT_TRUE(match.RunUntilState("Playing", kLongestBooking + kLongestFreeKick))
        << "stuck in " << match.State();
    return card;
}

TEST(Cards, FollowTheAngleAndTheOffendersRecord) {
    const struct {
        // Committed in this order by one man. A foul from behind is a red card at once. One from
        // the side is a yellow, and a second makes it red. Frontal ones are let off twice, then
        // bring a yellow at the third and a red at the fourth.
        std::vector<FaultAngle> fouls;
        Card last;
    } cases[] = {
        {{FaultAngle::BACK}, Card::Red},
        {{FaultAngle::SIDE}, Card::Yellow},
        {{FaultAngle::SIDE, FaultAngle::SIDE}, Card::Red},
        {{FaultAngle::FRONT, FaultAngle::FRONT}, Card::None},
        {{FaultAngle::FRONT, FaultAngle::FRONT, FaultAngle::FRONT}, Card::Yellow},
        {{FaultAngle::FRONT, FaultAngle::FRONT, FaultAngle::FRONT, FaultAngle::FRONT}, Card::Red},
    };
    for (const auto& [fouls, last] : cases) {
        SCOPED_TRACE(testing::Message()
                     << fouls.size() << " fouls, the first " << static_cast<int>(fouls.front()));
        // A new match for each row, so that no fouls or cards carry over from the row before.
        MatchFixture match;
        match.KickOff();
        Card card = Card::None;
        // Each foul overwrites the card of the one before, so what is compared is the answer to
        // the last.
        for (FaultAngle angle : fouls) card = Foul(match, match.Away(5), angle);
        EXPECT_EQ(card, last);
    }
}

TEST(Cards, ARedCardSendsThePlayerOffForGoodAndHisSidePlaysOn) {
    MatchFixture match;
    match.KickOff();
    Player_Script& offender = match.Away(5);
    ASSERT_EQ(Foul(match, offender, FaultAngle::BACK), Card::Red);
    EXPECT_FALSE(offender.Object().IsActive());

    // The condition is one that must not come true: RunUntil is expected to use up its whole time
    // and return false. Owning the ball, being the man in control and being active again are
    // watched together, since any of them would put him back in the game.
    const bool everInPlay = match.sandbox.RunUntil(
        [&] {
            return match.Ball().Owner() == &offender || match.Away().InputPlayer == &offender ||
                   offender.Object().IsActive();
        },
        kWatchAfterSendingOff);
    EXPECT_FALSE(everInPlay) << "a sent-off player came back into the game";
    // His side, one short, goes on giving away fouls like any other.
    EXPECT_EQ(Foul(match, match.Away(6), FaultAngle::SIDE), Card::Yellow);
    // Asked again because another booking and free kick have been played since, and a restart that
    // places the players must not bring him back.
    EXPECT_FALSE(offender.Object().IsActive());
}

TEST(FreeKicks, TheWallStandsBetweenTakerAndGoalAndHasItsSize) {
    const struct {
        // In metres. The wall does not simply shrink with distance: five men up to 3.0, four at
        // 4.5 and three at 7, but five again at 12.
        float distanceOfFault;
        int wall;
    } cases[] = {{2.9f, 5}, {3.0f, 5}, {4.5f, 4}, {7, 3}, {12, 5}};

    MatchFixture match;
    match.KickOff();
    InGameState_Script& inGame = match.Match();
    Player_Script& taker = match.Home(9);
    const Vec3 goal = taker.MyTeam->goalTarget->Position();
    // Half of the goal's z is midway between the centre of the pitch and the goal line, whichever
    // sign that end has.
    const Vec3 spot{0, 0, goal.z * 0.5f};  // on the axis of the goal attacked
    for (const auto& [distanceOfFault, wall] : cases) {
        SCOPED_TRACE(testing::Message() << "a foul " << distanceOfFault << " m from the area");
        EXPECT_EQ(set_piece::WallSize(distanceOfFault), wall);

        ASSERT_TRUE(match.RunUntilState("Playing", kLongestFreeKick)) << match.State();
        // The same man offends in every row. If his count were left to grow, the referee would
        // walk over to book him and the state checked after Stage would not be "FreeKick".
        match.Away(4).normalFaults = 0;  // no booking to wait for
        // The distance is given apart from the spot, which stays the same in all rows, so the wall
        // can change size without the geometry changing.
        Stage(match, {.victim = &taker,
                      .offender = &match.Away(4),
                      .kind = "FreeKick",
                      .spot = spot,
                      .distanceFromArea = distanceOfFault});
        ASSERT_TRUE(inGame.IsState("FreeKick")) << inGame.GetState();
        match.Step();

        EXPECT_NEAR(FlatDistance(taker.Position(), spot), 3.3f, 0.05f) << "behind the ball";
        // Both are unit vectors, so 0.99 allows him about 8 degrees off the line to goal.
        EXPECT_GT(Dot(taker.Forward(), Normalized(Flat(goal - taker.Position()))), 0.99f);
        int inWall = 0;
        for (Player_Script* player : match.Away().arrayPlayers) {
            if (!player->IsState("Barrier")) continue;
            ++inWall;
            // Nine metres from the taker, across the line to goal.
            EXPECT_NEAR(FlatDistance(player->Position(), taker.Position()), 9, 1.5f);
            // The taker is on the axis of the goal, so his line to it runs along z; a wall across
            // that line keeps nearly its full nine metres in z.
            EXPECT_GT(std::abs(player->Position().z - taker.Position().z), 8.5f);
        }
        EXPECT_EQ(inWall, wall);
        for (const Team* side : {&match.Home(), &match.Away()}) {
            for (Player_Script* player : side->arrayPlayers) {
                if (player == &taker || player->IsState("Barrier")) continue;
                // Holds for both sides, the taker's team-mates and the goalkeepers included; the
                // taker and the wall are the exceptions.
                EXPECT_GT(FlatDistance(player->Position(), taker.Position()), 9.5f)
                    << player->Object().name << " stands too close to the free kick";
            }
        }
        ASSERT_TRUE(match.RunUntilState("Playing", kLongestFreeKick)) << match.State();
    }
}

// Plays on to the second half, with its change of ends.
void ToSecondHalf(MatchFixture& match) {
    constexpr float kFirstHalfEnds = 46 * 60;
    constexpr float kLongestBreak = 30;
    // Half a second short of the end, so that the half runs out in play and the usual change to
    // the break takes place.
    match.SetClock(kFirstHalfEnds - 0.5f);
    ASSERT_TRUE(match.RunUntilState("Half Screen", kLongestBreak)) << match.State();
    // The break screen waits for this event before the second half can start.
    match.Send("Continue");
    ASSERT_TRUE(match.RunUntilState("Playing", kLongestBreak)) << match.State();
}

TEST(FreeKicks, AreTakenByTheFouledSideFromTheSpotTowardTheGoalItAttacksInEitherHalf) {
    const struct {
        // Also the name of the state that the restart has to enter, so it serves both to stage the
        // foul and to check it.
        const char* kind;
        float behindBall;  // where the taker waits
    } kinds[] = {{"Foul", 3.0f}, {"FreeKick", 3.3f}};
    constexpr float kSpotTolerance = 0.3f;

    for (const bool secondHalf : {false, true}) {
        // One match for each half, with four free kicks taken one after another in it: both sides
        // fouled, with both kinds.
        MatchFixture match;
        match.KickOff();
        if (secondHalf) ToSecondHalf(match);
        InGameState_Script& inGame = match.Match();
        for (const bool homeFouled : {true, false}) {
            for (const auto& [kind, behindBall] : kinds) {
                SCOPED_TRACE(testing::Message()
                             << (secondHalf ? "second half, " : "first half, ")
                             << (homeFouled ? "home" : "away") << " fouled, " << kind);
                ASSERT_TRUE(match.RunUntilState("Playing", kLongestFreeKick)) << match.State();
                Player_Script& taker = homeFouled ? match.Home(9) : match.Away(9);
                Player_Script& offender = homeFouled ? match.Away(4) : match.Home(4);
                offender.normalFaults = 0;  // no booking to wait for
                // Read after any change of ends, so its z has the sign of the goal attacked now,
                // and the spot below follows it into the right half.
                const Vec3 goal = taker.MyTeam->goalTarget->Position();
                // Off the axis, in the half that the taker attacks.
                const Vec3 spot{8, 0, goal.z * 0.5f};
                Stage(match, {.victim = &taker,
                              .offender = &offender,
                              .kind = kind,
                              .spot = spot,
                              .distanceFromArea = 12});
                ASSERT_TRUE(inGame.IsState(kind)) << inGame.GetState();
                match.Step(2);

                EXPECT_LT(FlatDistance(match.Ball().Position(), spot), kSpotTolerance);
                EXPECT_EQ(InGameState_Script::candidateTosaque.Get(), &taker);
                EXPECT_EQ(inGame.TeamToHasPosession(), taker.MyTeam.Get());
                EXPECT_EQ(taker.MyTeam->InputPlayer.Get(), &taker);
                EXPECT_NEAR(FlatDistance(taker.Position(), spot), behindBall, 0.1f);
                EXPECT_GT(Dot(taker.Forward(), Normalized(Flat(goal - taker.Position()))), 0.99f)
                    << "facing the goal his side attacks";
                // For example "FreeKick-away-second-half", so the eight cases leave pictures with
                // names of their own.
                LawsPicture(fmt::format("{}-{}-{}-half", kind, homeFouled ? "home" : "away",
                                        secondHalf ? "second" : "first"));

                ASSERT_TRUE(match.RunUntilState("Playing", kLongestFreeKick))
                    << "stuck in " << match.State();
                constexpr float kKickLeavesWithin = 3;
                // The ball lay within 0.3 m of the spot before, so more than a metre away means
                // that it was really kicked and not just nudged into place.
                EXPECT_TRUE(match.sandbox.RunUntil(
                    [&] { return FlatDistance(match.Ball().Position(), spot) > 1; },
                    kKickLeavesWithin))
                    << "the free kick is played on";
                EXPECT_NE(match.Ball().Owner(), &offender);
            }
        }
    }
}

TEST(FreeKicks, AGoalStruckStraightInCountsBeforeTheTakersKickHasEnded) {
    for (const char* kind : {"FreeKick", "Penalty"}) {
        SCOPED_TRACE(kind);
        MatchFixture match;
        match.KickOff();
        InGameState_Script& inGame = match.Match();
        Player_Script& taker = match.Home(9);
        const Vec3 goal = taker.MyTeam->goalTarget->Position();
        Stage(match, {.victim = &taker,
                      .offender = &match.Away(4),
                      .kind = kind,
                      .spot = {0, 0, goal.z * 0.7f},
                      .distanceFromArea = 2});
        ASSERT_TRUE(inGame.IsState(kind)) << inGame.GetState();
        // The whistle has gone and the kick is on its way while the restart still stands.
        ASSERT_TRUE(match.sandbox.RunUntil([&] { return inGame.UntilAudioIsFinished; }, 10));
        // Checked again after the wait: the goal has to be scored while the restart is still the
        // current state, or the test would show only an ordinary goal from open play.
        ASSERT_TRUE(inGame.IsState(kind)) << inGame.GetState();
        // Makes the taker the last to touch the ball before it goes in, so the goal comes from his
        // kick.
        match.Touch(taker);
        match.PutBallInGoalOf(match.Away());
        ASSERT_TRUE(match.RunUntilState("Goal", 3)) << match.State();
        // The goal went in at the away end, so it counts for the home side.
        EXPECT_EQ(match.Score().score_local, 1);
    }
}

TEST(FreeKicks, AComputersIndirectFreeKickIsOnePassAndNoShot) {
    MatchFixture match;
    match.KickOff();
    InGameState_Script& inGame = match.Match();
    Player_Script& taker = match.Away(9);
    const Vec3 goal = taker.MyTeam->goalTarget->Position();
    int passes = 0, shots = 0;
    // Subscribed before the foul is staged, so that no change of state is missed. Each comparison
    // adds 1 when it holds and 0 otherwise.
    taker.fsm->stateChanged.Subscribe(&inGame, [&](std::string_view, std::string_view to) {
        passes += to == "Preparing_Pass";
        shots += to == "Preparing_Shoot";
    });
    // No kind is given here; the next line confirms that this comes out as the plain "Foul"
    // restart.
    Stage(match, {.victim = &taker, .offender = &match.Home(4), .spot = {0, 0, goal.z * 0.6f}});
    ASSERT_TRUE(inGame.IsState("Foul")) << inGame.GetState();
    ASSERT_TRUE(match.RunUntilState("Playing", kLongestFreeKick)) << match.State();
    // A call of the restart's frame that comes after it has ended orders nothing.
    ASSERT_FALSE(taker.CPUisGoingToPass);
    // Runs the restart's task once more, now that open play has begun. The taker had no pass
    // pending just before, so a second one counted below would come from this late call.
    inGame.StartTask(inGame.FOUL());
    constexpr float kAfterTheRestart = 2;  // long enough for a second simulated pass
    match.Run(kAfterTheRestart);
    // Counted from the staging to the end of the extra two seconds, so it covers both the real
    // restart and the late call.
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(shots, 0);
}

}  // namespace
}  // namespace game
