// The stick is read as the person sees the pitch: whichever end his side attacks, up runs his man
// up the picture, right runs him to the right of it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "driver/virtual_hands.h"
#include "engine/render/camera.h"
#include "engine/statemachine/state_machine.h"
#include "foundations/event_manager_in_game.h"
#include "match/in_game_state.h"
#include "players/player.h"
#include "presentation/camera_manager.h"
#include "presentation/camera_rigs.h"
#include "support/match_fixture.h"
#include "team/sphere.h"
#include "team/team.h"

namespace game {
namespace {

using driver::HandsOn;
using engine::PadControl;

constexpr float kLongestWait = 60;
constexpr float kPressEvery = 0.5f;
constexpr float kPress = 0.1f;
constexpr float kFirstHalfEnds = 46 * 60;
constexpr float kJustPast = 1;
constexpr float kGetGoing = 1;  // he turns and sets off
constexpr float kRunFor = 0.5f;
constexpr int kMostAttempts = 4;
constexpr int kForward = 9;  // in the side's list
constexpr float kAtHisFeet = 0.5f;
constexpr float kBallRadius = 0.11f;
constexpr int kFramesToTakeControl = 3;
// Of the way he went on the picture, the share along the stick's way.
constexpr float kLeastShareAlongStick = 0.9f;
constexpr float kLeastRun = 0.01f;  // of the picture

struct Way {
    const char* name;
    engine::Vec2 stick;  // and on the picture, x to the right and y up
};

constexpr Way kWays[] = {{"up", {0, 1}}, {"down", {0, -1}}, {"right", {1, 0}}, {"left", {-1, 0}}};

// The pass button, now and then, until the match is in open play in the period given.
void PlayOnUntilOpenPlay(MatchFixture& match, driver::VirtualHands& hands, MatchTime period) {
    const bool inPlay = match.sandbox.RunUntil(
        [&] {
            if (match.State() == "Playing" && match.Match().matchTime == period) return true;
            hands.Hold(PadControl::Action1);
            match.Run(kPress);
            hands.Release(PadControl::Action1);
            match.Run(kPressEvery);
            return false;
        },
        kLongestWait);
    ASSERT_TRUE(inPlay) << "stuck in \"" << match.State() << "\"";
}

// At his feet, so that control goes to him and stays with him while he runs.
void GiveBallTo(MatchFixture& match, Player_Script& player) {
    match.Ball().SetPosition(Flat(player.Position() + player.Forward() * kAtHisFeet) +
                             kUp * kBallRadius);
    EventManagerInGame::InvokeChangeOwner(&player, 0);
    match.Ball().SetOwner(&player);
    match.Step(kFramesToTakeControl);
}

// The way the stick sends the man in control, as seen on the picture.
engine::Vec2 OnThePicture(const Camera& camera, Vec3 from, Vec3 way) {
    const Vec3 a = camera.WorldToViewport(from);
    const Vec3 b = camera.WorldToViewport(from + way);
    return {b.x - a.x, b.y - a.y};
}

bool GoesAlong(engine::Vec2 seen, engine::Vec2 stick) {
    return Dot(seen, stick) > kLeastShareAlongStick * Length(seen);
}

// For each way of the stick, the man in control is sent that way on the picture, and runs so,
// against the ground: both ends of his run are seen through the camera as it is at the end. Control
// may go to another man meanwhile, or he may not be free to run; then the run is taken again.
void RunsAsTheStickPoints(MatchFixture& match, driver::VirtualHands& hands) {
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.name);
        bool ran = false;
        for (int attempt = 0; attempt < kMostAttempts && !ran; ++attempt) {
            GiveBallTo(match, match.Home(kForward));
            hands.Lean(way.stick);
            match.Run(kGetGoing);
            Player_Script* runner = match.Home().InputPlayer;
            const TRWCamera* rig = CameraManager::Instance().currentCamera;
            ASSERT_TRUE(runner && rig && rig->_camera);
            const Camera& camera = *rig->_camera;
            // A man whose input is locked for a moment, as after a kick, is not sent at all; one
            // who has just been given control may still be on his way somewhere.
            if (IsZero(runner->directionInputPlayer) || runner->fsm->ActiveState() != "Controlling")
                continue;
            const engine::Vec2 sent =
                OnThePicture(camera, runner->Position(), runner->directionInputPlayer);
            EXPECT_TRUE(GoesAlong(sent, way.stick))
                << "he is sent (" << sent.x << ", " << sent.y << ") on the picture";

            const Vec3 start = runner->Position();
            match.Run(kRunFor);
            hands.Lean({0, 0});
            match.Step();
            if (match.Home().InputPlayer.Get() != runner || match.State() != "Playing") continue;
            const engine::Vec2 seen = OnThePicture(camera, start, runner->Position() - start);
            // A keeper with the ball in his hands stands until he lets it go.
            if (Length(seen) < kLeastRun) continue;
            EXPECT_TRUE(GoesAlong(seen, way.stick))
                << "on the picture he went (" << seen.x << ", " << seen.y << ")";
            ran = true;
        }
        EXPECT_TRUE(ran) << "control never stayed with one man for a run";
    }
}

TEST(StickOnScreen, UpIsUpThePictureAndRightIsRightOfItInBothHalves) {
    auto hands = driver::VirtualHands::On(HandsOn::Pad);
    MatchFixture match({.homeIsHuman = true});
    ASSERT_NO_FATAL_FAILURE(PlayOnUntilOpenPlay(match, *hands, MatchTime::FIRST_HALF));
    {
        SCOPED_TRACE("first half");
        RunsAsTheStickPoints(match, *hands);
    }
    match.SetClock(kFirstHalfEnds - kJustPast);
    ASSERT_NO_FATAL_FAILURE(PlayOnUntilOpenPlay(match, *hands, MatchTime::SECOND_HALF));
    {
        SCOPED_TRACE("second half, at the other end");
        RunsAsTheStickPoints(match, *hands);
    }
    hands->LetGo();
}

}  // namespace
}  // namespace game
