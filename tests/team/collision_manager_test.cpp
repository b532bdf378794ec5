#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "match/in_game_state.h"
#include "players/player.h"
#include "support/match_fixture.h"
#include "team/team.h"

namespace game {
namespace {

constexpr Vec3 kQuietCorner{35, 0, 30};  // away from the others

// Time stands still, so that nobody walks between the placing and the judging.
struct StillMatch {
    StillMatch() {
        match.KickOff();
        Time::SetScale(0);
        match.Step();
    }
    ~StillMatch() { Time::SetScale(1); }

    // Puts the two side by side and lets the arbiter judge them once.
    void Place(Player_Script& a, Player_Script& b, Vec3 apart) {
        a.SetPosition(kQuietCorner);
        b.SetPosition(kQuietCorner + apart);
        match.Step();
    }

    MatchFixture match;
};

TEST(Contacts, AreJudgedByHorizontalDistanceAlone) {
    const struct {
        Vec3 apart;
        bool touch;
    } cases[] = {
        {{0.74f, 0, 0}, true},    {{0.75f, 0, 0}, false},
        {{0, 0, 0.5f}, true},     {{0.5f, 2, 0.5f}, true},  // one of them in the air
        {{0.6f, 0, 0.6f}, false},
    };
    StillMatch still;
    // The last two of the list: a contact is kept only by a player whom no later pair finds
    // apart from his partner.
    const auto& all = still.match.Match().allPlayers;
    Player_Script& a = *all[all.size() - 2];
    Player_Script& b = *all.back();
    for (const auto& [apart, touch] : cases) {
        still.Place(a, b, apart);
        EXPECT_EQ(a.isCollidingWith.Get(), touch ? &b : nullptr) << apart.x << ", " << apart.z;
        EXPECT_EQ(b.isCollidingWith.Get(), touch ? &a : nullptr) << apart.x << ", " << apart.z;
    }
}

TEST(Contacts, NobodyTouchesAPlayerWhoHasBeenSentOff) {
    StillMatch still;
    Player_Script& a = still.match.Home(7);
    Player_Script& sentOff = still.match.Away(8);
    sentOff.Object().SetActive(false);
    still.Place(a, sentOff, {0.3f, 0, 0});
    EXPECT_EQ(a.isCollidingWith.Get(), nullptr);
}

TEST(Contacts, AFoulMarkThatNobodyIsJudgingIsForgotten) {
    StillMatch still;
    Player_Script& a = still.match.Home(7);
    Player_Script& b = still.match.Away(8);
    // As a contact that was never made a foul leaves them, with neither of them on the ground.
    a.isInvolvedInPossibleFault = b.isInvolvedInPossibleFault = true;
    still.Place(a, b, {3, 0, 0});
    EXPECT_FALSE(a.isInvolvedInPossibleFault);
    EXPECT_FALSE(b.isInvolvedInPossibleFault);
}

}  // namespace
}  // namespace game
