#include "scenes/match_presentation.h"

#include <functional>

#include <gtest/gtest.h>

#include "driver/virtual_hands.h"
#include "engine/input/touch_pad.h"
#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/render/screen.h"
#include "engine/ui/element.h"
#include "engine/ui/graphic.h"
#include "foundations/communicator.h"
#include "match/in_game_state.h"
#include "match/penalties_array.h"
#include "players/player.h"
#include "presentation/camera_manager.h"
#include "presentation/camera_rigs.h"
#include "presentation/canvas_in_game.h"
#include "presentation/transition.h"
#include "support/match_fixture.h"
#include "team/sphere.h"
#include "team/team.h"

namespace game {
namespace {

constexpr float kHairAboveHeadBone = 0.34f;  // the top of a figure
constexpr float kScreenRim = 0.02f;          // of the picture, where a figure is cut off
constexpr int kFramesToWatch = 3600;
constexpr float kLongestLoad = 60;

struct Framing {
    float share = 0;           // of the picture's height that the ball's holder fills, on average
    float holderInView = 0;    // of the frames
    float teamMateInView = 0;  // of the frames
};

bool InPicture(const Camera& camera, Vec3 point) {
    const Vec3 seen = camera.WorldToViewport(point);
    return seen.z > 0 && seen.x > kScreenRim && seen.x < 1 - kScreenRim && seen.y > kScreenRim &&
           seen.y < 1 - kScreenRim;
}

// Watches the open play through whichever rig is current, in the frames where somebody has the
// ball.
Framing Watch(MatchFixture& match) {
    Framing framing;
    int frames = 0;
    for (int frame = 0; frame < kFramesToWatch; ++frame) {
        match.Step();
        const TRWCamera* rig = CameraManager::Instance().currentCamera;
        const Player_Script* holder = match.Ball().Owner();
        if (match.State() != "Playing" || !rig || !holder || !holder->MyTeam) continue;
        const Camera& camera = *rig->_camera;
        ++frames;
        const Vec3 top =
            camera.WorldToViewport(holder->HeadBone->Position() + kUp * kHairAboveHeadBone);
        framing.share += std::abs(top.y - camera.WorldToViewport(holder->Position()).y);
        framing.holderInView += InPicture(camera, holder->Position());
        framing.teamMateInView += std::ranges::any_of(
            holder->MyTeam->arrayPlayers, [&](const Handle<Player_Script>& mate) {
                return mate && mate.Get() != holder && mate->Object().IsActive() &&
                       InPicture(camera, mate->Position());
            });
    }
    EXPECT_GT(frames, kFramesToWatch / 4) << "the ball was seldom held in open play";
    if (frames == 0) return framing;
    framing.share /= frames;
    framing.holderInView /= frames;
    framing.teamMateInView /= frames;
    return framing;
}

// A player reads at about a tenth of the picture's height in the normal camera, with the player on
// the ball and somebody to pass to in view, on a television and on a wide phone; the zoom camera
// stands closer.
TEST(MatchCameras, TheNormalRigFramesPlayersAtATenthAndTheZoomRigCloser) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2400, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Screen::Resize(width, height);
        MatchFixture match;
        match.KickOff();
        const Framing normal = Watch(match);
        EXPECT_NEAR(normal.share, 0.095f, 0.015f);
        EXPECT_GT(normal.holderInView, 0.97f);
        EXPECT_GT(normal.teamMateInView, 0.8f);

        // As the options would choose it: the restarts go back to the chosen camera.
        Communicator::match.camera = STYLE::ZOOM;
        CameraManager::Instance().ChangeCamera(STYLE::ZOOM);
        const Framing zoom = Watch(match);
        EXPECT_GT(zoom.share, normal.share * 1.2f);
    }
    Screen::Resize(Screen::kNominalWidth, Screen::kNominalHeight);
}

