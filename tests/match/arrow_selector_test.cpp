/*
 * Starts the restart arrow directly with Begin, without playing up to a real restart, then steps
 * the match and reads back the arrow's limits, its enabled flag and its facing. Presses and stick
 * values are written straight onto the home side, as if its person had made them. One arrow serves
 * all the cases of a test and its limits are static, so each case dismisses it and lets it fade
 * before the next one begins.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "match/arrow_selector.h"
#include "match/in_game_state.h"
#include "players/player.h"
#include "presentation/camera_manager.h"
#include "presentation/camera_rigs.h"
#include "support/match_fixture.h"
#include "team/team.h"

namespace game {
namespace {

using Kind = ArrowSelector::TypeAction;

enum class Press { Pass, Shot, AirPass };

void Raise(Team& side, Press press) {
    switch (press) {
        case Press::Pass: side.SetRequiredPass(true); break;
        case Press::Shot: side.SetRequiredShoot(true); break;
        case Press::AirPass: side.SetRequiredAirPass(true); break;
    }
}

TEST(Arrow, RefusesWhatIsNoRestart) {
    MatchFixture match;
    ArrowSelector& arrow = *match.Match().ArrowSelector;
    EXPECT_THROW(arrow.Begin(match.Home(9), kZero, Kind::NONE), std::out_of_range);
    // A cast can carry a number that has no restart behind it; it has to be refused just as the
    // named NONE is.
    EXPECT_THROW(arrow.Begin(match.Home(9), kZero, static_cast<Kind>(7)), std::out_of_range);
}

TEST(Arrow, IsConfirmedOnlyByTheButtonsOfItsRestart) {
    const struct {
        Kind kind;
        Press press;
        bool confirms;
        float less, more;
    } cases[] = {
        {Kind::PENALTY, Press::Pass, false, -60, 60},
        {Kind::PENALTY, Press::Shot, true, -60, 60},
        {Kind::SAQUE_BANDA, Press::Shot, false, -70, 70},
        {Kind::SAQUE_BANDA, Press::AirPass, true, -70, 70},
        {Kind::FAULT, Press::Shot, true, -85, 85},
        {Kind::FREEKICK, Press::Pass, true, -35, 35},
        {Kind::SAQUE_PUERTA, Press::Pass, true, -45, 45},
        {Kind::CORNER, Press::Pass, true, 0, 30},
    };
    MatchFixture match;
    match.KickOff();
    Player_Script& taker = match.Home(9);
    Team& side = match.Home();
    ArrowSelector& arrow = *match.Match().ArrowSelector;
    for (const auto& [kind, press, confirms, less, more] : cases) {
        SCOPED_TRACE(testing::Message()
                     << "kind " << static_cast<int>(kind) << ", press " << static_cast<int>(press));
        arrow.Begin(taker, kZero, kind);
        EXPECT_EQ(ArrowSelector::_limitAngleLess, less);
        EXPECT_EQ(ArrowSelector::_limitAngleMore, more);
        EXPECT_FLOAT_EQ(taker.timeToAllowInputAgain, 0.75f) << "the button that chose it waits";
        match.Step(2);
        ASSERT_TRUE(ArrowSelector::IsEnabled);
        Raise(side, press);
        match.Step();
        // An accepted press switches the arrow off within that one step. For a penalty, a pass
        // leaves it enabled, so the left side is false and matches confirms; a shot disables it
        // and gives true.
        EXPECT_EQ(!ArrowSelector::IsEnabled, confirms);
        if (confirms) {
            EXPECT_FALSE(side.RequiredPass() || side.RequiredAirPass() || side.RequiredShoot())
                << "the press is used up";
        }
        // A refused press may still stand on the side. Without this, the pass refused in the first
        // penalty row could mix with the shot of the second.
        side.SetRequiredPass(false);
        side.SetRequiredShoot(false);
        side.SetRequiredAirPass(false);
        arrow.Dismiss();
        match.Run(0.5f);
        EXPECT_FALSE(arrow.Object().IsActive()) << "gone once it has faded";
    }
}

// The stick that points the arrow along `direction`. The arrow reads the stick along the camera's
// axes laid flat, and the forward one is shortened by the camera's pitch.
Vec2 StickToward(Vec3 direction) {
    const SceneObject& view = CameraManager::Instance().currentCamera->Object();
    const Vec3 right = Flat(view.Right()), ahead = Flat(view.Forward());
    // Solves x * right + y * ahead = direction for two perpendicular flat axes, hence the division
    // by squared lengths. With a camera pitched 60 degrees down, ahead has length 0.5: a direction
    // halfway between the axes gives (0.71, 1.41), normalized to (0.45, 0.89), and 0.89 * 0.5 is
    // 0.45 again, so both parts come out equal. A camera looking straight down would leave ahead
    // without length.
    return Normalized(
        Vec2{Dot(direction, right) / Dot(right, right), Dot(direction, ahead) / Dot(ahead, ahead)});
}

TEST(Arrow, TurnsWithTheStickWithinItsLimits) {
    MatchFixture match;
    match.KickOff();
    Player_Script& taker = match.Home(9);
    Team& side = match.Home();
    ArrowSelector& arrow = *match.Match().ArrowSelector;
    constexpr float kSlack = 1;  // degrees
    // As a corner's arrow is started, before the corner widens it: 0 to 30 degrees.
    const struct {
        float toward;  // degrees from the taker's facing
        // The turn allowed, in degrees, before the slack is added. A stick at 90 holds the arrow
        // at its upper limit of 30, one at -90 holds it at 0, and one at 20 lies within the
        // limits, so the arrow may stop anywhere from 7 to 20.
        float least, most;
    } cases[] = {
        {90, 30, 30},
        {-90, 0, 0},
        // It stops once its next lean would bring it within ten degrees of the stick.
        {20, 7, 20},
    };
    for (const auto& [toward, least, most] : cases) {
        SCOPED_TRACE(toward);
        // The last case leaves the stick leaning, which could turn the new arrow during the two
        // steps before the loop.
        side.fHorizontal = side.fVertical = 0;
        arrow.Begin(taker, kZero, Kind::CORNER);
        const Vec3 start = arrow.Object().Forward();  // the taker's facing
        const Vec3 aim = AngleAxis(toward, kUp) * start;
        match.Step(2);
        for (int frame = 0; frame < 60; ++frame) {
            // The camera follows play, so the stick that points there changes as it moves.
            const Vec2 stick = StickToward(aim);
            side.fHorizontal = stick.x;
            side.fVertical = stick.y;
            match.Step();
        }
        const Vec3 now = arrow.Object().Forward();
        // Angle has no sign; the upward part of the cross product supplies it, positive for the
        // same way round as AngleAxis about kUp. Without it, 20 degrees to the wrong side would
        // pass for 20 to the right one.
        const float turned = Angle(start, now) * (Cross(start, now).y > 0 ? 1 : -1);
        EXPECT_GE(turned, least - kSlack);
        EXPECT_LE(turned, most + kSlack);
        arrow.Dismiss();
        match.Run(0.5f);
    }
}

}  // namespace
}  // namespace game
