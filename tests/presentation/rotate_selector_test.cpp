// The controlled player's marker and panel, in a match played on the touch pad. Set
// INPUT_PICTURES to a folder to see them.
#include "presentation/rotate_selector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>

#include "driver/virtual_hands.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/window.h"
#include "engine/render/effects.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "foundations/event_manager_in_game.h"
#include "input/input_player_view.h"
#include "match/arrow_selector.h"
#include "match/in_game_state.h"
#include "players/player.h"
#include "presentation/radar.h"
#include "support/match_fixture.h"
#include "team/sphere.h"
#include "team/team.h"

namespace game {
namespace {

using engine::PadControl;

constexpr float kLongestWait = 20;
constexpr float kFarAway = 200;  // metres
// Midway in the 0.3 to 0.6 band where the energy bar is yellow, so a little stamina lost while
// running doesn't change the colour.
constexpr float kTired = 0.45f;
constexpr float kPixel = 1;  // of rounding, for a turned picture

// Whichever side a person plays, his man wears the lime marker that the tutorial shows, and the
// computer's man a smaller, plainer one; when people play both sides, the visitor's is pink. On the
// radar each dot wears its player's shirt, ringed in the marker's colour on a person's side.
TEST(Marker, APersonsMenAreMarkedInHisColourOnEitherSideOnThePitchAndOnTheRadar) {
    constexpr Color kLime = Rgb(0xC3F73A), kPink = Rgb(0xFF5FA2);
    // Compares the colours as points in three dimensions, so alpha takes no part and a small
    // rounding difference still passes.
    const auto near = [](Color a, Color b) { return Length(Vec3(a) - Vec3(b)) < 0.02f; };
    const struct {
        bool homeIsHuman, awayIsHuman;
        std::optional<Color> home, away;  // none for the computer
    } cases[] = {
        {false, true, std::nullopt, kLime},
        {true, false, kLime, std::nullopt},
        {true, true, kLime, kPink},
    };
    for (const auto& match : cases) {
        SCOPED_TRACE(
            fmt::format("people at home {}, away {}", match.homeIsHuman, match.awayIsHuman));
        // Each row plays a match of its own, torn down at the end of the pass, so no marker or dot
        // carries over to the next row.
        MatchFixture fixture({.homeIsHuman = match.homeIsHuman, .awayIsHuman = match.awayIsHuman});
        fixture.Run(1);
        const InGameState_Script& inGame = fixture.Match();
        // The reference points into the fixture's scene, so it must not be kept beyond this pass
        // of the loop.
        const auto triangle = [](const RotateSelector& marker) -> const MeshRenderer& {
            return *marker.rendr_triangle->Object().Get<MeshRenderer>();
        };
        // Indexed by the bool home: 1 is the home side, 0 the away side.
        float width[2];
        for (const bool home : {true, false}) {
            const RotateSelector& marker =
                *(home ? inGame.localSelectors : inGame.visitSelectors)[0];
            // The tint is held in the mesh's vertex colours, not read from a material; the first
            // vertex stands for the whole triangle.
            const Color tint = triangle(marker).mesh->Data().vertices.at(0).color;
            const std::optional<Color> expected = home ? match.home : match.away;
            width[home] = triangle(marker).mesh->LocalBounds().Size().x;
            if (expected) {
                EXPECT_TRUE(near(tint, *expected)) << (home ? "home" : "away");
            } else {
                // The computer's marker may have any colour but the two that mean a person, so a
                // new plain tint does not break the test.
                EXPECT_FALSE(near(tint, kLime) || near(tint, kPink)) << (home ? "home" : "away");
            }

            const Team& side = home ? fixture.Home() : fixture.Away();
            const auto& dots = home ? inGame.radar->players1 : inGame.radar->players2;
            // Dot i belongs to player i: the radar must list its dots in the order of arrayPlayers
            // and have at least as many.
            for (size_t i = 0; i < side.arrayPlayers.size(); ++i) {
                const Material& kit =
                    *side.arrayPlayers[i]->Object().GetInChildren<SkinnedMeshRenderer>()->material;
                EXPECT_TRUE(near(dots[i]->Get<ui::Image>()->color, kit.GetColor("Color_16C4EE0E")))
                    << side.nameTeam << " " << i;
                const SceneObject* rim = dots[i]->FindChild("Rim");
                ASSERT_TRUE(rim);
                const Color ring = rim->Get<ui::Image>()->color;
                if (expected) {
                    EXPECT_TRUE(near(ring, *expected)) << side.nameTeam << " " << i;
                } else {
                    EXPECT_FALSE(near(ring, kLime) || near(ring, kPink))
                        << side.nameTeam << " " << i;
                }
            }
        }
        // Sizes are compared only when exactly one side is a person's. With a person away,
        // match.home is empty, so width[1], the computer's at home, must be less than width[0].
        if (match.home.has_value() != match.away.has_value()) {
            EXPECT_LT(width[match.home.has_value() ? 0 : 1], width[match.home.has_value() ? 1 : 0])
                << "the computer's marker is the smaller";
        }
    }
}

TEST(Marker, TheIndicatorHugsTheEdgeOnTheSideOfThePlayer) {
    // The offset from the centre (0.5, 0.5) is scaled until its larger part is 1/2.02, just inside
    // the edge, which keeps its direction. For the last row, (-0.5, 0) is off by (-1, -0.5), which
    // becomes (-0.495, -0.248) and lands at (0.005, 0.252).
    const struct {
        Vec2 seen;
        Vec2 edge;
    } cases[] = {
        {{-0.5f, 0.5f}, {0.5f - 1 / 2.02f, 0.5f}},  // out to the left
        {{1.5f, 0.5f}, {0.5f + 1 / 2.02f, 0.5f}},   // out to the right
        {{0.5f, 2.0f}, {0.5f, 0.5f + 1 / 2.02f}},   // beyond the top
        {{-1.0f, -1.0f}, {0.5f - 1 / 2.02f, 0.5f - 1 / 2.02f}},
        {{-0.5f, 0.0f}, {0.5f - 1 / 2.02f, 0.5f - 0.5f / 2.02f}},
    };
    for (const auto& [seen, edge] : cases) {
        const Vec2 placed = RotateSelector::EdgePoint(seen);
        EXPECT_NEAR(placed.x, edge.x, 1e-4f) << seen.x << ", " << seen.y;
        EXPECT_NEAR(placed.y, edge.y, 1e-4f) << seen.x << ", " << seen.y;
    }
}

// Upright, the triangle hangs over his head; on the grass, over him and not over whoever stands
// where his head has fallen.
TEST(Marker, TheTriangleStaysOverThePlayerWhenHeIsDown) {
    const Vec3 feet{10, 0, -4};
    // The triangle hangs 1.5 above the head, but sideways it goes at most 0.4 from the feet. A
    // lean of 0.3 is kept whole; a head 1.7 away is pulled in to 0.4, and on the diagonal that is
    // 0.4 / sqrt(2) = 0.28 along each axis.
    const struct {
        const char* pose;
        Vec3 head;
        Vec3 over;
    } cases[] = {
        {"standing", feet + Vec3{0, 1.7f, 0}, feet + Vec3{0, 3.2f, 0}},
        {"leaning into a run", feet + Vec3{0.3f, 1.6f, 0}, feet + Vec3{0.3f, 3.1f, 0}},
        {"flat on his back", feet + Vec3{0, 0.2f, 1.7f}, feet + Vec3{0, 1.7f, 0.4f}},
        {"face down the other way", feet + Vec3{-1.2f, 0.3f, -1.2f},
         feet + Vec3{-0.4f / std::sqrt(2.0f), 1.8f, -0.4f / std::sqrt(2.0f)}},
    };
    for (const auto& [pose, head, over] : cases) {
        const Vec3 placed = RotateSelector::OverHead(head, feet);
        EXPECT_NEAR(Length(placed - over), 0, 1e-4f) << pose;
    }
}

// Brings a match with a person at home from the intro to open play by touch, then holds the home
// marker and the panel for the tests. A failed assertion in SetUp keeps the test body from
// running, so the bodies use both pointers unchecked.
class MarkedMatch : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(match.RunUntilState("Intro", kLongestWait)) << match.State();
        // A finger on the screen brings the touch pad up.
        hands->Tap(PadControl::Action1);
        // The taps are tied to states: the first is made in the intro, the second only once the
        // match waits for the kick-off.
        ASSERT_TRUE(match.RunUntilState("Wait Kick Off", kLongestWait)) << match.State();
        match.Run(1);
        hands->Tap(PadControl::Action1);
        ASSERT_TRUE(match.RunUntilState("Playing", kLongestWait)) << match.State();
        match.Run(1);
        marker = match.Match().localSelectors[0];
        panel = FindComponent<InputPlayerView>();
        ASSERT_TRUE(marker && panel);
    }