// The touch stick's knob goes with the thumb as far as the thumb leans, and back to the middle of
// its ring when the thumb lets go.
TEST(TouchPad, TheStickKnobFollowsTheThumb) {
    MatchFixture match({.homeIsHuman = true});
    const auto hands = driver::VirtualHands::On(driver::HandsOn::Touch);
    ASSERT_TRUE(match.RunUntilState("Intro", kLongestLoad)) << match.State();
    match.Send("KeyPressed");
    ASSERT_TRUE(match.RunUntilState("Wait Kick Off", kLongestLoad)) << match.State();
    const TouchStickControl* stick = TouchManager::Active()->Stick();
    ASSERT_TRUE(stick);

    for (Vec2 way : {Vec2(1, 0), Vec2(0, -1)}) {
        hands->Lean(way);
        match.Step(3);
        // The pad is drawn once a finger has touched the screen.
        const SceneObject* ring = FindObject("CANVAS_InGame/Play/TouchPad/Pictures/Stick");
        ASSERT_TRUE(ring);
        const SceneObject* knob = ring->FindChild("Knob");
        ASSERT_TRUE(knob);
        const auto knobFromRing = [&] {
            return ui::ScreenBoxOf(*knob).Centre() - ui::ScreenBoxOf(*ring).Centre();
        };
        EXPECT_NEAR(knobFromRing().x, way.x * stick->radius, stick->radius * 0.1f);
        EXPECT_NEAR(knobFromRing().y, way.y * stick->radius, stick->radius * 0.1f);
        hands->Lean(Vec2(0));
        match.Step(3);
        EXPECT_LT(glm::length(knobFromRing()), 1.0f);
    }
}

// A camera sent to stand near a point goes to the nearest of the ground's spots.
TEST(CameraSpots, TheNearestToAPointIsTheSpotOnItsSideOfTheGround) {
    const struct {
        Vec3 near;
        const char* spot;
    } cases[] = {
        {{0, 0, 58}, "BehindNorthGoal"},
        {{5, 0, -58}, "BehindSouthGoal"},
        {{45, 10, 10}, "Gantry"},
        {{18, 0, 2}, "Tunnel"},
    };
    MatchFixture match;
    StopCamerasManager& spots = StopCamerasManager::Instance();
    for (const auto& [near, spot] : cases) {
        const SceneObject* nearest = spots.GetClosestTransform(near);
        ASSERT_TRUE(nearest);
        EXPECT_EQ(nearest->name, spot) << testing::PrintToString(near);
    }
}

// The interface's holders: one keeps both sides as they are loaded, the other its own sound.
TEST(MatchHud, TheBarsKeepBothSidesAndTheSwitchHasItsSound) {
    MatchFixture match;
    const auto* bars = FindComponent<BarManager>();
    ASSERT_TRUE(bars);
    EXPECT_EQ(bars->localTeam.Get(), &match.Home());
    EXPECT_EQ(bars->visitTeam.Get(), &match.Away());
    const auto* switcher = FindComponent<SwitchHUDChangesInGame>();
    ASSERT_TRUE(switcher);
    EXPECT_TRUE(switcher->audioSource);
}

// How strongly an element of the canvas is drawn: its groups' alphas, from it up to the canvas.
float DrawnAlpha(const SceneObject& element) {
    if (!element.IsActive()) return 0;
    float alpha = 1;
    for (const SceneObject* at = &element; at; at = at->Parent()) {
        if (const ui::Group* group = at->Get<ui::Group>()) alpha *= group->alpha;
    }
    return alpha;
}

// Whether any of the wipe's panel is in the picture: drawn in the world, it is under the canvas.
bool WipeInPicture(const Transition& wipe) {
    const SceneObject& panel = *wipe.objectsToDisable.front();
    const TRWCamera* rig = CameraManager::Instance().currentCamera;
    if (!panel.IsActive() || !rig) return false;
    const float left = rig->_camera->WorldToViewport(wipe.orig->Position()).x;
    const float right = rig->_camera->WorldToViewport(wipe.dest->Position()).x;
    return std::max(left, right) > 0 && std::min(left, right) < 1;
}

