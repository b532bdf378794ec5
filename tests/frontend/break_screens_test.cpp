/*
 * Drives a simulated match to half time or full time and checks when the break screens let it
 * continue. A fixture supplies the match, its clock and its state names; the tests attach a real
 * screen component, hand it the match and then let time run, end a keeper's clip or press the
 * button. ShowAtHalfTime prepares the half-time cases, while the full-time case also records the
 * states entered.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/statemachine/state_machine.h"
#include "frontend/break_screens.h"
#include "match/in_game_state.h"
#include "players/animator_behaviours.h"
#include "support/match_fixture.h"
#include "team/goal_keeper.h"
#include "team/team.h"

namespace game {
namespace {

using Kind = TypeSubCompetition;

// In seconds: 46 minutes is 2760, and twice that, 5520, serves below as the end of the second
// half.
constexpr float kFirstHalfEnds = 46 * 60;
constexpr float kLongestBreak = 30;
constexpr float kUnattended = 3;

// Brings the match to half time and puts up a screen of the given kind, as the interface would.
template <class Screen>
Screen& ShowAtHalfTime(MatchFixture& match, bool withPerson) {
    match.KickOff();
    // Half a second short of the mark, so the whistle comes through the normal flow of the match.
    match.SetClock(kFirstHalfEnds - 0.5f);
    EXPECT_TRUE(match.RunUntilState("Half Screen", kLongestBreak)) << match.State();
    match.Home().isHuman = withPerson;
    SceneObject& object = SceneObject::Create("Screen");
    // Switched off while the component is added, so the screen does not wake before inGame points
    // to the match.
    object.SetActive(false);
    Screen& screen = object.Add<Screen>();
    screen.inGame = &match.Match();
    object.SetActive(true);
    return screen;
}

TEST(BreakScreens, MoveAMatchBetweenComputersOnByThemselvesOnly) {
    for (const bool withPerson : {false, true}) {
        SCOPED_TRACE(withPerson ? "a person plays" : "two computers");
        MatchFixture match;
        ShowAtHalfTime<VIEW_HalfTime>(match, withPerson);
        // 2.5 s is short of the 3 s limit; one second more makes 3.5 s and passes it.
        match.Run(kUnattended - 0.5f);
        EXPECT_TRUE(match.Match().IsState("Half Screen")) << "not before its time";
        match.Run(1);
        EXPECT_EQ(match.Match().IsState("Half Screen"), withPerson) << match.State();
    }
}

TEST(BreakScreens, StayUpWhenAKeepersThrowEndsLate) {
    MatchFixture match;
    ShowAtHalfTime<VIEW_HalfTime>(match, true);
    // A drop kick whose clip was still playing at the whistle comes to its end now.
    GoalKeeper_Script& keeper = *match.Home().myGoalKeeper;
    dropKick_StateMachine clip;
    clip.OnStateEnter(*keeper.animator, {});
    clip.OnStateExit(*keeper.animator, {});
    match.Step();
    EXPECT_TRUE(match.Match().IsState("Half Screen")) << match.State();
}

TEST(BreakScreens, TheEndOfNormalTimeGoesOnToExtraTimeOnlyWhereItIsAllowed) {
    const struct {
        const char* story;
        Kind kind;
        bool menusAllow;  // as the menus leave the match record
        bool allowed;
    } cases[] = {
        {"a league", Kind::LEAGUE, false, false},
        {"a cup", Kind::CUP, true, true},
        {"a friendly, whatever the menus left", Kind::FRIENDLY, false, true},
    };
    for (const auto& [story, kind, menusAllow, allowed] : cases) {
        SCOPED_TRACE(story);
        // The friendly is given false here and still has to reach extra time, so its kind
        // outweighs the record.
        MatchFixture match({.kind = kind, .extraTimeAllow = menusAllow});
        match.KickOff();
        std::vector<std::string> entered;
        // The whole path is recorded because the match may already have left "Ask Extra" by the
        // time it is checked.
        match.Match().fsm->stateChanged.Subscribe(
            &match.Match(),
            [&entered](std::string_view, std::string_view to) { entered.emplace_back(to); });
        match.Match().matchTime = MatchTime::SECOND_HALF;
        match.SetClock(2 * kFirstHalfEnds);
        ASSERT_TRUE(match.RunUntilState("Full Screen", kLongestBreak)) << match.State();

        // The button, pressed before the screen could move on by itself.
        SceneObject& object = SceneObject::Create("EndGame");
        VIEW_EndGame& screen = object.Add<VIEW_EndGame>();
        screen.inGame = &match.Match();
        screen.OnClickContinue();
        const bool wentToExtraTime = std::ranges::find(entered, "Ask Extra") != entered.end();
        EXPECT_EQ(wentToExtraTime, allowed) << testing::PrintToString(entered);
    }
}

}  // namespace
}  // namespace game
