/*
 * Builds whole grounds in a sandbox, lets simulated time pass and checks what stands where and
 * what moves when. The tests share one set of axes: the home end is at +z, the visitors' at -z,
 * the cameras work from +x and the boards, flag bearers and wall screen face them from -x. Options
 * and clubs are passed through the global Communicator, which is filled in before a build and
 * cleared after each test. Where pictures are asked for, extra cameras and extra simulated time
 * come in between the checks, so the checks have to hold with and without them.
 */
#include "scenes/stadiums.h"

#include <gtest/gtest.h>

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/physics/cloth.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "foundations/communicator.h"
#include "foundations/database.h"
#include "foundations/event_manager_in_game.h"
#include "foundations/helper.h"
#include "foundations/team_data.h"
#include "players/animator_behaviours.h"
#include "presentation/banquillo.h"
#include "presentation/camera_manager.h"
#include "presentation/crowd.h"
#include "presentation/props.h"
#include "presentation/stadium.h"
#include "scenes/figures.h"
#include "support/sandbox.h"

namespace game {
namespace {

// With STADIUM_PICTURES set to a folder, the tests also leave there pictures of what they watch.
const char* PictureFolder() { return std::getenv("STADIUM_PICTURES"); }

// Figure templates are registered before any test builds a ground. The options and the match are
// globals that outlive the sandbox, so they are put back in TearDown, which runs even when an
// ASSERT has ended the test early.
struct GroundTest : testing::Test {
    void SetUp() override { RegisterFigureTemplates(); }
    void TearDown() override {
        Communicator::gameOptions = {};
        Communicator::match = {};
    }
    engine::Sandbox sandbox;
};

TEST_F(GroundTest, TheStadiumSeatsBothBenchesHomeFirstAndFillsFourStandsClearOfTheCameras) {
    BuildTogether(BuildMatchStadium);
    sandbox.Step();
    // Sent after the first step, so that the built objects have had a frame before they hear of
    // it; the seats are counted only after this.
    EventManagerInGame::InvokeLoadedStadium();

    const std::vector<Banquillo*> benches = FindComponents<Banquillo>();
    ASSERT_EQ(benches.size(), 2u);
    // Relies on the order in which FindComponents returns the benches: the first must be the one
    // at the home end, +z.
    EXPECT_GT(benches[0]->Position().z, 0) << "the home bench comes first";
    for (const Banquillo* bench : benches) {
        ASSERT_EQ(bench->chairs.size(), 7u);
        for (const auto& chair : bench->chairs) {
            EXPECT_NEAR(chair->Object().Forward().x, -1, 1e-3f) << "substitutes face the pitch";
        }
    }

    const std::vector<PublicSpawner*> sections = FindComponents<PublicSpawner>();
    ASSERT_EQ(sections.size(), 4u);
    for (const PublicSpawner* section : sections) {
        EXPECT_NE(section->Object().Get<VisibilityChecker>(), nullptr) << "a crowd block";
        EXPECT_GT(section->placesAlreadyUsed.size(), 1500u);
        for (const PublicSpawner::Place& place : section->placesAlreadyUsed) {
            // Places are kept relative to their section, so they are turned into world positions
            // before being held against the ground's axes.
            const Vec3 at = section->Object().ToWorldPoint(place.position);
            // The cameras work from the +x side, inside x = 62.
            const bool behindAGoal = std::abs(at.z) > 70;
            // A seat at x 58, z 20 would fail, one at x 64, z 20 passes, and one at x 30, z 75
            // passes because it is behind a goal. ASSERT stops at the first bad seat instead of
            // reporting thousands.
            ASSERT_TRUE(behindAGoal || std::abs(at.x) > 62) << at.x << ", " << at.z;
        }
    }
}

// The fans' flags at the end a camera looks at wave, each by its own clock; those behind it keep
// still until the camera turns round.
TEST_F(GroundTest, FansFlagsWaveOnlyAtTheEndInView) {
    Communicator::gameOptions.stadiumDetails = true;
    BuildTogether(BuildMatchStadium);
    // Stands over the middle of the pitch and looks towards +z, so the home end is in view and the
    // other end is behind it.
    SceneObject& eye = SceneObject::Create("Camera");
    eye.SetPosition({0, 20, 0});
    eye.LookAt({0, 10, 80});
    eye.Add<Camera>();
    sandbox.Step();
    EventManagerInGame::InvokeLoadedStadium();

    const PublicManager& crowd = *FindComponent<PublicManager>();
    ASSERT_EQ(crowd.flags.size(), 14u);
    const auto clock = [](const Handle<public_flag>& flag) { return flag->pointCache->time; };
    const auto atHomeEnd = [](const Handle<public_flag>& flag) { return flag->Position().z > 0; };
    for (const Handle<public_flag>& flag : crowd.flags) {
        ASSERT_NE(flag->pointCache->Object().Get<CheckCameraVisible>(), nullptr);
    }

    sandbox.Run(6);  // longer than any flag waits to start
    std::vector<float> seen;
    for (const Handle<public_flag>& flag : crowd.flags) {
        const Renderer& cloth = *flag->pointCache->Object().Get<Renderer>();
        if (atHomeEnd(flag)) {
            EXPECT_GT(clock(flag), 0.5f);
        } else {
            // Exactly zero, not merely small: a flag that has not been in view must not have
            // started its clock at all.
            EXPECT_EQ(clock(flag), 0);
        }
        EXPECT_EQ(cloth.shaderTime, clock(flag)) << "the cloth is drawn at its own time";
        // Gives the vector one entry per flag, which the later loop overwrites by index.
        seen.push_back(clock(flag));
    }

    if (PictureFolder()) {
        Window::Open({.width = 1280, .height = 720, .offscreen = true});
        eye.SetPosition({4, 8.5f, 73});
        eye.LookAt({1.2f, 6.45f, 76.5f});
        for (int picture = 0; picture < 2; ++picture) {
            sandbox.Run(0.4f);
            SavePicture(fmt::format("{}/stand-flags-{}.png", PictureFolder(), picture));
        }
        Window::Close();
        // The pictures moved the eye in among the home fans. It goes back to the middle because
        // LookAt turns it from wherever it stands, and the checks below need the whole far end in
        // view.
        eye.SetPosition({0, 20, 0});
    }

    eye.LookAt({0, 10, -80});
    sandbox.Run(0.5f);  // the cameras are looked at a few times a second
    // The clocks are read again only after the visibility checks have had time to notice the turn.
    // Until then a home flag may still run on, and the exact comparison below would fail.
    for (size_t i = 0; i < crowd.flags.size(); ++i) seen[i] = clock(crowd.flags[i]);
    sandbox.Run(1);
    for (size_t i = 0; i < crowd.flags.size(); ++i) {
        if (atHomeEnd(crowd.flags[i])) {
            EXPECT_EQ(clock(crowd.flags[i]), seen[i]);
        } else {
            EXPECT_GT(clock(crowd.flags[i]), seen[i]);
        }
    }
}

// Across from the cameras, the two boards beside the halfway line roll on to their next advert in
// four seconds, and hold it for ten.
TEST_F(GroundTest, TwoBoardsRollFromAdvertToAdvertAndRest) {
    BuildTogether(BuildMatchStadium);
    const std::vector<PublicityBannerManager*> boards = FindComponents<PublicityBannerManager>();
    ASSERT_EQ(boards.size(), 2u);
    const auto shown = [](const PublicityBannerManager& board) {
        const auto* renderer = board.banner->Get<MeshRenderer>();
        // Brings the offset into 0 to 1 whether it is counted down from 0 or from 1: -0.2 gives
        // fmod(0.8, 1) = 0.8, and 0.8 gives fmod(1.8, 1) = 0.8. It holds for offsets above -1.
        return std::fmod(renderer->partMaterials.at(0)->mainTextureOffset.y + 1, 1.0f);
    };
    for (const PublicityBannerManager* board : boards) {
        EXPECT_LT(board->Position().x, -45) << "on the far touch line";
        EXPECT_LT(std::abs(board->Position().z), 10) << "beside the halfway line";
        // With a single part, the material at index 0 that shown() reads is the one that covers
        // the whole banner.
        EXPECT_EQ(board->banner->Get<MeshRenderer>()->mesh->Data().partStarts.size(), 1u);
    }

    const auto picture = [](const char* name) {
        if (PictureFolder())
            SavePicture(fmt::format("{}/rolling-boards-{}.png", PictureFolder(), name));
    };
    if (PictureFolder()) {
        Window::Open({.width = 1280, .height = 720, .offscreen = true});
        SceneObject& eye = SceneObject::Create("Camera");
        eye.SetPosition({-30, 5, 0});
        eye.LookAt({-48.5f, 0.5f, 0});
        eye.Add<Camera>().fieldOfView = 40;
    }

    // The times add up against a cycle of 4 s rolling and 10 s resting, each advert being 0.2 of
    // the texture. At 2 s the board is halfway from 1 to 0.8, about 0.9; at 5 s it rests at 0.8;
    // at 13 s it still does, as the rest lasts until 14 s; at 19 s the roll that ended at 18 s has
    // left it at 0.6.
    sandbox.Run(2);
    picture("rolling");
    const float halfWay = shown(*boards[0]);
    EXPECT_GT(halfWay, 0.85f);
    EXPECT_LT(halfWay, 0.95f);
    sandbox.Run(3);
    for (const PublicityBannerManager* board : boards) EXPECT_NEAR(shown(*board), 0.8f, 1e-3f);
    picture("next");
    sandbox.Run(8);
    EXPECT_NEAR(shown(*boards[0]), 0.8f, 1e-3f) << "the next advert holds";
    sandbox.Run(6);
    EXPECT_NEAR(shown(*boards[0]), 0.6f, 1e-3f) << "and the one after it comes";
    if (PictureFolder()) Window::Close();
}

// Across from the cameras two fans of each side wave its flag in its colours. They start one by
// one, and again after the stadium's details have been hidden and shown.
TEST_F(GroundTest, FlagBearersWearTheirClubsColoursAndStartOutOfStep) {
    const CompetitionContent spain = Helper::LoadCompetitionContent("Spain");
    InformationMatch& match = Communicator::match;
    match.localTeamCompetition = match.visitTeamCompetition = "Spain";
    // Teams are listed by file name, so the extension is taken off to get the name that the match
    // and LoadTeamData use.
    match.localTeam = Database::WithoutExtension(spain.teams.at(0));
    match.visitTeam = Database::WithoutExtension(spain.teams.at(1));
    const auto kitOf = [](const std::string& club) {
        // Reads localEquipment for either club, so the visitors' fans are expected in their club's
        // own home colours too. The competition is fixed because both sides are drawn from it.
        return Helper::LoadTeamData("Spain", club).localEquipment.colors;
    };
    Communicator::gameOptions.stadiumDetails = true;
    BuildTogether(BuildMatchStadium);
    sandbox.Step();

    const std::vector<AnimatorRandomTime*> fans = FindComponents<AnimatorRandomTime>();
    ASSERT_EQ(fans.size(), 4u);
    for (const AnimatorRandomTime* fan : fans) {
        const std::vector<Color> kit =
            kitOf(fan->Position().z > 0 ? match.localTeam : match.visitTeam);
        const auto& body = *fan->Object().FindDescendant("Body")->Get<SkinnedMeshRenderer>();
        const Image& colours = body.material->MainTexture()->Pixels();
        // Both colours are converted to pixels first, so rounding in the texture can't make equal
        // colours differ.
        EXPECT_EQ(Pixel::From(colours.Get(2, 0)), Pixel::From(kit.at(0))) << "the shirt";
        EXPECT_EQ(Pixel::From(colours.Get(15, 0)), Pixel::From(kit.at(1))) << "the trim";
        EXPECT_LT(fan->Position().x, -50) << "across from the cameras";
    }

    // The frame in which each starts to move.
    const auto starts = [&] {
        std::vector<int> frames(fans.size(), -1);
        for (int frame = 0; frame < 130; ++frame) {
            for (size_t i = 0; i < fans.size(); ++i) {
                // Asks whether the components are enabled, not whether they animate: no camera has
                // the fans in view here, so they stand still even after their start.
                const bool moves = fans[i]->Object().Get<Animator>()->IsEnabled() &&
                                   fans[i]->Object().GetInChildren<Cloth>()->IsEnabled();
                if (moves && frames[i] < 0) frames[i] = frame;
                // A fan that stops loses its start, so the result is the first frame of a run that
                // lasts to the end. Moving in frames 3 to 5 and again from 40 gives 40; -1 means
                // not moving at the end.
                if (!moves) frames[i] = -1;
            }
            sandbox.Step();
        }
        return frames;
    };
    const std::vector<int> first = starts();
    EXPECT_TRUE(std::ranges::none_of(first, [](int frame) { return frame < 0; }));
    // At least three different starts among the four fans; two may draw the same frame by chance.
    EXPECT_GT(std::set<int>(first.begin(), first.end()).size(), 2u) << "out of step";

    // Only for the eye, they and their flags stand still while no camera has them in view.
    const auto waving = [&] {
        std::vector<std::pair<uint32_t, float>> before;
        const auto now = [](const AnimatorRandomTime* fan) {
            return std::pair(fan->Object().GetInChildren<Cloth>()->Version(),
                             fan->Object().Get<Animator>()->currentState().normalizedTime);
        };
        for (const AnimatorRandomTime* fan : fans) before.push_back(now(fan));
        sandbox.Run(0.5f);
        int count = 0;
        for (size_t i = 0; i < fans.size(); ++i) {
            count +=
                now(fans[i]).first != before[i].first && now(fans[i]).second != before[i].second;
        }
        return count;
    };
    EXPECT_EQ(waving(), 0) << "out of view";
    SceneObject& watcher = SceneObject::Create("Camera");
    watcher.SetPosition({40, 20, 0});
    watcher.LookAt({-56, 1.5f, 0});
    watcher.Add<Camera>();
    EXPECT_EQ(waving(), 4) << "in view";
    // Removed once it has served, so that the pictures below are taken through their own camera.
    Destroy(&watcher);

    if (PictureFolder()) {
        Window::Open({.width = 1280, .height = 720, .offscreen = true});
        SceneObject& eye = SceneObject::Create("Camera");
        Camera& camera = eye.Add<Camera>();
        const struct {
            Vec3 from, at;
            float field;
        } views[] = {
            {{-49, 2.2f, 27}, {-56, 1.7f, 24}, 40},    // a home fan
            {{-49, 2.2f, -43}, {-56, 1.7f, -46}, 40},  // a visitor
            {{-10, 12, 0}, {-56, 1.5f, 0}, 40},        // all four
            {{60, 28, 0}, {-56, 2.5f, 24}, 6},         // from the television gantry, zoomed in
        };
        for (size_t view = 0; view < std::size(views); ++view) {
            eye.SetPosition(views[view].from);
            eye.LookAt(views[view].at);
            camera.fieldOfView = views[view].field;
            for (int picture = 0; picture < 2; ++picture) {
                sandbox.Run(0.8f);  // half a wave
                SavePicture(
                    fmt::format("{}/flag-bearers-{}-{}.png", PictureFolder(), view, picture));
            }
        }
        Window::Close();
        Destroy(&eye);
    }

    Communicator::gameOptions.stadiumDetails = false;
    sandbox.Step();
    for (const AnimatorRandomTime* fan : fans) {
        // The fans are hidden by now, so the cloth is searched for with true, unlike in the
        // lookups made while they show.
        EXPECT_FALSE(fan->Object().GetInChildren<Cloth>(true)->IsEnabled());
    }
    Communicator::gameOptions.stadiumDetails = true;
    const std::vector<int> again = starts();
    EXPECT_TRUE(std::ranges::none_of(again, [](int frame) { return frame < 0; }));
    // Compares the whole lists, so one fan drawing the same delay twice doesn't matter; all four
    // would have to repeat.
    EXPECT_NE(again, first) << "each draws a new delay";
}

// Over the halfway line across from the cameras, a ribbon screen runs the match's clubs sideways at
// the pace its text sets, to the end of the line, and rests there.
TEST_F(GroundTest, TheWallScreenRunsTheClubsAlongItsRibbonToTheEnd) {
    Communicator::match.localTeam = "Stratford";
    Communicator::match.visitTeam = "Leipzig";
    BuildTogether(BuildMatchStadium);
    // Cleared before the text is read, so the clubs must have been written into the line during
    // the build.
    Communicator::match = {};
    const ScrollWallScreen* screen = FindComponent<ScrollWallScreen>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->scrollRect && screen->text);
    EXPECT_EQ(screen->scrollRect->Object().Get<ScrollWallScreen>(), screen);
    // Searching backwards from position 0 can only match at the very start, so this tests the
    // prefix; more text may follow the clubs.
    EXPECT_EQ(screen->text->text.rfind("Stratford  v  Leipzig", 0), 0u) << screen->text->text;
    EXPECT_LT(screen->Position().x, -55) << "across from the cameras";
    EXPECT_LT(std::abs(screen->Position().z), 1) << "over the halfway line";