    // Without the environment variable this does nothing, so no expectation may depend on it.
    void Picture(const char* name) {
        if (const char* folder = std::getenv("INPUT_PICTURES")) {
            SavePicture(fmt::format("{}/{}.png", folder, name));
        }
    }

    // Members are built in this order and destroyed in reverse, so the match is there before the
    // hands and outlives them. The two raw pointers own nothing.
    MatchFixture match{{.homeIsHuman = true}};
    std::unique_ptr<driver::VirtualHands> hands = driver::VirtualHands::On(driver::HandsOn::Touch);
    RotateSelector* marker = nullptr;
    InputPlayerView* panel = nullptr;
};

TEST_F(MarkedMatch, MarksTheControlledPlayerAndHisChargeOnScreenAndPointsAtHimOffIt) {
    Player_Script& controlled = *match.Home().InputPlayer;
    EXPECT_EQ(marker->player.Get(), &controlled);
    EXPECT_EQ(panel->currentPlayer.Get(), &controlled);
    const MeshRenderer& triangle = *marker->rendr_triangle;
    EXPECT_TRUE(triangle.IsEnabled());
    EXPECT_TRUE(marker->rendr_direction->IsActiveSelf()) << "a person's player shows his stick";
    EXPECT_FALSE(marker->canvasimage->IsEnabled());
    // Height is left out of the distance, since the marker floats above him.
    EXPECT_LT(FlatDistance(marker->Position(), controlled.Position()), 0.5f) << "over his head";

    // Tired, charging a pass and running to the right.
    controlled.stamina = kTired;
    hands->Lean({1, 0});
    hands->Hold(PadControl::Action1);
    match.Run(0.25f);
    // Read while the button is still held, before LetGo ends the charge.
    EXPECT_GT(panel->forceAction->Value(), 0.3f);
    EXPECT_EQ(panel->sliderEnergy->fill->color, Rgb(0xFFEB04)) << "yellow between 0.3 and 0.6";
    Picture("marker-panel-touchpad");
    hands->LetGo();
    match.Step(2);

    // Carried far off the picture, where the camera, held inside the stadium, can't follow.
    Player_Script& marked = *marker->player;
    // The player is taken afresh from the marker, because releasing the pass may have handed
    // control to a teammate.
    marked.SetPosition(marked.Position() + Vec3{kFarAway, 0, 0});
    Sphere& ball = match.Ball();
    // The ball goes with him and is made his, so that control has no reason to pass to a man
    // nearer to it.
    ball.SetPosition(marked.Position() + marked.Forward());
    EventManagerInGame::InvokeChangeOwner(&marked, 0);
    ball.SetOwner(&marked);
    match.Step();
    // Guards what follows: had the marker moved to another player, a hidden triangle would say
    // nothing about this one.
    ASSERT_EQ(marker->player.Get(), &marked);
    EXPECT_FALSE(triangle.IsEnabled());
    EXPECT_FALSE(marker->rendr_floorcircle->IsActiveSelf());
    EXPECT_TRUE(marker->canvasimage->IsEnabled());
    // The screen grown by a pixel on each side. The indicator's box is upright, so both corners
    // inside means all of it is.
    const ui::ScreenBox screen{Vec2{-kPixel}, Screen::Size() + kPixel};
    const ui::ScreenBox indicator = ui::ScreenBoxOf(marker->canvasimage->Object());
    EXPECT_TRUE(screen.Contains(indicator.min) && screen.Contains(indicator.max))
        << "wholly on the screen";
    Picture("marker-edge-indicator");
}

