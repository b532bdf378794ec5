#include "scenes/match_markers.h"

#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "match/in_game_state.h"
#include "players/player.h"
#include "support/match_fixture.h"
#include "team/sphere.h"
#include "team/team.h"

namespace game {
namespace {

constexpr Vec3 kLobFrom{-30, 0.3f, -45};  // far from everybody just after the kick-off
constexpr Vec3 kLob{0, 9, 10};            // comes down about 18 m on, in under two seconds
constexpr float kMarkerHeight = 0.1f;
constexpr float kHighBall = 1;

Vec3 LobBall(MatchFixture& match) {
    Sphere& ball = match.Ball();
    ball.SetOwner(nullptr);
    ball.SetPosition(kLobFrom);
    ball.Launch(kLob, kLob);
    return kLobFrom;
}

// The marker waits where the lob comes down, its ring shows while the ball is up, and goes when
// it is down.
TEST(BallMarkers, TheLandingMarkerWaitsUnderALoftedBallAndItsRingShowsWhileTheBallIsUp) {
    MatchFixture match;
    match.KickOff();
    InGameState_Script& inGame = match.Match();
    ASSERT_TRUE(inGame.predictBallSelector);
    ASSERT_TRUE(inGame.ballFloorSelector);
    const SceneObject& landing = *inGame.predictBallSelector;
    const Renderer& ring = *inGame.ballFloorSelector;

    const Vec3 from = LobBall(match);
    match.Run(0.3f);
    Sphere& ball = match.Ball();
    ASSERT_GT(ball.Position().y, kHighBall);
    ASSERT_TRUE(ball.firstBouncePosition);
    EXPECT_TRUE(ring.IsEnabled());
    EXPECT_LT(FlatDistance(landing.Position(), ball.firstBouncePosition->pos), 1.0f);
    EXPECT_NEAR(landing.Position().y, kMarkerHeight, 1e-4f);
    // It has just arrived, and shrinks onto the spot.
    EXPECT_GT(landing.LocalScale().x, 1.5f);
    // Headers aim at it.
    EXPECT_EQ(ring.Object().Position(), landing.Position());

    const Vec3 marked = landing.Position();
    ASSERT_TRUE(match.sandbox.RunUntil(
        [&] { return ball.Position().y < 0.5f && ball.rb->velocity.y < 0; }, 3));
    EXPECT_LT(FlatDistance(ball.Position(), marked), 1.5f)
        << "the lob from " << testing::PrintToString(from) << " came down away from its marker";
    match.Run(0.2f);
    EXPECT_FALSE(ring.IsEnabled());
}

// A person's header goes for where the ball will come down, not for the grass under it.
TEST(BallMarkers, AHeaderAimsAtTheLandingMarker) {
    MatchFixture match;
    match.KickOff();
    match.Home().isHuman = true;  // from here on the home side heads when asked
    LobBall(match);
    match.Run(0.3f);
    Player_Script& header = *match.Home().InputPlayer;
    match.Home().SetRequiredJump(true);
    ASSERT_TRUE(match.sandbox.RunUntil([&] { return !match.Home().RequiredJump(); }, 1));
    const Vec3 landing = match.Match().predictBallSelector->Position();
    EXPECT_EQ(header.targetPosHead, landing);
    EXPECT_GT(FlatDistance(header.targetPosHead, Sphere::sphere_flat), 5.0f);
}

// Over the in-match menus the mouse shows an arrow whose tip, the hot spot, is the corner.
TEST(MenuPointer, TheMatchPointsWithTheTopLeftCornerOfItsArrow) {
    MatchFixture match;
    const TexturePtr& pointer = match.Match().cursorTexture;
    ASSERT_TRUE(pointer);
    const Image& picture = pointer->Pixels();
    const int far = picture.Width() - 2;
    EXPECT_GT(picture.Get(2, 3).a, 0.5f);
    EXPECT_EQ(picture.Get(far, 2).a, 0);
    EXPECT_EQ(picture.Get(far, far).a, 0);
}

}  // namespace
}  // namespace game