    // The screen's mesh shows what its canvas draws.
    const SceneObject& wall = *FindObject("WallScreen");
    const auto* canvas = wall.GetInChildren<ui::Canvas>();
    ASSERT_TRUE(canvas && canvas->targetTexture);
    EXPECT_EQ(wall.Get<MeshRenderer>()->material->MainTexture(), canvas->targetTexture);
    EXPECT_EQ(std::ranges::count(ui::Canvas::All(), canvas), 0) << "not drawn over the screen";

    const SceneObject& line = screen->scrollRect->content->Object();
    const float overflow =
        ui::PlacementOf(line).size.x - ui::PlacementOf(screen->scrollRect->Object()).size.x;
    ASSERT_GT(overflow, 100) << "the line is longer than the ribbon";
    // The pace is a hundredth of a second per character, so a text of 500 takes 5 s to run
    // through.
    const float endAfter = float(screen->text->text.size()) / 100;  // seconds
    const auto picture = [](const char* name) {
        if (PictureFolder())
            SavePicture(fmt::format("{}/wall-screen-{}.png", PictureFolder(), name));
    };
    if (PictureFolder()) {
        Window::Open({.width = 1280, .height = 720, .offscreen = true});
        SceneObject& eye = SceneObject::Create("Camera");
        eye.SetPosition({-20, 9, 0});
        eye.LookAt(screen->Position());
        eye.Add<Camera>().fieldOfView = 50;
    }