TEST_F(MarkedMatch, TheArrowOfARestartShowsItsArc) {
    // The ball is freed first, so that it rolls by its own velocity and not with a player.
    EventManagerInGame::InvokeChangeOwner(nullptr, 0);
    Sphere& ball = match.Ball();
    ball.SetOwner(nullptr);
    ball.SetPosition({39, 0.3f, 10});
    ball.rb->velocity = {10, 0, 0};
    // The last touch goes to an away player, so by the laws of the game the throw-in falls to the
    // home side, which the person plays.
    match.Touch(match.Away(6));
    ASSERT_TRUE(match.sandbox.RunUntil([] { return ArrowSelector::IsEnabled; }, kLongestWait))
        << match.State();
    hands->Lean({0.5f, 0.5f});
    // The stick stays leaned for the whole second, which gives the arc time to reach the full
    // width of 1 checked below.
    match.Run(1);
    hands->Lean({0, 0});
    const ArrowSelector& arrow = *match.Match().ArrowSelector;
    // The arc is looked up by name in the scene, so renaming that object fails here and not at the
    // arrow.
    const SceneObject* arcObject = FindObject("AimArc");
    ASSERT_NE(arcObject, nullptr);
    const auto* arc = arcObject->Get<LineRenderer>();
    ASSERT_NE(arc, nullptr);
    EXPECT_EQ(arc->points.size(), 50u);
    EXPECT_FLOAT_EQ(arc->widthMultiplier, 1) << "grown";
    EXPECT_TRUE(arrow.Object().IsActive());
    Picture("arrow-throw-in");
}

}  // namespace
}  // namespace game
