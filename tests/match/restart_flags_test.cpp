#include <gtest/gtest.h>

#include "match/in_game_state.h"
#include "match/staged_foul.h"
#include "players/player.h"
#include "support/match_fixture.h"
#include "team/team.h"

namespace game {
namespace {

constexpr float kLongestFreeKick = 40;
constexpr float kLongestFall = 6;

bool IsAnyRestartFlagOn() {
    return InGameState_Script::isInFault || InGameState_Script::isInFreeKick ||
           InGameState_Script::isInPenalty;
}

// A challenge in the second after a restart that comes to nothing takes the restart's flags
// along. Left on, every pass of open play would count as one of a restart and never time out.
TEST(RestartFlags, GoWithAChallengeThatComesToNothingJustAfterTheRestart) {
    MatchFixture match;
    match.KickOff();
    Player_Script& taker = match.Home(9);
    Player_Script& offender = match.Away(4);
    offender.normalFaults = 0;  // no booking to wait for
    const Vec3 spot{8, 0, taker.MyTeam->goalTarget->Position().z * 0.5f};
    Stage(match, {.victim = &taker, .offender = &offender, .spot = spot});
    ASSERT_TRUE(match.RunUntilState("Playing", kLongestFreeKick)) << match.State();
    ASSERT_TRUE(IsAnyRestartFlagOn()) << "they linger a moment after the restart";

    // Another pair is flagged at once; the man brought down is judged to have been fairly beaten.
    InGameState_Script& inGame = match.Match();
    Player_Script& tackler = match.Away(7);
    Player_Script& tackled = match.Home(6);
    inGame.WhoCommitPossibleFault = &tackler;
    inGame.Aggreded = &tackled;
    tackler.isInvolvedInPossibleFault = tackled.isInvolvedInPossibleFault = true;
    InGameState_Script::TimeTouchBallInTackle = 1;
    tackled.fsm->ForceState("Fall");

    ASSERT_TRUE(match.sandbox.RunUntil(
        [&] { return !tackler.isInvolvedInPossibleFault && !tackled.isInvolvedInPossibleFault; },
        kLongestFall))
        << tackled.GetState();
    match.Step(2);
    EXPECT_TRUE(match.Match().IsState("Playing")) << match.State();
    EXPECT_FALSE(IsAnyRestartFlagOn());
}

}  // namespace
}  // namespace game
