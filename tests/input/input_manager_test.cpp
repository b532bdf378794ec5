/*
 * Checks how people's devices are tied to the sides of a match, by leaning virtual pads and
 * reading what reaches each team. The first test fills the side choice screen's shared lists
 * before it builds the match, so each team follows a pad of its own; the others build the match
 * without that choice. Pads are unplugged by destroying their hands and plugged back by making new
 * ones, with a frame in between for the game to notice. The last test reads the shared match
 * record instead of the stick.
 */
#include <gtest/gtest.h>

#include "driver/virtual_hands.h"
#include "foundations/communicator.h"
#include "frontend/view_choose_side.h"
#include "input/player_actions.h"
#include "support/match_fixture.h"
#include "team/team.h"

namespace game {
namespace {

using driver::HandsOn;
using driver::VirtualHands;
using Controller = SideController::TypeController;

// A stick pushed all the way should read as 1 or very near it, so the tests ask for more than
// this.
constexpr float kStickFull = 0.99f;
constexpr float kLongestWait = 10;

// The pads as the side choice screen would hand them on, for the life of a test: the keyboard is
// device 0.
struct ChosenPads {
    ChosenPads() { ChoosePads(); }
    ~ChosenPads() {
        // The lists are static and outlive the test, so they are emptied here; otherwise the next
        // match would start with these pads still chosen.
        VIEW_ChooseSide::indexInputDeviceLocal.clear();
        VIEW_ChooseSide::indexInputDeviceVisit.clear();
    }
    static void ChoosePads();
};

void ChosenPads::ChoosePads() {
    // Device 1 goes to the left side and device 2 to the right. The second slot of each list stays
    // null, as one person plays for each side.
    VIEW_ChooseSide::indexInputDeviceLocal = {
        std::make_shared<SideController>(1, SideController::Side::LEFT, Controller::GAMEPAD),
        nullptr};
    VIEW_ChooseSide::indexInputDeviceVisit = {
        std::make_shared<SideController>(2, SideController::Side::RIGHT, Controller::GAMEPAD),
        nullptr};
}

TEST(MatchInput, TwoPeopleEachPlayWithTheirOwnPadAndAPadPluggedBackPlaysOn) {
    const ChosenPads chosen;
    // The order matters: the home pad is plugged in first to be device 1, and the away pad second
    // to be device 2.
    auto homePad = VirtualHands::On(HandsOn::Pad);
    const auto awayPad = VirtualHands::On(HandsOn::Pad);
    MatchFixture match({.homeIsHuman = true, .awayIsHuman = true});
    ASSERT_TRUE(match.Home().playerActions && match.Away().playerActions);

    homePad->Lean({1, 0});
    match.Step(2);
    EXPECT_GT(match.Home().fHorizontal, kStickFull);
    EXPECT_EQ(match.Away().fHorizontal, 0) << "the home pad is not the away side's";
    awayPad->Lean({-1, 0});
    match.Step(2);
    EXPECT_LT(match.Away().fHorizontal, -kStickFull);
    EXPECT_GT(match.Home().fHorizontal, kStickFull);

    homePad.reset();
    match.Step(2);
    EXPECT_EQ(match.Home().fHorizontal, 0) << "an unplugged pad reads as let go";
    EXPECT_LT(match.Away().fHorizontal, -kStickFull);

    // The new pad gets one frame before it is used, and its first lean is vertical, so the reading
    // can't be left over from the earlier run to the side.
    homePad = VirtualHands::On(HandsOn::Pad);
    match.Step();
    homePad->Lean({0, 1});
    match.Step(2);
    EXPECT_GT(match.Home().fVertical, kStickFull) << "plugged back, it plays for its side again";
    EXPECT_EQ(match.Away().fVertical, 0);
}

TEST(MatchInput, APadPulledOutMidRunLetsGoOfEverythingAndTheNextOnePlays) {
    auto pad = VirtualHands::On(HandsOn::Pad);
    MatchFixture match({.homeIsHuman = true});
    // A person's kick-off waits for his pass.
    ASSERT_TRUE(match.RunUntilState("Intro", kLongestWait)) << match.State();
    pad->Tap(engine::PadControl::Action1);
    ASSERT_TRUE(match.RunUntilState("Wait Kick Off", kLongestWait)) << match.State();
    match.Run(1);
    pad->Tap(engine::PadControl::Action1);
    ASSERT_TRUE(match.RunUntilState("Playing", kLongestWait)) << match.State();

    // A direction and two buttons are all held when the pad goes, since none of them will ever
    // send a release of its own.
    pad->Lean({1, 0});
    pad->Hold(engine::PadControl::RightBumper);
    pad->Hold(engine::PadControl::Action2);
    match.Run(0.3f);
    ASSERT_GT(match.Home().fHorizontal, kStickFull);
    ASSERT_TRUE(match.Home().playerActions->Run.IsPressed());

    pad.reset();
    match.Run(2);
    EXPECT_EQ(match.Home().fHorizontal, 0);
    EXPECT_FALSE(match.Home().playerActions->Run.IsPressed());
    EXPECT_FALSE(match.Home().playerActions->Shoot.IsPressed()) << "no button stays held";

    pad = VirtualHands::On(HandsOn::Pad);
    match.Step();
    pad->Lean({-1, 0});
    match.Step(2);
    EXPECT_LT(match.Home().fHorizontal, -kStickFull) << "a pad plugged in plays at once";
}

TEST(MatchInput, EachHumanSideIsRecordedAsOnTheTouchScreenInItsFirstSlot) {
    const struct {
        bool homeIsHuman, awayIsHuman;
    } cases[] = {{true, false}, {false, true}, {true, true}, {false, false}};
    for (const auto& [homeIsHuman, awayIsHuman] : cases) {
        SCOPED_TRACE(testing::Message() << "home " << homeIsHuman << ", away " << awayIsHuman);
        MatchFixture match({.homeIsHuman = homeIsHuman, .awayIsHuman = awayIsHuman});
        const InformationMatch& record = Communicator::match;
        for (const auto& [isHuman, devices, side, team] :
             {std::tuple{homeIsHuman, &record.indexInputDeviceLocal, SideController::Side::LEFT,
                         &match.Home()},
              std::tuple{awayIsHuman, &record.indexInputDeviceVisit, SideController::Side::RIGHT,
                         &match.Away()}}) {
            // A side has player actions exactly when a person plays it; a side without one must
            // also leave its device list empty.
            EXPECT_EQ(static_cast<bool>(team->playerActions), isHuman);
            if (!isHuman) {
                EXPECT_TRUE(devices->empty()) << "left as it was";
                continue;
            }
            ASSERT_EQ(devices->size(), 2u);
            ASSERT_TRUE((*devices)[0]);
            EXPECT_EQ((*devices)[0]->index, 0);
            EXPECT_EQ((*devices)[0]->side, side);
            EXPECT_EQ((*devices)[0]->type, Controller::TOUCH);
            EXPECT_FALSE((*devices)[1]);
        }
        if (homeIsHuman && awayIsHuman) {
            // With two people the sides must not share one set of actions, or either person would
            // move both teams.
            EXPECT_NE(match.Home().playerActions, match.Away().playerActions);
        }
    }
}

}  // namespace
}  // namespace game
