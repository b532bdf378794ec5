#include <gtest/gtest.h>

#include <set>
#include <string>

#include "foundations/event_manager_in_game.h"
#include "foundations/globals.h"
#include "match/in_game_state.h"
#include "players/player.h"
#include "support/match_fixture.h"
#include "team/sphere.h"
#include "team/team.h"

namespace game {
namespace {

// In the away side's half, where it may keep the ball a while.
constexpr Vec3 kCarrierSpot{10, 0, -30};
constexpr float kFarFromPlay = 25;

// Gives `carrier` the ball where he stands, and keeps every other outfielder of his side far from
// it but the ones the test places.
void GiveBall(MatchFixture& match, Player_Script& carrier, std::initializer_list<int> placed) {
    Team& side = *carrier.MyTeam;
    for (int index = 1; index < std::ssize(side.arrayPlayers); ++index) {
        Player_Script& player = *side.arrayPlayers[index];
        if (&player == &carrier || std::ranges::find(placed, index) != placed.end()) continue;
        player.SetPosition({-30 + 6.0f * index, 0, kCarrierSpot.z - kFarFromPlay});
    }
    carrier.SetPosition(kCarrierSpot);
    match.Ball().SetPosition(kCarrierSpot + carrier.Forward() * 0.5f);
    EventManagerInGame::InvokeChangeOwner(&carrier, 0);
    match.Step();
}

// The states that the player has been in over the seconds of play.
std::set<std::string> StatesOver(MatchFixture& match, const Player_Script& player, float seconds) {
    std::set<std::string> states;
    match.sandbox.RunUntil(
        [&] {
            states.emplace(player.GetState());
            return false;
        },
        seconds);
    return states;
}

// A person's carrier who touches nothing keeps the ball; his nearest team-mate comes to offer him
// a pass, a short pass away, then the next nearest, and one farther off stays in his place.
TEST(OffBall, TheNearestTeamMatesOfTheCarrierComeToSupportHim) {
    MatchFixture match({.awayIsHuman = true});
    match.KickOff();
    Player_Script& carrier = match.Away(9);
    const struct {
        int index;
        Vec3 offset;  // from the carrier
        bool supports;
    } cases[] = {{7, {5, 0, 3}, true}, {8, {-7, 0, -4}, true}, {6, {0, 0, 17}, false}};
    for (const auto& [index, offset, supports] : cases) {
        match.Away(index).SetPosition(kCarrierSpot + offset);
        match.Away(index).SendEvent("Move Automatic");
    }
    GiveBall(match, carrier, {6, 7, 8});
    ASSERT_TRUE(carrier.OwnsBall());

    std::set<std::string> states[std::size(cases)];
    match.sandbox.RunUntil(
        [&] {
            for (size_t i = 0; i < std::size(cases); ++i) {
                states[i].emplace(match.Away(cases[i].index).GetState());
            }
            return false;
        },
        3);
    ASSERT_TRUE(carrier.OwnsBall());
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& [index, offset, supports] = cases[i];
        EXPECT_EQ(states[i].contains("Support"), supports) << index;
        if (!supports) continue;
        const float apart = FlatDistance(match.Away(index).Position(), carrier.Position());
        EXPECT_GT(apart, 9.0f) << index;
        EXPECT_LT(apart, 16.0f) << index;
    }
}

// When the rivals have the ball, a defender near his place marks the rival beside him from the
// goal side, with his name shown, and gets up to do so if he was resting there; one drawn far
// from his place leaves him and goes back.
// A marker looks for his man from the nearest rival out; rivals as far as one another keep their
// order in the side.
TEST(OffBall, AMarkerOrdersTheRivalsFromTheNearestAndEqualsAsTheySide) {
    MatchFixture match;
    match.KickOff();
    Player_Script& marker = match.Home(3);
    marker.SetPosition({0, 0, 0});
    const float distances[] = {9, 4, 9, 1, 4, 30, 2, 9, 12, 4, 7};
    Player_Script::Players rivals;
    for (int index = 0; index < std::ssize(distances); ++index) {
        Player_Script& rival = *match.Away().arrayPlayers[index];
        rival.SetPosition({distances[index], 0, 0});
        rivals.push_back(&rival);
    }
    marker.OrderOpponentsAgainstMe(rivals);

    std::vector<int> order;
    for (const auto& [rival, squaredDistance] : marker.opponentDistSqrt) {
        order.push_back(int(std::ranges::find(rivals, rival) - rivals.begin()));
    }
    EXPECT_EQ(order, (std::vector<int>{3, 6, 1, 4, 9, 10, 0, 2, 7, 8, 5}));
}

TEST(OffBall, ADefenderNearHisPlaceCoversHisManAndOneFarOffGoesBack) {
    const struct {
        float fromPlace;  // metres that the defender stands off his place, across the pitch
        bool rests;
        bool covers;
    } cases[] = {
        {0, false, true}, {0, true, true}, {Globals::DISTANCE_TO_START_COVER + 8, false, false}};
    for (const auto& [fromPlace, rests, covers] : cases) {
        MatchFixture match({.awayIsHuman = true});
        match.KickOff();
        Player_Script& carrier = match.Away(10);
        GiveBall(match, carrier, {});
        Player_Script& defender = match.Home(3);
        defender.SendEvent("Move Automatic");
        match.Run(0.5f);
        ASSERT_EQ(match.Match().TeamToHasPosession(), &match.Away());
        ASSERT_TRUE(defender.IsState("Move_Automatic")) << defender.GetState();

        const Vec3 place = Flat(defender.targetPosition);
        const Vec3 across{place.x > 0 ? -1.0f : 1.0f, 0, 0};
        Player_Script& man = match.Away(5);
        defender.SetPosition(place + across * fromPlace);
        if (rests) {
            defender.SendEvent("Rest");
            match.Step();
            ASSERT_TRUE(defender.IsState("Resting")) << defender.GetState();
        }
        man.SetPosition(defender.Position() + Vec3(1.5f, 0, 2));
        match.Run(2);

        ASSERT_TRUE(carrier.OwnsBall());
        EXPECT_EQ(defender.opponentCover == &man, covers) << fromPlace << rests;
        EXPECT_EQ(defender.forceHeadLabel, covers) << fromPlace << rests;
        if (covers) {
            // Between his man and the goal that he keeps, and close to him.
            const Vec3 ourGoal = match.Away().goalTarget->Position();
            EXPECT_LT(FlatDistance(defender.Position(), man.Position()), 6.0f);
            EXPECT_LT(FlatDistance(defender.Position(), ourGoal),
                      FlatDistance(man.Position(), ourGoal));
        } else {
            EXPECT_LT(FlatDistance(defender.Position(), place), fromPlace - 3);
        }
        // Nobody else marks the man he has.
        for (const Player_Script* mate : match.Home().arrayPlayers) {
            if (mate != &defender && defender.opponentCover) {
                EXPECT_NE(mate->opponentCover, defender.opponentCover) << mate->indexInTeam;
            }
        }
    }
}

// The nearest of the side without the ball goes for it; the next closes in halfway between his
// place and the ball, and holds there.
TEST(OffBall, TheSecondManBacksUpTheOneWhoGoesForTheBall) {
    MatchFixture match({.awayIsHuman = true});
    match.KickOff();
    Player_Script& carrier = match.Away(10);
    GiveBall(match, carrier, {});
    Player_Script& chaser = match.Home(9);
    Player_Script& second = match.Home(8);
    for (Player_Script* player : match.Home().arrayPlayers) {
        if (player->IsKeeper()) continue;
        player->SetPosition(kCarrierSpot + Vec3(-20 + 2.0f * player->indexInTeam, 0, 35));
    }
    chaser.SetPosition(kCarrierSpot + Vec3(0, 0, 10));
    second.SetPosition(kCarrierSpot + Vec3(6, 0, 16));
    for (Player_Script* player : match.Home().arrayPlayers) player->SendEvent("Move Automatic");

    const std::set<std::string> states = StatesOver(match, second, 9);
    EXPECT_TRUE(states.contains("Scorting"));
    EXPECT_TRUE(states.contains("Resting_Alert"));
    EXPECT_FALSE(states.contains("Controlling"));
}

}  // namespace
}  // namespace game