    sandbox.Step();
    EXPECT_NEAR(line.LocalPosition().x, 0, 1e-3f) << "the line starts at its beginning";
    picture("start");
    sandbox.Run(endAfter / 2);
    EXPECT_NEAR(line.LocalPosition().x, -overflow * screen->adderScroll, overflow * 0.05f);
    // Needed beside the check above, which a scroll stuck at 0 would satisfy, since both the
    // position and the expected value would then be 0.
    EXPECT_LT(line.LocalPosition().x, -overflow * 0.3f);
    picture("running");
    sandbox.Run(endAfter);
    // One and a half times the full run has passed by now, so adderScroll is near 1.5. It goes on
    // counting beyond 1 while the line's position stops at the full overflow.
    EXPECT_GT(screen->adderScroll, 1.4f) << "not wrapped";
    EXPECT_NEAR(line.LocalPosition().x, -overflow, 1e-3f) << "the end of the line rests in view";
    picture("end");
    if (PictureFolder()) Window::Close();
}

TEST_F(GroundTest, TheDetailsOptionShowsAndHidesTheExtras) {
    Communicator::gameOptions.stadiumDetails = true;
    BuildTogether(BuildMatchStadium);
    sandbox.Step();
    // The extras are switched one by one under this holder, so their own flags are read. The
    // option is followed within a step, without building the ground again.
    SceneObject& details = *FindObject("Details");
    ASSERT_FALSE(details.Children().empty());
    EXPECT_TRUE(details.Children().front()->IsActiveSelf());

    Communicator::gameOptions.stadiumDetails = false;
    sandbox.Step();
    for (const SceneObject* extra : details.Children()) EXPECT_FALSE(extra->IsActiveSelf());
}

TEST_F(GroundTest, TheTrainingGroundHasNoCrowdAndNoBenches) {
    BuildTogether(BuildTrainingGround);
    sandbox.Step();
    // Shows that a ground was really built, so that the empty lists below mean something.
    EXPECT_NE(FindComponent<Stadium>(), nullptr);
    EXPECT_TRUE(FindComponents<PublicSpawner>().empty());
    EXPECT_TRUE(FindComponents<Banquillo>().empty());
}

}  // namespace
}  // namespace game
