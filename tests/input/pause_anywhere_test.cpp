// A person may pause whenever the match lets him: in every state of the match's graph, and of the
// shoot-out's, the match resumes where it stood, with the ball as it moved, and goes on to its end.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "driver/virtual_hands.h"
#include "engine/core/clock.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scenes.h"
#include "engine/statemachine/state_machine.h"
#include "match/in_game_state.h"
#include "match/penalties_array.h"
#include "support/match_fixture.h"
#include "team/sphere.h"

namespace game {
namespace {

using driver::HandsOn;
using engine::PadControl;

constexpr float kLongestMatch = 30 * 60;  // seconds of play, breaks and shoot-out included
constexpr int kFramesToPause = 10;        // the press goes in, the screen starts to show
constexpr float kPausedFor = 0.5f;
constexpr float kLongestResume = 1;
constexpr float kSpeedLostAtMost = 0.3f;  // m/s, over the frames that a pause takes
// m/s that a ball in the air gains over the physics steps between the last look and the check.
constexpr float kFallOverTheResume = -Physics::kGravity.y * 3 * Time::kPhysicsStep;

// The state of the match graph, and of the shoot-out's while one is on.
std::string StateOf(const InGameState_Script& match) {
    std::string state(match.fsm->ActiveState());
    if (PenaltiesArray::IsInPenaltyArray && match.fsmPenaltiesArray) {
        state += " / " + std::string(match.fsmPenaltiesArray->ActiveState());
    }
    return state;
}

class PauseAnywhere : public testing::TestWithParam<TypeSubCompetition> {};

TEST_P(PauseAnywhere, TheMatchResumesAsItStoodInEveryStateAndGoesOnToItsEnd) {
    const auto pad = driver::VirtualHands::On(HandsOn::Pad);
    MatchFixture match({.kind = GetParam()});
    std::set<std::string> tried, paused;
    const auto Live = [] { return FindComponent<InGameState_Script>(); };

    for (float played = 0; Live() && played < kLongestMatch; played += Time::kFrame) {
        const std::string state = StateOf(*Live());
        match.Step();
        // A state that lasts a frame can't be paused in; one that shows an in-match screen
        // doesn't offer the pause.
        if (!Live() || StateOf(*Live()) != state || !tried.insert(state).second) continue;

        SCOPED_TRACE(state);
        Vec3 moving = match.Ball().rb->velocity;
        const float scale = Time::Scale();  // slow motion after a shot may be under way
        pad->Tap(PadControl::Command);
        for (int frame = 0; frame < kFramesToPause && !InGameState_Script::isInPause; ++frame) {
            moving = match.Ball().rb->velocity;
            match.Step();
        }
        if (!InGameState_Script::isInPause) continue;
        paused.insert(state);
        match.Run(kPausedFor);
        EXPECT_TRUE(match.Ball().isPaused);
        EXPECT_EQ(StateOf(match.Match()), state) << "the match stands still while paused";

        pad->Tap(PadControl::Command);
        ASSERT_TRUE(
            match.sandbox.RunUntil([] { return !InGameState_Script::isInPause; }, kLongestResume));
        match.Step(2);
        EXPECT_GE(Time::Scale(), scale) << "the pause's own slowness is gone";
        EXPECT_FALSE(match.Ball().isPaused);
        // A ball dropped on its spot for a restart goes on falling, as it would have anyway.
        const Vec3 now = match.Ball().rb->velocity;
        EXPECT_NEAR(Length(Flat(now)), Length(Flat(moving)), kSpeedLostAtMost)
            << "the ball moves on as it did";
        EXPECT_NEAR(now.y, moving.y, kSpeedLostAtMost + kFallOverTheResume)
            << "the ball moves on as it did";
    }
    EXPECT_FALSE(Live()) << "the match never ended; it stood in " << StateOf(*Live());
    EXPECT_TRUE(Scenes::IsOpen("MainMenu"));

    std::string list;
    for (const std::string& state : paused) list += "\"" + state + "\" ";
    RecordProperty("paused in", list);
    const auto WasPausedIn = [&](std::string_view part) {
        return std::ranges::any_of(
            paused, [&](const std::string& s) { return s.find(part) != std::string::npos; });
    };
    if (GetParam() == TypeSubCompetition::PENALTIES) {
        EXPECT_TRUE(WasPausedIn("Home Kick") && WasPausedIn("Away Kick")) << list;
    } else {
        EXPECT_TRUE(WasPausedIn("Playing") && WasPausedIn("Wait Kick Off")) << list;
    }
}

INSTANTIATE_TEST_SUITE_P(, PauseAnywhere,
                         testing::Values(TypeSubCompetition::FRIENDLY,
                                         TypeSubCompetition::PENALTIES),
                         [](const auto& info) {
                             return info.param == TypeSubCompetition::FRIENDLY ? "Friendly"
                                                                               : "ShootOut";
                         });

}  // namespace
}  // namespace game