// Whenever any of the wipe is in the picture, at half time, as a replay starts and ends and
// between the kicks of a shoot-out, the scoreboard, the panels, the radar and the replay's controls
// go with the match under it, rather than float on its plain panel; they are back once it has gone.
TEST(MatchHud, GoesUnderTheWipe) {
    constexpr int kShootOutFrames = 900;
    constexpr float kBackWithin = 2;  // s: a shoot-out's next wipe may come first
    const struct {
        const char* moment;
        MatchFixture::Setup setup;
        std::function<void(MatchFixture&)> leadUp;
        std::function<bool(MatchFixture&)> over;
        const char* back;  // what shows again once the wipe has gone
        bool replayed;
    } cases[] = {
        {"half time",
         {},
         [](MatchFixture& match) {
             match.KickOff();
             match.SetClock(46 * 60 - 0.5f);
             ASSERT_TRUE(match.RunUntilState("Half Screen", kLongestLoad)) << match.State();
         },
         [](MatchFixture& match) { return match.State() == "Wait Kick Off"; },
         "Play",
         false},
        {"a goal's replay",
         {},
         [](MatchFixture& match) {
             match.KickOff();
             Communicator::gameOptions.replay = true;
             match.Run(3);
             match.PutBallInGoalOf(match.Away());
         },
         [](MatchFixture& match) {
             return match.HasEntered("Replay") && match.State() == "Wait Kick Off";
         },
         "Play",
         true},
        {"a shoot-out",
         {.kind = TypeSubCompetition::PENALTIES},
         [](MatchFixture& match) {
             ASSERT_TRUE(match.sandbox.RunUntil([] { return PenaltiesArray::IsInPenaltyArray; },
                                                kLongestLoad))
                 << match.State();
         },
         [frames = 0](MatchFixture&) mutable { return ++frames > kShootOutFrames; },
         "ShootOut",
         false},
    };
    for (const auto& [moment, setup, leadUp, over, back, replayed] : cases) {
        SCOPED_TRACE(moment);
        MatchFixture match(setup);
        leadUp(match);
        const Transition& wipe = *match.Match().transition;
        const SceneObject* canvas = FindObject("CANVAS_InGame");
        ASSERT_TRUE(canvas);
        const SceneObject* play = canvas->FindChild("Play");
        const SceneObject* shootOut = canvas->FindChild("ShootOut");
        const SceneObject* replay = canvas->FindChild("ShowReplay");
        ASSERT_TRUE(play && shootOut && replay);
        const SceneObject* tag = replay->FindDescendant("Tag");
        const SceneObject* leave = replay->FindDescendant("Leave");
        ASSERT_TRUE(tag && leave);
        int wipedFrames = 0, replayFrames = 0;
        const auto watch = [&] {
            replayFrames += DrawnAlpha(*tag) > 0;
            if (!WipeInPicture(wipe)) return;
            ++wipedFrames;
            for (const SceneObject* above : {play, shootOut, tag, leave}) {
                EXPECT_EQ(DrawnAlpha(*above), 0)
                    << above->name << " over the wipe in " << match.State();
            }
        };
        ASSERT_TRUE(match.sandbox.RunUntil(
            [&] {
                watch();
                return over(match) && !WipeInPicture(wipe);
            },
            kLongestLoad))
            << match.State();
        EXPECT_GT(wipedFrames, 0) << "the wipe never came";
        const SceneObject& shown = *canvas->FindChild(back);
        EXPECT_TRUE(match.sandbox.RunUntil(
            [&] {
                watch();
                return DrawnAlpha(shown) == 1;
            },
            kBackWithin))
            << back << " never came back";
        EXPECT_EQ(replayFrames > 0, replayed);
    }
}

// On a television, on an old square screen, on a wide phone and on a phone held upright, the men
// seen in open play, and their names, are seldom under the players' panels and the lines beside
// them; once the touch pad shows, these keep clear of its stick and buttons.
TEST(MatchHud, ThePlayersPanelsKeepClearOfThePlay) {
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1280, 720},
                                        std::pair{2400, 1080}, std::pair{720, 1280}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Screen::Resize(width, height);
        MatchFixture match;
        match.KickOff();
        // With the lines beside them that tell each side, at a kick-off, the goal it attacks.
        const SceneObject* panels[] = {FindObject("CANVAS_InGame/Play/PlayerHome"),
                                       FindObject("CANVAS_InGame/Play/PlayerAway"),
                                       FindObject("CANVAS_InGame/Play/AttackHome"),
                                       FindObject("CANVAS_InGame/Play/AttackAway")};
        ASSERT_TRUE(std::ranges::all_of(panels, [](const SceneObject* panel) { return panel; }));
        int seen = 0, covered = 0;
        for (int frame = 0; frame < kFramesToWatch / 2; ++frame) {
            match.Step();
            const TRWCamera* rig = CameraManager::Instance().currentCamera;
            if (match.State() != "Playing" || !rig) continue;
            const Camera& camera = *rig->_camera;
            for (const Team* side : {&match.Home(), &match.Away()}) {
                for (const Handle<Player_Script>& player : side->arrayPlayers) {
                    if (!player || !player->Object().IsActive()) continue;
                    if (!InPicture(camera, player->Position())) continue;
                    // From his feet to his name over his head.
                    const Vec2 feet(camera.WorldToScreen(player->Position()));
                    const Vec2 name(camera.WorldToScreen(player->HeadBone->Position() + kUp));
                    ++seen;
                    covered += std::ranges::any_of(panels, [&](const SceneObject* panel) {
                        const ui::ScreenBox box = ui::ScreenBoxOf(*panel);
                        return box.min.x < std::max(feet.x, name.x) &&
                               std::min(feet.x, name.x) < box.max.x &&
                               box.min.y < std::max(feet.y, name.y) &&
                               std::min(feet.y, name.y) < box.max.y;
                    });
                }
            }
        }
        ASSERT_GT(seen, 0);
        EXPECT_LT(float(covered) / seen, 0.03f) << covered << " of " << seen;

        // The pad is drawn once a finger has touched the screen.
        const auto hands = driver::VirtualHands::On(driver::HandsOn::Touch);
        hands->Lean(Vec2(1, 0));
        match.Step(3);
        const SceneObject* pad = FindObject("CANVAS_InGame/Play/TouchPad/Pictures");
        ASSERT_TRUE(pad && pad->IsActiveSelf());
        for (const SceneObject* panel : panels) {
            const ui::ScreenBox box = ui::ScreenBoxOf(*panel);
            for (const SceneObject* control : pad->Children()) {
                const ui::ScreenBox under = ui::ScreenBoxOf(*control);
                EXPECT_FALSE(box.min.x < under.max.x && under.min.x < box.max.x &&
                             box.min.y < under.max.y && under.min.y < box.max.y)
                    << panel->name << " over " << control->name;
            }
        }
    }
    Screen::Resize(Screen::kNominalWidth, Screen::kNominalHeight);
}

