/*
 * Opens the development scenes by name, moves them on in a sandbox and checks what they show and
 * how their rigs change a match. The fixture registers the catalog and resets the shared options
 * before a test can load a scene. Tests then wait for a match to report itself loaded, or for a
 * fixed time, before they read objects out of the scene. What they read is the state left by the
 * last Step, Run or RunUntil, so the order of those calls is part of each check. The frame time
 * label is tested alone, with no scene.
 */
#include "scenes/development_scenes.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "devtools/debug_overlays.h"
#include "devtools/test_rigs.h"
#include "driver/virtual_hands.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/statemachine/state_machine.h"
#include "engine/ui/immediate_gui.h"
#include "foundations/communicator.h"
#include "foundations/globals.h"
#include "match/in_game_state.h"
#include "match/scorer_time_hud.h"
#include "players/player.h"
#include "presentation/celebration.h"
#include "scenes/catalog.h"
#include "startup/remote_config_game.h"
#include "support/sandbox.h"
#include "team/goal_keeper.h"
#include "team/sphere.h"
#include "team/team.h"

namespace game {
namespace {

constexpr float kHalfAMinute = 30;
constexpr float kLongestLoad = 10;

struct SceneTest : testing::Test {
    void SetUp() override {
        RegisterCatalog();
        Communicator::Reset();
        RemoteConfigGame::ApplyRemoteSettings(std::nullopt);
        Communicator::gameOptions.replay = false;
    }
    void Open(std::string_view scene) { Scenes::Load(scene); }
    InGameState_Script* Match() const { return FindComponent<InGameState_Script>(); }
    // Match() is asked again on each check and tested for null first, since a scene may have no
    // match yet. The result is false if the limit runs out, so callers assert on it before they
    // use Match().
    bool RunUntilLoaded() {
        return sandbox.RunUntil([this] { return Match() && Match()->allWasLoaded; }, kLongestLoad);
    }
    // With DEVTOOLS_PICTURES set, a picture of the scene goes there.
    void Picture(std::string_view name) {
        if (const char* folder = std::getenv("DEVTOOLS_PICTURES")) {
            SavePicture(fmt::format("{}/{}.png", folder, name));
        }
    }
    engine::Sandbox sandbox;
};

// Every scene the game can be started in, as `--scene` would open it.
TEST_F(SceneTest, EverySceneRunsHalfAMinuteWithoutAnError) {
    for (const SceneDefinition& scene : Scenes::All()) {
        SCOPED_TRACE(scene.name);
        // SetUp runs once for the whole test, so the loop repeats its resets; otherwise a scene
        // would start with what the one before it left in Communicator.
        Communicator::Reset();
        RemoteConfigGame::ApplyRemoteSettings(std::nullopt);
        Open(scene.name);
        sandbox.Run(kHalfAMinute);
        Picture(scene.name);
        EXPECT_THAT(sandbox.TakeErrors(), testing::IsEmpty());
        EXPECT_FALSE(FindComponents<Camera>().empty()) << "nothing to see it through";
        // A ground brought into a match or the tutorial is seen through their cameras alone.
        const bool isAGround = scene.name.starts_with("Stadium");
        EXPECT_EQ(FindObject("GroundViewerEye") != nullptr, isAGround);
    }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

constexpr float kSettle = 0.5f;
constexpr Vec2 kPlayOnButton{116, 132};  // on the snapshot panel, from the top left corner

// Looks for the whole text, not a part of it, among those of the last frame drawn. A change must
// be followed by a Step before it can be seen here.
bool Shows(std::string_view text) {
    const auto& texts = gui::LastFrameTexts();
    return std::ranges::find(texts, text) != texts.end();
}

TEST_F(SceneTest, TheDebugOverlayShowsTheClockInWholeMinutesWithHalvesToEvenAndHoldsTheTimeScale) {
    Open("DebugMatch");
    ASSERT_TRUE(RunUntilLoaded());
    auto& debug = *FindComponent<DebugManager>();
    EXPECT_FLOAT_EQ(Time::Scale(), 1) << "the slider starts at 1";
    debug._horizontalSlider = 0;
    sandbox.Step(2);
    EXPECT_FLOAT_EQ(Time::Scale(), 0) << "the slider has the last word";
    EXPECT_TRUE(Shows("### N.O.V.U Debug Menu ###"));
    EXPECT_TRUE(Shows("matchTime = FIRST_HALF") || Shows("matchTime = NONE"));

    // The clock is in seconds: 2730 / 60 = 45.5 goes up to 46, while 2670 / 60 = 44.5 goes down to
    // 44. Cutting off the fraction would fail the first case, and rounding halves up would fail
    // the second.
    const struct {
        float clock;
        const char* shown;
    } cases[] = {{2730, "timeMatch = 46"}, {2670, "timeMatch = 44"}, {2700, "timeMatch = 45"}};
    for (const auto& [clock, shown] : cases) {
        Match()->scorerTime->currentTimeMatch = clock;
        sandbox.Step();
        EXPECT_TRUE(Shows(shown)) << shown;
    }

    // The slider is left at 1 and the scale set to 0.5, so an overlay that still wrote its value
    // would show up as a scale of 1.
    debug.showDebugGUI = debug.showTemporaryDebugGUI = debug.showDebugNOVUGUI = false;
    debug._horizontalSlider = 1;
    Time::SetScale(0.5f);
    sandbox.Step(2);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.5f) << "switched off, it leaves the time scale alone";
    EXPECT_FALSE(Shows("### N.O.V.U Debug Menu ###"));
    Time::SetScale(1);
}

// The band ends at 994 + 43 = 1037, which leaves its own height of 43 free below it. A frame of
// 0.016 s is 16.0 ms, and 1 / 0.016 = 62.5 frames reads as 62.
TEST(FrameTime, SitsInABandAlongTheBottomAndReadsInMillisecondsAndFrames) {
    const gui::Rect rect = FPSDisplay::LabelRect(1920, 1080);
    EXPECT_EQ(rect.y, 994);
    EXPECT_EQ(rect.height, 43);
    FPSDisplay display;
    display.deltaTime = 0.016f;
    EXPECT_EQ(display.Text(1920, 1080), "16.0 ms (62 fps) | 1920x1080");
    display.modo = "soak";
    EXPECT_EQ(display.Text(1280, 720), "16.0 ms (62 fps) | modo: soak | 1280x720");
}

TEST_F(SceneTest, TheCupCoversTheWipeAndItsFillingThePictureMovesTheMatchOn) {
    Open("CupWipe");
    sandbox.Step(2);
    InGameState_Script& match = *Match();
    EXPECT_FALSE(match.transition) << "the match has no wipe of its own";
    const CupTransition& cup = *FindComponents<CupTransition>(/*includeInactive=*/true).front();
    EXPECT_TRUE(cup.camera) << "it plays its sound on the normal rig";
    ASSERT_TRUE(sandbox.RunUntil([&] { return match.IsState("Wipe"); }, kLongestLoad));
    sandbox.Step();
    EXPECT_TRUE(cup.Object().IsActive());
    // The order of these waits is the point: the state must change first, with the cup still
    // active, and only then may the cup go.
    ASSERT_TRUE(sandbox.RunUntil([&] { return !match.IsState("Wipe"); }, 3));
    Picture("cup-covers-the-picture");
    EXPECT_TRUE(match.IsState("Prepare"));
    EXPECT_TRUE(cup.Object().IsActive()) << "the match moves on under the cover";
    EXPECT_TRUE(sandbox.RunUntil([&] { return !cup.Object().IsActive(); }, 2));
    EXPECT_THAT(sandbox.TakeErrors(), testing::IsEmpty());
}

TEST_F(SceneTest, TheShootOutRigTakesTheMatchTo119MinutesOfExtraTime) {
    Open("ShootOutTest");
    ASSERT_TRUE(RunUntilLoaded());
    sandbox.Step(3);
    EXPECT_EQ(Match()->matchTime, MatchTime::EXTRA_TIME_SECOND_HALF);
    EXPECT_TRUE(Match()->isInExtraTime);
    // The 119th minute starts at 119 * 60 = 7140 seconds, and extra time would be over at 120 * 60
    // = 7200.
    EXPECT_GE(Match()->scorerTime->currentTimeMatch, 7140);
    EXPECT_LT(Match()->scorerTime->currentTimeMatch, 7200);
}

TEST_F(SceneTest, TheMovementRigLeavesTheAwaySideOnlyItsKeeper) {
    Open("MovementTest");
    ASSERT_TRUE(RunUntilLoaded());
    sandbox.Run(kSettle);
    const Team& away = *Match()->visit;
    // They stand on the ground wherever they are put.
    const auto farOff = [](const Player_Script& player) {
        return Distance(Flat(player.Position()), Flat(tempDisableTeam::kFarAway)) < 1;
    };
    EXPECT_FALSE(farOff(*away.arrayPlayers[0])) << "the keeper stays";
    // Slot 0 is the keeper, checked above. Players on the bench are passed over, as the rig is
    // only held to moving those on the pitch.
    for (size_t i = 1; i < away.arrayPlayers.size(); ++i) {
        if (!away.arrayPlayers[i]->isInBanquillo) {
            EXPECT_TRUE(farOff(*away.arrayPlayers[i])) << i;
        }
    }
    const auto& home = Match()->local->arrayPlayers;
    // Compares the entries themselves: a player put into slot 9 without leaving his old slot would
    // count as 2.
    EXPECT_EQ(std::ranges::count(home, home[9]), 1) << "the hurried player is in his side once";
}

TEST_F(SceneTest, TheMovementRigKeepsItsManInAHurry) {
    Open("MovementTest");
    ASSERT_TRUE(RunUntilLoaded());
    sandbox.Run(kSettle);
    const Player_Script& hurried = *Match()->local->arrayPlayers[9];
    const Animator* animator = hurried.Object().Get<Animator>();
    ASSERT_TRUE(animator);
    EXPECT_EQ(animator->GetFloat("hurry"), 1);
}

// The snapshot scene goes on to the walk-out without waiting for the loading cover, and its panel
// plays on from wherever the match graph waits for a "Continue".
TEST_F(SceneTest, TheSnapshotSceneSkipsTheLoadingWaitAndItsPanelPlaysOn) {
    Open("SnapshotMatch");
    ASSERT_TRUE(
        sandbox.RunUntil([this] { return Match() && Match()->IsState("Fade"); }, kLongestLoad));
    sandbox.Step(2);
    EXPECT_FALSE(Match()->IsState("Fade"));
    EXPECT_FALSE(Match()->hasFadeAbleToHide);

    Match()->fsm->ForceState("Half Screen");
    // The button is measured from the top but the mouse from the bottom, so y is turned over: on a
    // screen 1080 high, 132 becomes 948.
    const Vec2 playOn{kPlayOnButton.x, Screen::Height() - kPlayOnButton.y};
    driver::MoveMouse(playOn);
    sandbox.Step(2);
    // A click needs both the press and the release, each with frames of its own in which the panel
    // can notice it.
    for (const bool held : {true, false}) {
        driver::SetMouseButton(MouseButton::Left, held, playOn);
        sandbox.Step(2);
    }
    EXPECT_FALSE(Match()->IsState("Half Screen")) << "the panel's button left the match waiting";
}

TEST_F(SceneTest, TheKeeperFacesTheSameShotAtTopSpeedEveryEightSeconds) {
    Open("KeeperPractice");
    ASSERT_TRUE(RunUntilLoaded());
    const Sphere& ball = *Match()->sphere;
    const SceneObject& spot = *FindObject("ballPos");
    std::vector<float> shots;  // seconds since loading
    float fastest = 0;
    float seconds = 0;
    for (bool wasFast = false; seconds < 40; seconds += Time::kFrame) {
        sandbox.Step();
        const bool fast = Length(ball.rb->velocity) > Globals::MAX_SPEED_BALL - 1;
        fastest = std::max(fastest, Length(ball.rb->velocity));
        // A fast ball counts as the rig's shot only within 1 m of the spot and within about 8
        // degrees of its forward direction, which keeps out a hard kick from elsewhere.
        const bool fromTheSpot = Distance(ball.Position(), spot.Position()) < 1 &&
                                 Dot(Normalized(ball.rb->velocity), spot.Forward()) > 0.99f;
        // Only the step at which the ball becomes fast is recorded, so a shot that stays fast for
        // many frames is counted once.
        if (fast && !wasFast && fromTheSpot) shots.push_back(seconds);
        wasFast = fast;
    }
    // Ready within a few seconds, then a shot 6 s on and one every 8 s: none may be lost to a
    // keeper who held the last one, or to a restart.
    ASSERT_GE(shots.size(), 4u) << "fastest " << fastest;
    for (const float shot : shots) {
        // A shot 16 s after the first gives 2 periods. The tolerance of 0.02 periods is 0.16 s, so
        // one 8.1 s after the first passes (1.0125) and one at 8.2 s fails (1.025).
        const float periods = (shot - shots.front()) / 8;
        EXPECT_NEAR(periods, std::round(periods), 0.02f) << shot;
    }
}

TEST_F(SceneTest, TheShotLoopFiresAtTheTargetAndPutsTheBallBackForTheNextShot) {
    Open("ShotLoop");
    sandbox.Run(kSettle);
    const Sphere& ball = *FindComponent<Sphere>();
    const SceneObject& rig = *FindObject("ShootTest");
    EXPECT_LT(Distance(ball.Position(), rig.Position()), 0.1f) << "waits on the spot";
    // Brings the time since loading to 2.5 s, whatever kSettle is.
    sandbox.Run(2.5f - kSettle);
    EXPECT_GT(ball.rb->velocity.z, 15) << "shot at the goal";
    sandbox.Run(4);
    EXPECT_LT(Distance(ball.Position(), rig.Position()), 0.1f) << "back for the next one";
}

TEST_F(SceneTest, ThePenaltyLoopPlaysItsSceneAgainSixSecondsOn) {
    Open("PenaltyLoop");
    sandbox.Run(kSettle);
    // A handle rather than a pointer, because it is tested after the ball it refers to is gone:
    // still set at 5.5 s, empty at 6.5 s.
    const Handle<Sphere> first = FindComponent<Sphere>();
    sandbox.Run(5);
    EXPECT_TRUE(first);
    sandbox.Run(1);
    EXPECT_FALSE(first) << "the scene was loaded again";
    EXPECT_NE(FindComponent<Sphere>(), nullptr);
}

}  // namespace
}  // namespace game
