#include "presentation/replay_manager.h"

#include <gtest/gtest.h>

#include "foundations/communicator.h"
#include "match/in_game_state.h"
#include "startup/options_manager.h"
#include "support/match_fixture.h"
#include "team/sphere.h"

namespace game {
namespace {

constexpr float kLongestWaitForReplay = 8;  // the goal's pause, and the wipe
constexpr float kLongestReplay = 9;         // five seconds of play, and the wipes either side
constexpr float kLongestBackToPlay = 20;
constexpr float kFilled = 6;  // seconds of play: more than the ring holds

bool IsRestarting(const MatchFixture& match) {
    for (const char* state : {"Prepare", "Wait Kick Off", "First Pass", "Kicked Off", "Playing"}) {
        if (match.Match().IsState(state)) return true;
    }
    return false;
}

// The goal's pause and the kick-off that follows it, with no replay in between.
bool ComesBackWithoutAReplay(MatchFixture& match) {
    bool replayed = false;
    const bool back = match.sandbox.RunUntil(
        [&] {
            replayed |= ReplayManager::itIsReplaying;
            return !match.Match().IsState("Goal") && IsRestarting(match);
        },
        kLongestBackToPlay);
    EXPECT_TRUE(back) << match.State();
    return back && !replayed;
}

// The pause screen's switch takes effect from the next goal on, both ways.
TEST(GoalReplay, SwitchedOnDuringTheMatchShowsTheWholeRecordingUpToTheGoal) {
    // Replays are off in the options file that the match loads.
    MatchFixture match({.beforeLoad = [] {
        OptionsManager::Instance().LoadOrDefault();
        Communicator::gameOptions.replay = false;
        ASSERT_TRUE(OptionsManager::Instance().SaveOptions());
    }});
    ASSERT_FALSE(Communicator::gameOptions.replay);
    match.KickOff();
    Communicator::gameOptions.replay = true;
    match.Run(kFilled);

    match.PutBallInGoalOf(match.Away());
    ASSERT_TRUE(match.RunUntilState("Goal", 3));
    ASSERT_TRUE(
        match.sandbox.RunUntil([] { return ReplayManager::itIsReplaying; }, kLongestWaitForReplay));
    // Between two computer sides nobody leaves the replay: it plays to the last sample.
    Vec3 lastShown{0};
    ASSERT_TRUE(match.sandbox.RunUntil(
        [&] {
            if (ReplayManager::itIsReplaying) lastShown = match.Ball().Position();
            return !ReplayManager::itIsReplaying;
        },
        kLongestReplay));
    EXPECT_GT(std::abs(lastShown.z), 55) << "the replay ends with the ball at the goal";
    EXPECT_TRUE(match.sandbox.RunUntil([&] { return IsRestarting(match); }, kLongestBackToPlay))
        << match.State();
    Communicator::gameOptions.replay = false;
}

TEST(GoalReplay, SwitchedOffDuringTheMatchLetsTheGoalPassWithoutOne) {
    MatchFixture match;
    Communicator::gameOptions.replay = true;
    match.KickOff();
    match.Run(kFilled);
    Communicator::gameOptions.replay = false;

    match.PutBallInGoalOf(match.Away());
    ASSERT_TRUE(match.RunUntilState("Goal", 3));
    EXPECT_TRUE(ComesBackWithoutAReplay(match));
}

TEST(GoalReplay, DeclinesAGoalScoredBeforeAnythingWasRecorded) {
    MatchFixture match;
    match.KickOff();
    Communicator::gameOptions.replay = true;  // and at once a goal
    match.PutBallInGoalOf(match.Away());
    ASSERT_TRUE(match.RunUntilState("Goal", 3));
    EXPECT_TRUE(ComesBackWithoutAReplay(match)) << "slots that were never sampled are not played";
    Communicator::gameOptions.replay = false;
}

// A match torn down in mid-replay leaves the flag up; the next one must not start frozen.
TEST(GoalReplay, ANewMatchStartsWithNoReplayLeftOverFromTheLastOne) {
    ReplayManager::itIsReplaying = true;
    MatchFixture match;
    match.KickOff();
    EXPECT_FALSE(ReplayManager::itIsReplaying);
    ReplayManager::itIsReplaying = false;
}

}  // namespace
}  // namespace game