// In a shoot-out the radar is put away: both sides stand bunched in the centre circle. It is
// back with the match's play.
TEST(MatchHud, TheRadarIsAwayInAShootOut) {
    const auto shown = [] {
        const SceneObject* radar = FindObject("CANVAS_InGame/Play/Radar");
        const auto* group = radar ? radar->Get<ui::Group>() : nullptr;
        return radar && radar->IsActive() && (!group || group->alpha > 0);
    };
    {
        MatchFixture match;
        match.KickOff();
        match.Step(2);
        EXPECT_TRUE(shown());
    }
    MatchFixture match({.kind = TypeSubCompetition::PENALTIES});
    ASSERT_TRUE(
        match.sandbox.RunUntil([] { return PenaltiesArray::IsInPenaltyArray; }, kLongestLoad))
        << match.State();
    int frames = 0;
    for (; frames < 600 && PenaltiesArray::IsInPenaltyArray; ++frames) {
        match.Step();
        ASSERT_FALSE(shown()) << "frame " << frames << " of the shoot-out";
    }
    EXPECT_GT(frames, 0);
}

// On every break board the longest club names fit between the score and the shield, each with a
// clear margin, and the score's two figures keep clear of the names too.
TEST(BreakBoards, ALongClubNameKeepsClearOfTheScoreAndTheShield) {
    MatchFixture match;
    const float margin = 24;
    const auto drawnWidth = [](const ui::Text& text) {
        const float box = ui::ScreenBoxOf(text.Object()).Size().x;
        return std::min(box, Font::Heading().Width(text.text, text.size));
    };
    for (const char* board : {"ShowHalfTime", "ShowEndGame"}) {
        SCOPED_TRACE(board);
        SceneObject* canvas = FindObject("CANVAS_InGame");
        ASSERT_TRUE(canvas);
        SceneObject* line = canvas->FindChild(fmt::format("{}/Body/Score", board));
        ASSERT_TRUE(line);
        std::vector<SceneObject*> parts = line->Children();
        for (const char* name : {"MONCHENGLADBACH", "BOURNEMOUTH", "GELSENKIRCHEN"}) {
            for (SceneObject* part : parts) {
                ui::Text* text = part->Get<ui::Text>();
                if (!text) continue;
                if (part->name == "Club") text->text = name;
                if (part->name == "Goals") text->text = "10";
            }
            // Left to right: the home side's shield, name and goals, the dash, then the away
            // side's.
            std::vector<std::pair<float, float>> drawn;
            for (SceneObject* part : parts) {
                const ui::ScreenBox box = ui::ScreenBoxOf(*part);
                const ui::Text* text = part->Get<ui::Text>();
                const float width = text ? drawnWidth(*text) : box.Size().x;
                if (part->name == "Dash") continue;
                drawn.emplace_back(box.Centre().x - width / 2, box.Centre().x + width / 2);
            }
            std::ranges::sort(drawn);
            for (size_t i = 0; i + 1 < drawn.size(); ++i) {
                EXPECT_GT(drawn[i + 1].first - drawn[i].second, margin) << name << " at " << i;
            }
        }
    }
}

}  // namespace
}  // namespace game
